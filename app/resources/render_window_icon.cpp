// Renders the window icon's pictures from data/poolwise.svg, as the toolkit
// would draw that drawing itself at each size, into files of raw pixels
// (WindowIconPixels.h); the program shows these, so starting it needs
// neither an SVG renderer nor an image decoder. Run after changing the
// drawing (scripts/render-window-icon.sh does the building and running):
//     poolwise_render_window_icon SVG OUTPUT-FOLDER

#include "app/WindowIconPixels.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: poolwise_render_window_icon SVG OUTPUT-FOLDER\n", stderr);
        return 2;
    }
    const QIcon drawing(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int size : poolwise::WindowIconSizes) {
        const QImage image = drawing.pixmap(QSize(size, size), 1.0)
                                 .toImage()
                                 .convertToFormat(poolwise::WindowIconFormat);
        const QString name = out.filePath(poolwise::WindowIconFileName(size));
        QFile file(name);
        const auto bytes = static_cast<qint64>(image.sizeInBytes());
        if (image.size() != QSize(size, size) || image.bytesPerLine() != qsizetype{size} * 4 ||
            !file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes ||
            !file.flush()) {
            std::fprintf(stderr, "cannot render %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
