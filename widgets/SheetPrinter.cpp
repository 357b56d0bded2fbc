/*
 * Prints a one-page sheet or a document of many pages on a printer kept with its owner, by way of
 * the print dialog. After the dialog, print either paints straight on the printer or, for a named
 * PDF file, paints into memory and then replaces the file. The same paint function serves both
 * routes, since each device is a QPagedPaintDevice. measure gives the sizes that both painters
 * rely on, in the units of the device, so it must be given the device that is painted on. Failure
 * travels back as false or -1 through every level.
 */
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

// Works out fonts and sizes for one type size without painting, so callers can try smaller sizes
// until the result fits. The metrics are made for `device`, because a printer has many more dots
// to the inch than the screen.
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
        // The header is painted bold and the rows are not, so each is measured in its own font.
        qreal widest = header.horizontalAdvance(sheet.columns.at(c));
        for (const QStringList& row : sheet.rows) {
            // value(c) gives an empty string for a row with too few cells, where at(c) would be
            // out of range.
            widest = std::max(widest, body.horizontalAdvance(row.value(c)));
        }
        layout.widths[static_cast<std::size_t>(c)] = widest + 2 * padding;
    }
    for (qreal w : layout.widths) {
        layout.width += w;
    }
    layout.rowHeight = body.lineSpacing() * RowScale;
    const qreal line = body.lineSpacing();
    // The added ones are the blank line after the heading, the header row, and the blank line
    // before the footing. With 2 heading lines, 3 rows and 1 footing line this is the title plus 3
    // + 4 × 1.5 + 2 = 11 body lines.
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
    // The painter's origin is the corner of the printable area, not of the paper, so the rectangle
    // is moved to start at 0, 0.
    const QRectF page = paintRect.translated(-paintRect.topLeft());

    // The largest type up to the body size at which everything fits the page.
    qreal points = BodyPoints;
    Layout layout = measure(sheet, points, &printer);
    while (points > SmallestPoints &&
           (layout.height > page.height() || layout.width > page.width())) {
        // Steps run 10, 9.2, 8.464 and so on; the ninth would be about 4.72 and is raised to 5,
        // which ends the loop whether or not the sheet fits by then.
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

    // Must be the same padding that measure added to the widths, or the widest cell would no
    // longer have exactly its own width left.
    const qreal padding = body.horizontalAdvance(QLatin1Char('M')) * CellPadding;
    // Paints one row at `y` and moves `y` below it, so calls must come in the order of the page.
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
        // A pen of width 0 is one device dot wide at any resolution. Text takes the pen's colour
        // too, so black is put back after the line.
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
    // Ending the painter here rather than in its destructor lets its result reach the caller.
    return painter.end();
}

// A document on as many pages as it needs. Laid out twice: once to count
// the pages, once to paint them with "Page N of M" at the foot of each.
class DocumentPages {
public:
    // The foot keeps the body size on each page, even where a part is set in smaller type.
    DocumentPages(QPagedPaintDevice& device, const QRectF& page) : device_(device), page_(page) {
        QFont body = QApplication::font();
        body.setPointSizeF(BodyPoints);
        footFont_ = body;
    }

    // Lays out (and, with a painter, paints) every part; the page count, or
    // -1 when the printer could not give a new page.
    int run(const PrintedDocument& document, QPainter* painter, int pages) {
        // Everything a pass changes is reset here, so the counting and painting passes start alike
        // and break pages at the same places.
        painter_ = painter;
        pages_ = pages;
        pageNumber_ = 1;
        y_ = 0;
        for (qsizetype p = 0; p < document.parts.size(); ++p) {
            // Each part after the first begins on a new page, so printPart starts at the top with
            // the full height to use.
            if ((p > 0 && !newPage()) || !printPart(document.parts.at(p))) {
                return -1;
            }
        }
        // newPage writes the foot of the page it leaves, so the last page needs its own call.
        foot();
        return pageNumber_;
    }

private:
    // The lowest point the contents may reach: two foot lines are held back, one for the page
    // number and one as a gap above it.
    qreal bottom() const {
        const QFontMetricsF foot(footFont_, &device_);
        return page_.height() - foot.lineSpacing() * 2;
    }

