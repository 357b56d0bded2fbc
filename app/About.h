#pragma once
// The About box: the program's name over its logo, a tagline and the
// authorship line, on blue inside a black frameless box. It closes only
// through its OK button: there is no caption bar and no cancel button.

#include <QDialog>
#include <QString>
#include <QStringList>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace poolwise {

// The families the box's texts are set in, best first.
QStringList AboutFontFamilies();
// The first of them that is installed; empty when none is, and the
// application's font is used.
QString AboutFontFamily();

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void makeControls();
    // Places, fonts and logo for the desktop's font.
    void fit();
    void fitFace();

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    double scale_ = 1;
    bool faceShown_ = false;
};

} // namespace poolwise
