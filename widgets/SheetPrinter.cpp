#include "widgets/SheetPrinter.h"

#include "widgets/FileWriter.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <vector>

namespace poolwise {
namespace {

constexpr qreal BodyPoints = 10;
constexpr qreal SmallestPoints = 5;
constexpr qreal TitleScale = 1.6;
constexpr qreal RowScale = 1.5;    // a table row's height in lines of type
constexpr qreal CellPadding = 0.6; // either side of a cell, in widths of "M"

struct Layout {
    QFont body;
    QFont title;
    std::vector<qreal> widths; // each column's width
    qreal rowHeight = 0;
    qreal height = 0; // the whole sheet
    qreal width = 0;  // the table
};

Layout measure(const PrintedSheet& sheet, qreal points, QPaintDevice* device) {
    Layout layout;
    layout.body = QApplication::font();
    layout.body.setPointSizeF(points);
    layout.title = layout.body;
    layout.title.setPointSizeF(points * TitleScale);
    layout.title.setBold(true);
    const QFontMetricsF body(layout.body, device);
    const QFontMetricsF title(layout.title, device);
    QFont bold = layout.body;
    bold.setBold(true);
    const QFontMetricsF header(bold, device);

    const qreal padding = body.horizontalAdvance(QLatin1Char('M')) * CellPadding;
    layout.widths.assign(static_cast<std::size_t>(sheet.columns.size()), 0);
    for (qsizetype c = 0; c < sheet.columns.size(); ++c) {
        qreal widest = header.horizontalAdvance(sheet.columns.at(c));
        for (const QStringList& row : sheet.rows) {
            widest = std::max(widest, body.horizontalAdvance(row.value(c)));
        }
        layout.widths[static_cast<std::size_t>(c)] = widest + 2 * padding;
    }
    for (qreal w : layout.widths) {
        layout.width += w;
    }
    layout.rowHeight = body.lineSpacing() * RowScale;
    const qreal line = body.lineSpacing();
    layout.height = title.lineSpacing() + line * static_cast<qreal>(sheet.heading.size() + 1) +
                    layout.rowHeight * static_cast<qreal>(sheet.rows.size() + 1) +
                    line * static_cast<qreal>(sheet.footing.size() + 1);
    return layout;
}

// Paints the sheet on one page of `printer` (a printer, or a PDF at
// `resolution` dots an inch), the type made smaller when the table would not
// fit. False when the printer cannot be painted on.
bool paintSheet(QPagedPaintDevice& printer, int resolution, const PrintedSheet& sheet) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRect paintRect = printer.pageLayout().paintRectPixels(resolution);
    const QRectF page = paintRect.translated(-paintRect.topLeft());

    // The largest type up to the body size at which everything fits the page.
    qreal points = BodyPoints;
    Layout layout = measure(sheet, points, &printer);
    while (points > SmallestPoints &&
           (layout.height > page.height() || layout.width > page.width())) {
        points = std::max(SmallestPoints, points * 0.92);
        layout = measure(sheet, points, &printer);
    }

    const QFontMetricsF body(layout.body, &printer);
    qreal y = 0;
    painter.setPen(Qt::black);
    painter.setFont(layout.title);
    const QFontMetricsF title(layout.title, &printer);
    painter.drawText(QPointF(0, y + title.ascent()), sheet.title);
    y += title.lineSpacing();
    painter.setFont(layout.body);
    for (const QString& line : sheet.heading) {
        painter.drawText(QPointF(0, y + body.ascent()), line);
        y += body.lineSpacing();
    }
    y += body.lineSpacing();

    const qreal padding = body.horizontalAdvance(QLatin1Char('M')) * CellPadding;
    const auto drawRow = [&](const QStringList& cells, bool header) {
        QFont font = layout.body;
        font.setBold(header);
        painter.setFont(font);
        qreal x = 0;
        for (qsizetype c = 0; c < sheet.columns.size(); ++c) {
            const qreal w = layout.widths[static_cast<std::size_t>(c)];
            const QRectF cell(x + padding, y, w - 2 * padding, layout.rowHeight);
            painter.drawText(cell, Qt::AlignVCenter | Qt::AlignLeft, cells.value(c));
            x += w;
        }
        y += layout.rowHeight;
        painter.setPen(QPen(header ? Qt::black : Qt::gray, 0));
        painter.drawLine(QPointF(0, y), QPointF(layout.width, y));
        painter.setPen(Qt::black);
    };
    drawRow(sheet.columns, true);
    for (const QStringList& row : sheet.rows) {
        drawRow(row, false);
    }

    painter.setFont(layout.body);
    y += body.lineSpacing();
    for (const QString& line : sheet.footing) {
        painter.drawText(QPointF(0, y + body.ascent()), line);
        y += body.lineSpacing();
    }
    return painter.end();
}

// Holds an owner's printer, and goes with the owner.
class PrinterHolder : public QObject {
public:
    static constexpr const char* Name = "poolwisePrinter";
    explicit PrinterHolder(QObject* owner) : QObject(owner) { setObjectName(QLatin1String(Name)); }
    QPrinter printer{QPrinter::HighResolution};
};

// The printer's PDF, made in memory with the print dialog's settings and put
// in place of `file` by the program's one writer, so that a disk that fills
// up leaves any older file as it was. Empty when done, else what went wrong.
QString printToFile(const QPrinter& printer, const PrintedSheet& sheet, const QString& file) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setCreator(printer.creator());
        writer.setTitle(printer.docName());
        if (!paintSheet(writer, printer.resolution(), sheet)) {
            return FileWriter::failureDetail(file, QStringLiteral("The PDF could not be made."));
        }
    }
    const QString reason = FileWriter::replace(file, pdf.data());
    return reason.isEmpty() ? QString() : FileWriter::failureDetail(file, reason);
}

} // namespace
} // namespace poolwise

using poolwise::paintSheet;
using poolwise::PrinterHolder;
using poolwise::printToFile;

QPrinter* poolwise_printer_of(QWidget* owner) {
    auto* holder = static_cast<PrinterHolder*>(
        owner->findChild<QObject*>(QLatin1String(PrinterHolder::Name), Qt::FindDirectChildrenOnly));
    if (!holder) {
        holder = new PrinterHolder(owner);
    }
    return &holder->printer;
}

bool poolwise_print_sheet(QWidget* owner, const poolwise::PrintedSheet& sheet, QString* failure) {
    QPrinter& printer = *poolwise_printer_of(owner);
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(sheet.title);
    // One page: no page range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) {
        return true;
    }
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        *failure = printToFile(printer, sheet, file);
        return failure->isEmpty();
    }
    if (paintSheet(printer, printer.resolution(), sheet)) {
        return true;
    }
    *failure = file;
    return false;
}