    void foot() {
        if (!painter_) {
            return;
        }
        const QFontMetricsF metrics(footFont_, &device_);
        painter_->setFont(footFont_);
        painter_->drawText(
            QRectF(0, page_.height() - metrics.lineSpacing(), page_.width(), metrics.lineSpacing()),
            Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("Page %1 of %2").arg(pageNumber_).arg(pages_));
    }

    bool newPage() {
        foot();
        // The counting pass must not touch the device, or it would put out blank pages; it only
        // advances the number. The foot comes first because a finished page cannot be painted on
        // again.
        if (painter_ && !device_.newPage()) {
            return false;
        }
        ++pageNumber_;
        y_ = 0;
        return true;
    }

    // Room for `height` more on this page, else a new one. False when the
    // printer cannot give one.
    bool room(qreal height) { return y_ + height <= bottom() || y_ == 0 || newPage(); }

    bool text(const QString& line, const QFont& font) {
        const QFontMetricsF metrics(font, &device_);
        if (!room(metrics.lineSpacing())) {
            return false;
        }
        if (painter_) {
            painter_->setFont(font);
            painter_->drawText(QPointF(0, y_ + metrics.ascent()), line);
        }
        // Moves on without a painter too; the page count depends on it.
        y_ += metrics.lineSpacing();
        return true;
    }

    // Makes no check for room, so printPart must do that before each call.
    void row(const PrintedSheet& part, const Layout& layout, const QStringList& cells,
             bool header) {
        if (painter_) {
            QFont font = layout.body;
            font.setBold(header);
            painter_->setFont(font);
            const QFontMetricsF body(layout.body, &device_);
            const qreal padding = body.horizontalAdvance(QLatin1Char('M')) * CellPadding;
            qreal x = 0;
            for (qsizetype c = 0; c < part.columns.size(); ++c) {
                const qreal w = layout.widths[static_cast<std::size_t>(c)];
                painter_->drawText(QRectF(x + padding, y_, w - 2 * padding, layout.rowHeight),
                                   Qt::AlignVCenter | Qt::AlignLeft, cells.value(c));
                x += w;
            }
            painter_->setPen(QPen(header ? Qt::black : Qt::gray, 0));
            painter_->drawLine(QPointF(0, y_ + layout.rowHeight),
                               QPointF(layout.width, y_ + layout.rowHeight));
            painter_->setPen(Qt::black);
        }
        y_ += layout.rowHeight;
    }

    bool printPart(const PrintedSheet& part) {
        // The body size, or smaller where the table would be wider than the
        // page, or the sheet longer than a page that it must fit.
        qreal points = BodyPoints;
        Layout layout = measure(part, points, &device_);
        while (points > SmallestPoints &&
               (layout.width > page_.width() || (part.onePage && layout.height > bottom()))) {
            points = std::max(SmallestPoints, points * 0.92);
            layout = measure(part, points, &device_);
        }
        if (painter_) {
            painter_->setPen(Qt::black);
        }
        if (!text(part.title, layout.title)) {
            return false;
        }
        for (const QString& line : part.heading) {
            if (!text(line, layout.body)) {
                return false;
            }
        }
        const QFontMetricsF body(layout.body, &device_);
        y_ += body.lineSpacing();
        if (!part.columns.isEmpty()) {
            // Asks for two rows so that the header is not left alone at the end of a page, parted
            // from its first row.
            if (!room(layout.rowHeight * 2)) {
                return false;
            }
            row(part, layout, part.columns, true);
            for (const QStringList& cells : part.rows) {
                // Tested here rather than through room(), because a page turn inside the table
                // must also repeat the header.
                if (y_ + layout.rowHeight > bottom()) {
                    if (!newPage()) {
                        return false;
                    }
                    row(part, layout, part.columns, true);
                }
                row(part, layout, cells, false);
            }
            y_ += body.lineSpacing();
        }
        for (const QString& line : part.footing) {
            if (!text(line, layout.body)) {
                return false;
            }
        }
        return true;
    }

    QPagedPaintDevice& device_;
    QRectF page_;
    QFont footFont_;
    QPainter* painter_ = nullptr;
    int pages_ = 0;
    int pageNumber_ = 0;
    qreal y_ = 0;
};

