#pragma once
// What the draw window's logic needs of the draw window. The Qt window
// implements it with its widgets; core tests implement it with a fake.
//
// Every text crossing here is UTF-8.

#include "syndicate/Message.h"

#include <string>

namespace poolwise {

// Boxes 0 to 5 hold the six main numbers, box 6 the bonus.
inline constexpr int DrawBoxes = 7;
inline constexpr int BonusBox = 6;

class DrawControls {
public:
    virtual ~DrawControls() = default;

    // A number box's text, as typed or as its chosen item shows it.
    virtual std::string boxText(int box) const = 0;
    // The index of the list item last chosen (number minus one), -1 when the
    // text was typed since.
    virtual int chosenItem(int box) const = 0;
    // Chooses item `item` (0..48) from the program: the box shows that item's
    // text. Raises no event.
    virtual void setChosenItem(int box, int item) = 0;
    virtual void focusBox(int box) = 0;
    // True when the Help button holds the focus.
    virtual bool helpHasFocus() const = 0;

    // The result list and the total label.
    virtual void clearResults() = 0;
    virtual void appendResult(const std::string& line) = 0;
    virtual void setTotalText(const std::string& text) = 0;

    virtual MessageAnswer showMessage(const Message& message) = 0;
    virtual void showHelpTopic(int topic) = 0;

    // Ends the modal showing with the result Cancel and hides the window.
    virtual void closeWindow() = 0;
};

} // namespace poolwise
