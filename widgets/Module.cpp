#include "widgets/Module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <map>
#include <memory>
#include <string>

#ifndef POOLWISE_MODULE_DIR
#error "POOLWISE_MODULE_DIR must name the module folder relative to the program's"
#endif

namespace poolwise {

QFunctionPointer ModuleSymbol(const char* module, const char* function, QString* error) {
    // Loaded once and never unloaded: windows made by a module outlive any call.
    static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
    std::unique_ptr<QLibrary>& library = loaded[module];
    if (!library) {
        const QString path = QCoreApplication::applicationDirPath() +
                             QStringLiteral("/" POOLWISE_MODULE_DIR "/") + QLatin1String(module) +
                             QStringLiteral(".so");
        library = std::make_unique<QLibrary>(path);
    }
    if (!library->isLoaded() && !library->load()) {
        if (error) {
            *error = library->errorString();
        }
        return nullptr;
    }
    const QFunctionPointer symbol = library->resolve(function);
    if (!symbol && error) {
        *error = QStringLiteral("%1 has no function %2")
                     .arg(library->fileName(), QLatin1String(function));
    }
    return symbol;
}

} // namespace poolwise
