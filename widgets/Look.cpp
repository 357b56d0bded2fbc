#include "widgets/Look.h"

#include <QApplication>
#include <QFont>

namespace poolwise {

void ApplyLook(QApplication& app) {
    // The windows place their controls by pixel, for a small dialog font.
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);
    // Group boxes carry their caption on the frame line, so the controls
    // inside sit clear of it.
    app.setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 8px; padding: 0px 2px; }"));
}

} // namespace poolwise
