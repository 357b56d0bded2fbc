#pragma once
// Parts of the program that need a large library of their own (printing, the
// run's chart) are modules, loaded when first used, so that starting the
// program does not load those libraries. A module lies in the program's
// module folder: as installed, a folder under the library directory, and in
// a build tree the same place relative to the programs.

#include <QFunctionPointer>
#include <QString>

namespace poolwise {

// A function of a module, e.g. ModuleSymbol("poolwise-print",
// "poolwise_print_sheet"), loading the module on first use; it stays loaded.
// Null, with `error` saying why, when the module or the function is missing.
QFunctionPointer ModuleSymbol(const char* module, const char* function, QString* error);

// The same, as the function's own type.
template <typename Function>
Function* ModuleFunction(const char* module, const char* function, QString* error) {
    return reinterpret_cast<Function*>(ModuleSymbol(module, function, error));
}

} // namespace poolwise
