#include "app/ProgramIcon.h"
#include "app/WindowIconPixels.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

// The pictures are compiled into the windows' static library, whose
// resources are registered only when something refers to them.
static void initIconResources() {
    Q_INIT_RESOURCE(icon);
}

namespace poolwise {

void SetProgramIcon() {
    initIconResources();
    // The installed drawing (data/poolwise.svg) rendered beforehand at each
    // size: start-up loads no SVG renderer and decodes no image.
    QIcon icon;
    for (int size : WindowIconSizes) {
        const QResource pixels(QStringLiteral(":/icon/window-icon/") + WindowIconFileName(size));
        const QByteArray unpacked =
            pixels.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(pixels.data()),
                                          static_cast<qsizetype>(pixels.size()))
                : pixels.uncompressedData();
        if (unpacked.size() != qsizetype{size} * size * 4) {
            continue; // a picture missing from the build: the others still serve
        }
        const QImage image(reinterpret_cast<const uchar*>(unpacked.constData()), size, size,
                           qsizetype{size} * 4, WindowIconFormat);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}

} // namespace poolwise
