#pragma once
// The program's four windows, created once at start-up in this order: the
// main window (which reads the settings), the simulation window's logic
// (which seeds the generator), the About box and the draw window's logic.
// The last three make their dialogs when first opened and keep them until
// the program ends; each opening shows the same dialog again.

#include "app/AboutWindow.h"
#include "app/Main.h"
#include "draw_check/DrawWindow.h"
#include "draw_check/This_week.h"
#include "ledger/LedgerWindow.h"
#include "simulation/Fun.h"
#include "simulation/SimulationWindow.h"
#include "syndicate/SharedState.h"

#include <memory>

namespace poolwise {

struct ProgramWindows {
    // Members are built in the order they are declared.
    TForm1 form1;
    SimulationWindow form2;
    AboutWindow form3;
    DrawWindow form4;
    // Made the first time it is needed, from the menu or the draw window.
    std::unique_ptr<LedgerWindow> ledger;

    ProgramWindows(MainState& main, LotteryState& lottery,
                   const SecondsClock& clock = SystemSeconds)
        : form1(main), form2(lottery, main, nullptr, clock), form4(lottery, main) {
        form1.setOtherWindows(&form2, &form3, &form4);
        auto ledgerWindow = [this, &main, &lottery]() -> LedgerWindow& {
            if (!ledger) {
                ledger = std::make_unique<LedgerWindow>(main, lottery, &form1);
            }
            return *ledger;
        };
        form1.setLedgerOpener([ledgerWindow](QWidget* owner) { ledgerWindow().showLedger(owner); });
        form4.setLedgerRecorder([ledgerWindow](const CheckedDraw& checked, QWidget* owner) {
            ledgerWindow().recordChecked(checked, owner);
        });
    }
};

} // namespace poolwise
