#include "widgets/HelpBook.h"

#include "widgets/HelpBookReader.h"
#include "widgets/HelpBookWindow.h"
#include "widgets/Module.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace poolwise::help {
namespace {

// Every help window opened, at most one per owner. A window goes with its
// owner; the list only watches.
std::vector<QPointer<HelpBookWindow>>& openedWindows() {
    static std::vector<QPointer<HelpBookWindow>> windows;
    return windows;
}

HelpBookWindow* windowFor(QWidget* owner) {
    auto& windows = openedWindows();
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [](const QPointer<HelpBookWindow>& w) { return w.isNull(); }),
                  windows.end());
    for (const QPointer<HelpBookWindow>& window : windows) {
        if (window->parentWidget() == owner) {
            return window;
        }
    }
    auto* window = new HelpBookWindow(owner);
    windows.emplace_back(window);
    return window;
}

} // namespace

void ShowHelpTopic(QWidget* owner, const QString& helpPath, int topic) {
    HelpBookWindow* window = windowFor(owner);
    QString failure;
    auto* reader = ModuleInterface<HelpBookReader>(HelpBookModule, &failure);
    TopicPage page;
    if (reader) {
        page = reader->findTopic(helpPath, topic);
    } else {
        page.problem = QStringLiteral("The help module could not be loaded:\n%1").arg(failure);
    }
    window->showTopic(reader, helpPath, page);
    window->show();
    // The page takes the keys as soon as the window is active, the first
    // time too: left to itself the window would give them to its first
    // button.
    window->setFocus(Qt::OtherFocusReason);
    window->raise();
    window->activateWindow();
}

void CloseAllHelp() {
    for (const QPointer<HelpBookWindow>& window : openedWindows()) {
        if (window) {
            window->close();
        }
    }
}

} // namespace poolwise::help
