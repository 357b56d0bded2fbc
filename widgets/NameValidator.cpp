#include "widgets/NameValidator.h"

#include "syndicate/Cp1252.h"

#include <QLineEdit>
#include <algorithm>

namespace poolwise {

NameValidator::NameValidator(QLineEdit* box) : QValidator(box), box_(box) {
    // Qt reports these after it has judged an edit, so between edits they
    // hold the box as the next edit finds it.
    connect(box, &QLineEdit::textChanged, this, &NameValidator::remember);
    connect(box, &QLineEdit::selectionChanged, this, &NameValidator::remember);
    connect(box, &QLineEdit::cursorPositionChanged, this, &NameValidator::remember);
    remember();
}

void NameValidator::remember() {
    before_ = box_->text();
    selectionStart_ = box_->selectionStart();
    selectionLength_ = box_->selectionLength();
    cursor_ = box_->cursorPosition();
}

// Typing and pasting replace the selection, or insert at the cursor. Any
// other edit (undo, a dropped text) is read from what the two texts share.
NameValidator::Replaced NameValidator::replacedBy(const QString& input) const {
    const qsizetype start = selectionLength_ > 0 ? selectionStart_ : cursor_;
    const qsizetype removed = selectionLength_ > 0 ? selectionLength_ : 0;
    if (start >= 0 && start + removed <= before_.size() &&
        input.size() >= before_.size() - removed && input.startsWith(before_.left(start)) &&
        input.endsWith(QStringView(before_).mid(start + removed))) {
        return {start, removed};
    }
    const qsizetype shorter = std::min(before_.size(), input.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before_.at(prefix) == input.at(prefix)) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before_.at(before_.size() - 1 - suffix) == input.at(input.size() - 1 - suffix)) {
        ++suffix;
    }
    return {prefix, before_.size() - prefix - suffix};
}

// The file ends each name with a carriage return, and a result is one
// line: a line break or a tab from a paste (CR LF counted as one) becomes
// one space, as does any other control character.
void NameValidator::spaceControls(QString& input, int& pos) {
    QString spaced;
    spaced.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c.category() != QChar::Other_Control) {
            spaced += c;
            continue;
        }
        spaced += QLatin1Char(' ');
        if (c == QLatin1Char('\r') && i + 1 < input.size() &&
            input.at(i + 1) == QLatin1Char('\n')) {
            if (pos > i + 1) {
                --pos;
            }
            ++i;
        }
    }
    input = spaced;
}

QValidator::State NameValidator::validate(QString& input, int& pos) const {
    spaceControls(input, pos);
    for (const char32_t codePoint : input.toUcs4()) {
        if (!cp1252::canEncode(codePoint)) {
            return Invalid;
        }
    }
    if (input.size() <= TypedLimit) {
        return Acceptable;
    }
    const Replaced edit = replacedBy(input);
    const qsizetype kept = before_.size() - edit.removed;
    const qsizetype inserted = input.size() - kept;
    if (inserted <= 0) {
        return Acceptable; // only shortened: a long shown name may be
    }
    const qsizetype room = TypedLimit - kept;
    if (room <= 0) {
        return Invalid; // nothing of it fits: the edit does nothing, the selection stays
    }
    const qsizetype cut = inserted - room;
    input.remove(edit.start + room, cut);
    if (pos > edit.start + room) {
        pos = static_cast<int>(std::max(edit.start + room, pos - cut));
    }
    return Acceptable;
}

} // namespace poolwise
