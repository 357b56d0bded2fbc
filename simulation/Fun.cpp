#include "simulation/Fun.h"

namespace poolwise {

TForm2::TForm2(LotteryState& lottery, MainState& main, QWidget* parent)
    : QDialog(parent), lottery_(lottery), main_(main) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Imaginary Lotto"));
    setFixedSize(387, 394);
    Q_UNUSED(lottery_);
    Q_UNUSED(main_);
}

} // namespace poolwise
