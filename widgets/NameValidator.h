#pragma once
// The name box takes at most 30 typed characters, and only characters that
// Windows-1252 can hold, so nothing typed is lost when the syndicate is saved.
// A longer name put there by the program (from a file) is shown whole; the
// user may shorten it but adds nothing to it until it is under the limit. A
// paste is cut to what fits; an edit of which nothing fits does nothing.
// A control character never gets in: a pasted line break (CR, LF or CR LF)
// or tab becomes one space before the limit is applied.

#include <QString>
#include <QValidator>

class QLineEdit;

namespace poolwise {

class NameValidator : public QValidator {
    Q_OBJECT
public:
    static constexpr int TypedLimit = 30;

    // Judges the edits made in `box`, which owns it.
    explicit NameValidator(QLineEdit* box);

    // The program is about to put `text` in the box: it is taken whole.
    void setShownText(const QString& text) { before_ = text; }

    State validate(QString& input, int& pos) const override;

    // Puts one space for each control character in `input` (one for CR LF),
    // keeping `pos` at the same place in the text.
    static void spaceControls(QString& input, int& pos);

private:
    struct Replaced {
        qsizetype start;   // where the edit put its text
        qsizetype removed; // how much of the text before it the edit took out
    };
    Replaced replacedBy(const QString& input) const;
    void remember();

    QLineEdit* box_;
    // The box as the last edit left it: what the next edit starts from.
    QString before_;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
    int cursor_ = 0;
};

} // namespace poolwise
