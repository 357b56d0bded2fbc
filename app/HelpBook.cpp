#include "app/HelpBook.h"

namespace poolwise::help {

void ShowHelpTopic(QWidget* /*owner*/, const QString& /*helpPath*/, int /*topic*/) {}

void CloseAllHelp() {}

} // namespace poolwise::help
