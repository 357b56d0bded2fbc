#pragma once
// Parts of the program that need a large library of their own (printing, the
// run's chart, the help book, the ledger's database) are modules: Qt plugins
// loaded when first used, so that starting the program does not load those
// libraries. A module lies in the program's module folder: as installed, a
// folder under the library directory, and in a build tree the same place
// relative to the programs.
//
// Each module offers one interface whose IID carries its version
// ("org.poolwise.SheetPrinter/1"). A module built for another version of the
// interface, for another Qt, or that fails to load is refused with the
// reason; a refused module is looked for again on the next use, so one
// installed meanwhile is found.

#include <QObject>
#include <QString>

namespace poolwise {

// The plugin object of the module at `path` if it offers the interface
// `iid`; loaded on first use and kept loaded (windows made by a module
// outlive any call). Null, with `error` saying why, when it does not.
QObject* ModuleObjectAt(const QString& path, const char* iid, QString* error);

// Where the module named `module` lies: the program's module folder.
QString ModulePath(const char* module);

// The same for the module named `module` in the program's module folder.
QObject* ModuleObject(const char* module, const char* iid, QString* error);

// The module's interface, e.g. ModuleInterface<SheetPrinterInterface>("poolwise-print").
template <typename Interface> Interface* ModuleInterface(const char* module, QString* error) {
    return qobject_cast<Interface*>(
        ModuleObject(module, qobject_interface_iid<Interface*>(), error));
}

} // namespace poolwise
