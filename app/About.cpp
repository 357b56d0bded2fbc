#include "app/About.h"

namespace poolwise {

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(405, 177);
}

void TForm3::Button1Click() { reject(); }

} // namespace poolwise
