#pragma once
// The draw window: the week's six numbers and the bonus, checked against the syndicate.

#include "syndicate/SharedState.h"

#include <QDialog>

namespace poolwise {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(LotteryState& lottery, MainState& main, QWidget* parent = nullptr);

private:
    LotteryState& lottery_;
    MainState& main_;
};

} // namespace poolwise
