#pragma once
// A number box of the draw window: an editable drop-down list of "1" to "49".
// Besides its text it knows its chosen item: the item the user last chose from
// the list (mouse, arrow keys) or the program set, and -1 once the user has
// typed into the text since. Typed text is kept as typed: nothing is added to
// the list and nothing is completed.

#include <QComboBox>

namespace poolwise {

class NumberBox : public QComboBox {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent);

    int chosenItem() const { return chosen_; }
    // Chooses an item from the program and shows its text; raises no signal.
    void setChosenItem(int item);

    void showPopup() override;

private:
    int chosen_ = -1;
};

} // namespace poolwise
