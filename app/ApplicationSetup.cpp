/*
 * Sets Qt's application name and desktop file name, then calls the helpers for the icon and the
 * standard icons.
 */
#include "app/ApplicationSetup.h"
#include "app/ProgramIcon.h"
#include "widgets/DeferredIconStyle.h"

#include <QApplication>

namespace poolwise {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Pool-Wise"));
    QApplication::setDesktopFileName(QStringLiteral("poolwise"));
    SetProgramIcon();
    DeferStandardIcons();
}

} // namespace poolwise
