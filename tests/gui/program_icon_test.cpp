// The window icon: the program's own drawings, found without the desktop's
// icon theme.

#include "app/ProgramIcon.h"
#include "app/WindowIconPixels.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void theIconIsTheProgramsDrawingAtEverySizeWithoutATheme();
    void thePicturesAreTheDrawingAsRenderedNow();
};

void ProgramIconTest::theIconIsTheProgramsDrawingAtEverySizeWithoutATheme() {
    // An icon theme that lacks the icon: a theme lookup would give nothing.
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    poolwise::SetProgramIcon();
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.name().isEmpty()); // not a theme's icon
    for (int size : {16, 24, 32, 48, 128}) {
        const QImage image = icon.pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // A white disc in a coloured ball, clear of the digits below them,
        // and nothing in the corners.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        const QColor centre = image.pixelColor(size / 2, size * 80 / 100);
        QVERIFY2(size < 32 || (centre.alpha() > 200 && centre.lightness() > 200),
                 qPrintable(QStringLiteral("size %1: %2").arg(size).arg(centre.name())));
        const QColor edge = image.pixelColor(size / 2, size - size / 8);
        QVERIFY2(edge.alpha() > 200 && edge.lightness() < 200,
                 qPrintable(QStringLiteral("size %1: %2").arg(size).arg(edge.name())));
    }
}

// The pictures shown are data/poolwise.svg rendered beforehand, pixel for
// pixel, at the sizes the window manager is sent: a changed drawing left
// unrendered (scripts/render-window-icon.sh) fails here.
void ProgramIconTest::thePicturesAreTheDrawingAsRenderedNow() {
    poolwise::SetProgramIcon();
    const QIcon icon = QApplication::windowIcon();
    QList<QSize> sizes;
    for (int size : poolwise::WindowIconSizes) {
        sizes << QSize(size, size);
    }
    QCOMPARE(icon.availableSizes(), sizes);
    const QIcon drawing(QStringLiteral(POOLWISE_SOURCE_DIR "/data/poolwise.svg"));
    if (drawing.pixmap(QSize(16, 16), 1.0).isNull()) {
        QSKIP("thePicturesAreTheDrawingAsRenderedNow: no SVG icon engine here to render "
              "the drawing with");
    }
    for (int size : poolwise::WindowIconSizes) {
        const QImage shown =
            icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn =
            drawing.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(shown == drawn, qPrintable(QStringLiteral("size %1 differs").arg(size)));
    }
}

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
