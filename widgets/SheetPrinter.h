#pragma once
// The printing module's interface, loaded when the program first prints (see
// Module.h): the module alone links the print support.

#include "widgets/PrintedSheet.h"

#include <QObject>
#include <QString>

class QPrinter;
class QWidget;

namespace poolwise {

inline constexpr char SheetPrinterModule[] = "poolwise-print";

class SheetPrinterInterface {
public:
    virtual ~SheetPrinterInterface() = default;
    // The printer `owner` prints on: made when first asked for, it keeps what
    // the print dialog set from one print to the next, and goes with the owner.
    virtual QPrinter* printerOf(QWidget* owner) = 0;
    // The desktop's print dialog (which also writes PDF files) on the owner's
    // printer, then the sheet on one page. A PDF file is written whole or not
    // at all: an older file of that name stays as it was when it fails. False
    // when the printer failed, with `failure` saying which file and why, if any.
    virtual bool printSheet(QWidget* owner, const PrintedSheet& sheet, QString* failure) = 0;
    // The same for a document of many pages (PrintedSheet.h).
    virtual bool printDocument(QWidget* owner, const PrintedDocument& document,
                               QString* failure) = 0;

protected:
    SheetPrinterInterface() = default;
    SheetPrinterInterface(const SheetPrinterInterface&) = default;
    SheetPrinterInterface& operator=(const SheetPrinterInterface&) = default;
};

} // namespace poolwise

// The version after the slash changes whenever the interface does.
#define POOLWISE_SHEET_PRINTER_IID "org.poolwise.SheetPrinter/2"
Q_DECLARE_INTERFACE(poolwise::SheetPrinterInterface, POOLWISE_SHEET_PRINTER_IID)
