#pragma once
// The name box takes at most 30 typed characters, and only characters that
// Windows-1252 can hold, so nothing typed is lost when the syndicate is saved.
// A longer name put there by the program (from a file) is shown whole.

#include <QValidator>

namespace poolwise {

class NameValidator : public QValidator {
    Q_OBJECT
public:
    static constexpr int TypedLimit = 30;

    explicit NameValidator(QObject* parent) : QValidator(parent) {}

    // The length of the text the program last put in the box.
    void setShownLength(int length) { shownLength_ = length; }

    State validate(QString& input, int& pos) const override;

private:
    int shownLength_ = 0;
};

} // namespace poolwise
