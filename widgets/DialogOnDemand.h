#pragma once
// A window whose logic and state are made at start-up and whose dialog is
// made the first time it is needed, then kept for the rest of the program,
// so that it keeps what it held. Making the dialogs later keeps start-up
// quick: the main window shows without waiting for the others' controls.

class QDialog;

namespace poolwise {

class DialogOnDemand {
public:
    virtual ~DialogOnDemand() = default;
    // The window's dialog, made on the first call.
    virtual QDialog& dialog() = 0;

protected:
    DialogOnDemand() = default;
    DialogOnDemand(const DialogOnDemand&) = delete;
    DialogOnDemand& operator=(const DialogOnDemand&) = delete;
};

} // namespace poolwise
