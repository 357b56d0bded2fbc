#include "app/ProgramIcon.h"

#include <QApplication>
#include <QIcon>
#include <QString>

// The drawings are compiled into the windows' static library, whose
// resources are registered only when something refers to them.
static void initIconResources() {
    Q_INIT_RESOURCE(icon);
}

namespace poolwise {

void SetProgramIcon() {
    initIconResources();
    // The drawing the installation puts in the icon theme as scalable. (Qt's
    // SVG icons keep one drawing per mode, so the plainer 16 and 24 pixel
    // one cannot sit beside it here.)
    const QIcon icon(QStringLiteral(":/icon/poolwise.svg"));
    QApplication::setWindowIcon(icon);
}

} // namespace poolwise
