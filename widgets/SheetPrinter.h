#pragma once
// The printing module's entry points, looked up by name when the program
// first prints (see Module.h): the module alone links the print support.

#include "widgets/PrintSheet.h"

class QPrinter;
class QWidget;

namespace poolwise {
inline constexpr char SheetPrinterModule[] = "poolwise-print";
} // namespace poolwise

extern "C" {
// The printer `owner` prints on: made when first asked for, it keeps what the
// print dialog set from one print to the next, and goes with the owner.
QPrinter* poolwise_printer_of(QWidget* owner);
// The desktop's print dialog (which also writes PDF files) on the owner's
// printer, then the sheet on one page. A PDF file is written whole or not at
// all: an older file of that name stays as it was when it fails. False when
// the printer failed, with `failure` saying which file and why, if any.
bool poolwise_print_sheet(QWidget* owner, const poolwise::PrintedSheet& sheet, QString* failure);
}
