#pragma once
// The About box.

#include <QDialog>

namespace poolwise {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    void Button1Click();
};

} // namespace poolwise