bool paintDocument(QPagedPaintDevice& printer, int resolution, const PrintedDocument& document) {
    const QRect paintRect = printer.pageLayout().paintRectPixels(resolution);
    const QRectF page = paintRect.translated(-paintRect.topLeft());
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    DocumentPages pages(printer, page);
    const int count = pages.run(document, nullptr, 0);
    // The first pass has no painter and gives the total that the second prints in "Page N of M". A
    // second count that differs is a failure, as the printed totals would be wrong. The painter is
    // ended explicitly only when both passes succeed.
    return count > 0 && pages.run(document, &painter, count) == count && painter.end();
}

// Holds an owner's printer, and goes with the owner.
class PrinterHolder : public QObject {
public:
    // printerOf finds the holder by this name and casts it unchecked, so no other direct child of
    // an owner may bear it.
    static constexpr const char* Name = "poolwisePrinter";
    explicit PrinterHolder(QObject* owner) : QObject(owner) { setObjectName(QLatin1String(Name)); }
    QPrinter printer{QPrinter::HighResolution};
};

// The printer's PDF, made in memory with the print dialog's settings and put
// in place of `file` by the program's one writer, so that a disk that fills
// up leaves any older file as it was. Empty when done, else what went wrong.
template <typename Paint>
QString printToFile(const QPrinter& printer, const QString& file, Paint&& paint) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, and the buffer is
        // declared outside it because the writer needs it throughout.
        QPdfWriter writer(&pdf);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setPageLayout(printer.pageLayout());
        // The paint function is given the printer's resolution to work out the page in dots, so
        // the writer must have the same one and the same page layout, or the contents would be out
        // of scale with the paper.
        writer.setResolution(printer.resolution());
        writer.setCreator(printer.creator());
        writer.setTitle(printer.docName());
        // A failed paint returns before replace is called, so the file on disk is not touched.
        if (!paint(writer)) {
            return FileWriter::failureDetail(file, QStringLiteral("The PDF could not be made."));
        }
    }
    const QString reason = FileWriter::replace(file, pdf.data());
    return reason.isEmpty() ? QString() : FileWriter::failureDetail(file, reason);
}

class SheetPrinterPlugin : public QObject, public SheetPrinterInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID POOLWISE_SHEET_PRINTER_IID)
    Q_INTERFACES(poolwise::SheetPrinterInterface)

public:
    QPrinter* printerOf(QWidget* owner) override {
        // Only direct children are searched, so a window does not pick up the printer of another
        // owner nested within it.
        auto* holder = static_cast<PrinterHolder*>(owner->findChild<QObject*>(
            QLatin1String(PrinterHolder::Name), Qt::FindDirectChildrenOnly));
        if (!holder) {
            holder = new PrinterHolder(owner);
        }
        return &holder->printer;
    }

    bool printSheet(QWidget* owner, const PrintedSheet& sheet, QString* failure) override {
        // One page: no page range to choose.
        return print(owner, sheet.title, false, failure,
                     [&sheet](QPagedPaintDevice& device, int resolution) {
                         return paintSheet(device, resolution, sheet);
                     });
    }

    bool printDocument(QWidget* owner, const PrintedDocument& document, QString* failure) override {
        return print(owner, document.title, false, failure,
                     [&document](QPagedPaintDevice& device, int resolution) {
                         return paintDocument(device, resolution, document);
                     });
    }

private:
    template <typename Paint>
    bool print(QWidget* owner, const QString& title, bool pageRange, QString* failure,
               Paint&& paint) {
        QPrinter& printer = *printerOf(owner);
        QPrintDialog dialog(&printer, owner);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        dialog.setWindowTitle(title);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageRange);
        // Cancelling counts as success, since false tells the caller that the printer failed;
        // `failure` is left as it was.
        if (dialog.exec() != QDialog::Accepted) {
            return true;
        }
        const QString file = printer.outputFileName();
        // A QPrinter set to PDF would write to the file itself while painting, so a named PDF
        // takes the route through memory instead.
        if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
            *failure = printToFile(printer, file, [&](QPdfWriter& writer) {
                return paint(writer, printer.resolution());
            });
            return failure->isEmpty();
        }
        if (paint(printer, printer.resolution())) {
            return true;
        }
        *failure = file;
        return false;
    }
};

} // namespace
} // namespace poolwise

#include "SheetPrinter.moc"
