#include "draw_check/This_week.h"

namespace poolwise {

TForm4::TForm4(LotteryState& lottery, MainState& main, QWidget* parent)
    : QDialog(parent), lottery_(lottery), main_(main) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Enter Saturdays or Wednesdays Numbers"));
    setFixedSize(399, 271);
    Q_UNUSED(lottery_);
    Q_UNUSED(main_);
}

} // namespace poolwise
