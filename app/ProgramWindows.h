#pragma once
// The program's four windows, created once at start-up in this order: the
// main window (which reads the settings), the simulation window (which seeds
// the generator), the About box and the draw window. They live until the
// program ends; each opening shows the same window again.

#include "app/About.h"
#include "app/Main.h"
#include "draw_check/This_week.h"
#include "ledger/LedgerWindow.h"
#include "simulation/Fun.h"
#include "syndicate/SharedState.h"

#include <memory>

namespace poolwise {

struct ProgramWindows {
    // Members are built in the order they are declared.
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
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
