#pragma once
// For tests: the printer a window prints on, from the printing module.

#include "widgets/Module.h"
#include "widgets/SheetPrinter.h"

namespace poolwise::testing {

// Null when printing is not installed.
inline QPrinter* PrinterOf(QWidget* owner) {
    auto* printer = ModuleInterface<SheetPrinterInterface>(SheetPrinterModule, nullptr);
    return printer ? printer->printerOf(owner) : nullptr;
}

} // namespace poolwise::testing
