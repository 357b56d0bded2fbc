// The style that makes the standard icons when first used: each icon is the
// style's own, pixel for pixel, it is made only once something needs it,
// and a file dialog looks the same with it as without it.

#include "widgets/DeferredIconStyle.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using poolwise::DeferredIconStyle;

namespace {

// The desktop's style, counting the icons it is asked to make.
class CountingStyle : public QProxyStyle {
public:
    explicit CountingStyle(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++made;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    mutable int made = 0;
};

QImage imageOf(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

const QList<QStyle::StandardPixmap>& deferred() {
    static const QList<QStyle::StandardPixmap> all = [] {
        QList<QStyle::StandardPixmap> list;
        // Every standard picture Qt 6 names lies below 100.
        for (int which = 0; which < 100; ++which) {
            const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
            if (DeferredIconStyle::defers(pixmap)) {
                list << pixmap;
            }
        }
        return list;
    }();
    return all;
}

// The dialog shown, its folder read and its files' icons and types filled in
// (they arrive from a thread of their own): two pictures alike in a row.
// Where it has been before does not count: its back and forward buttons are
// shown as on a first opening. Null if it never settles.
QImage settledPicture(QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) {
        return {};
    }
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog) || (loaded.isEmpty() && !loaded.wait(5000))) {
        return {};
    }
    for (const char* name : {"backButton", "forwardButton"}) {
        if (auto* button = dialog.findChild<QWidget*>(QLatin1String(name))) {
            button->setEnabled(false);
        }
    }
    QImage last = dialog.grab().toImage();
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QTest::qWait(100);
        QImage now = dialog.grab().toImage();
        if (now == last) {
            return now;
        }
        last = std::move(now);
    }
    return {};
}

} // namespace

class DeferredIconStyleTest : public QObject {
    Q_OBJECT
    QTemporaryDir settings_;

private slots:
    void initTestCase() {
        // The file dialogs' own settings (folders visited, the view) are
        // this test's alone: another test's would change what they show.
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
    }

    void defersTheIconsAFileDialogAsksFor() {
        for (QStyle::StandardPixmap which :
             {QStyle::SP_ArrowBack, QStyle::SP_FileDialogToParent, QStyle::SP_DirIcon,
              QStyle::SP_FileIcon, QStyle::SP_ComputerIcon, QStyle::SP_DialogOpenButton,
              QStyle::SP_DialogCancelButton, QStyle::SP_ToolBarHorizontalExtensionButton}) {
            QVERIFY2(deferred().contains(which), qPrintable(QString::number(which)));
        }
        // Message boxes' pictures are drawn at once: nothing to gain.
        QVERIFY(!deferred().contains(QStyle::SP_MessageBoxWarning));
        QCOMPARE(deferred().size(), 33);
    }

    void eachIconIsTheStylesOwn_data() {
        QTest::addColumn<int>("which");
        for (QStyle::StandardPixmap which : deferred()) {
            QTest::newRow(qPrintable(QString::number(which))) << static_cast<int>(which);
        }
    }

    void eachIconIsTheStylesOwn() {
        QFETCH(int, which);
        const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
        std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon own = plain->standardIcon(pixmap);
        const QIcon deferredIcon = style.standardIcon(pixmap);
        // Said to be never empty before it is made: the style has a picture.
        QVERIFY(!own.isNull());
        QVERIFY(!deferredIcon.isNull());
        QCOMPARE(deferredIcon.availableSizes(), own.availableSizes());
        QCOMPARE(deferredIcon.name(), own.name());
        for (int size : {16, 22, 32, 48}) {
            QCOMPARE(deferredIcon.actualSize(QSize(size, size)), own.actualSize(QSize(size, size)));
            QVERIFY2(imageOf(deferredIcon, size) == imageOf(own, size),
                     qPrintable(QStringLiteral("size %1 differs").arg(size)));
        }
    }

    void anIconIsMadeOnlyWhenFirstNeeded() {
        auto* counting = new CountingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        DeferredIconStyle style(counting);
        const QIcon folder = style.standardIcon(QStyle::SP_DirIcon);
        const QIcon copy = folder; // copies share the one icon
        QCOMPARE(counting->made, 0);
        QVERIFY(!folder.pixmap(16, 16).isNull());
        QCOMPARE(counting->made, 1);
        QVERIFY(!copy.pixmap(32, 32).isNull());
        QVERIFY(!folder.actualSize(QSize(48, 48)).isEmpty());
        QCOMPARE(counting->made, 1);
        // Icons it does not defer, or asked for with an option (borrowed for
        // the call), are made at once.
        style.standardIcon(QStyle::SP_MessageBoxWarning);
        QCOMPARE(counting->made, 2);
        QStyleOption option;
        style.standardIcon(QStyle::SP_DirIcon, &option);
        QCOMPARE(counting->made, 3);
    }

    void anIconOutlivesItsStyle() {
        QIcon folder;
        {
            DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
            folder = style.standardIcon(QStyle::SP_DirIcon);
        }
        QVERIFY(!folder.pixmap(16, 16).isNull());
    }

    void theApplicationKeepsItsStyleInside() {
        QPointer<QStyle> before = QApplication::style();
        poolwise::DeferStandardIcons();
        auto* wrapped = qobject_cast<DeferredIconStyle*>(QApplication::style());
        QVERIFY(wrapped);
        QVERIFY(before); // not deleted
        QCOMPARE(wrapped->baseStyle(), before.data());
        poolwise::DeferStandardIcons(); // not wrapped twice
        QCOMPARE(QApplication::style(), wrapped);
    }

    // Last, as it changes the application's style.
    void aFileDialogLooksTheSame() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char* name : {"ann.pwdf", "notes.txt"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
        }
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("old")));
        auto picture = [&folder]() {
            // Made in the folder, so that neither has been anywhere before.
            QFileDialog dialog(nullptr, QStringLiteral("Open Poolwise File"), folder.path());
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.resize(640, 400);
            return settledPicture(dialog);
        };
        // A blinking text cursor would make the two pictures differ.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        const QImage plain = picture();
        poolwise::DeferStandardIcons();
        QVERIFY(qobject_cast<DeferredIconStyle*>(QApplication::style()));
        const QImage deferredLook = picture();
        QVERIFY(!plain.isNull());
        QCOMPARE(deferredLook.size(), plain.size());
        QVERIFY(deferredLook == plain);
    }
};

QTEST_MAIN(DeferredIconStyleTest)
#include "deferred_icon_style_test.moc"
