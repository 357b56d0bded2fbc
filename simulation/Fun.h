#pragma once
// The imaginary lottery window: weeks, prize table, runs and their results.

#include "syndicate/SharedState.h"

#include <QDialog>

namespace poolwise {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(LotteryState& lottery, MainState& main, QWidget* parent = nullptr);

private:
    LotteryState& lottery_;
    MainState& main_;
};

} // namespace poolwise
