#include "app/ApplicationSetup.h"
#include "app/ProgramIcon.h"

#include <QApplication>

namespace poolwise {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Pool-Wise"));
    QApplication::setDesktopFileName(QStringLiteral("poolwise"));
    SetProgramIcon();
}

} // namespace poolwise
