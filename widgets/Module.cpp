/*
 * Finds, checks and loads plugin modules. A request by name becomes a path beside the program, and
 * the path is looked up among the modules already loaded before the file is opened. The interface
 * identifier must match exactly before any module code runs.
 */
#include "widgets/Module.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPluginLoader>
#include <map>
#include <memory>

#ifndef POOLWISE_MODULE_DIR
#error "POOLWISE_MODULE_DIR must name the module folder relative to the program's"
#endif

namespace poolwise {
namespace {

// Keeping the identifier lets a later request for a different interface be refused without reading
// the file again.
struct LoadedModule {
    std::unique_ptr<QPluginLoader> loader;
    QString iid; // the interface it offers
};

} // namespace

QObject* ModuleObjectAt(const QString& path, const char* iid, QString* error) {
    // Only modules that loaded are kept; a refused one is looked for afresh.
    static std::map<QString, LoadedModule> loaded;
    const QString wanted = QLatin1String(iid);
    QString offered;
    QString reason;
    if (const auto found = loaded.find(path); found != loaded.end()) {
        offered = found->second.iid;
        if (offered == wanted) {
            return found->second.loader->instance();
        }
    } else {
        auto loader = std::make_unique<QPluginLoader>(path);
        // The IID is read from the file without running any of its code.
        offered = loader->metaData().value(QStringLiteral("IID")).toString();
        // No identifier means the file is missing, is not a plugin or names no interface; the
        // loader's own text is used if it has one.
        if (offered.isEmpty()) {
            reason = loader->errorString();
        } else if (offered == wanted) {
            // This call loads the library and creates its root object; null means that failed.
            if (QObject* object = loader->instance()) {
                loaded.emplace(path, LoadedModule{std::move(loader), offered});
                return object;
            }
            reason = loader->errorString();
        }
    }
    // Still empty when the identifiers differ, for example "org.poolwise.SheetPrinter/2" offered
    // and "org.poolwise.SheetPrinter/1" needed.
    if (reason.isEmpty()) {
        reason = QStringLiteral("the module offers %1, this program needs %2").arg(offered, wanted);
    }
    if (error) {
        *error = QStringLiteral("%1: %2").arg(path, reason);
    }
    return nullptr;
}

QString ModulePath(const char* module) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" POOLWISE_MODULE_DIR "/") +
           QLatin1String(module) + QStringLiteral(".so");
}

QObject* ModuleObject(const char* module, const char* iid, QString* error) {
    return ModuleObjectAt(ModulePath(module), iid, error);
}

} // namespace poolwise
