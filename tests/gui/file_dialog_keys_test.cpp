// Load by keyboard alone: Ctrl+O, a name typed, Return (or Escape). The
// dialog's completion list, filled as the folder is read, must not open
// after the dialog closed and take the next key from the main window.

#include "FileTestSupport.h"
#include "MainWindowHarness.h"
#include "NextModal.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace poolwise;
using namespace poolwise::testing;

class FileDialogKeysTest : public QObject {
    Q_OBJECT

private slots:
    void theNextKeyReachesTheMainWindow_data() {
        QTest::addColumn<int>("closingKey");
        QTest::addColumn<bool>("loads");
        QTest::newRow("Return") << static_cast<int>(Qt::Key_Return) << true;
        QTest::newRow("Escape") << static_cast<int>(Qt::Key_Escape) << false;
    }

    void theNextKeyReachesTheMainWindow() {
        QFETCH(int, closingKey);
        QFETCH(bool, loads);
        QTemporaryDir settings;
        QTemporaryDir folder;
        QVERIFY(settings.isValid() && folder.isValid());
        // Names the completion list would offer.
        for (const char* name : {"ann.pwdf", "anna.pwdf", "annex.pwdf"}) {
            QVERIFY(writeAll(folder.filePath(QLatin1String(name)), annFile()));
        }
        MainWindowHarness w{{.settingsDir = settings.path()}};

        bool typed = false;
        onNextModal<QFileDialog>([&](QFileDialog* dialog) {
            // The user goes to the folder and, before it has been read, types
            // a name and the key, as fast typing does.
            dialog->setDirectory(folder.path());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setFocus(Qt::OtherFocusReason);
            for (const char c : QByteArrayLiteral("ann.pwdf")) {
                QTest::keyClick(dialog->windowHandle(), c);
            }
            typed = true;
            QTest::keyClick(dialog->windowHandle(), static_cast<Qt::Key>(closingKey));
            // An open completion list takes the first Escape, as it would the user's.
            if (closingKey == Qt::Key_Escape && dialog->isVisible()) {
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
            }
        });
        QTest::keyClick(w.form->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(typed);
        auto* dialog = w.form->findChild<QFileDialog*>(QStringLiteral("OpenDialog1"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 3000);
        if (loads) {
            QCOMPARE(w.form->windowTitle(),
                     QStringLiteral("Poolwise - ") + folder.filePath(QStringLiteral("ann.pwdf")));
        }

        // The folder is read by now, and nothing opened over the window.
        QTest::qWait(500);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY2(!popup, popup ? popup->metaObject()->className() : "");

        if (!w.form->isActiveWindow()) {
            w.activate();
        }
        QTest::keyClick(w.form->windowHandle(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), 3000);
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("Help1"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
};

QTEST_MAIN(FileDialogKeysTest)
#include "file_dialog_keys_test.moc"
