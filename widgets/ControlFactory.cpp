/*
 * Builds the windows' standard controls, with each maker creating its widget under the given
 * parent, which owns it. They all end in PlaceControl, which sets the object name and records the
 * design place for later scaling.
 */
#include "widgets/ControlFactory.h"

#include "widgets/CaptionGroupBox.h"
#include "widgets/NumberBox.h"
#include "widgets/NumberBoxAccessible.h"
#include "widgets/WindowFit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace poolwise {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setFocusPolicy(Qt::StrongFocus);
    // A push button in a dialog is auto-default unless told otherwise, and Return could then press
    // it.
    button->setAutoDefault(false);
    button->setDefault(false);
    PlaceControl(button, name, place);
    return button;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* group = new CaptionGroupBox(caption, parent);
    PlaceControl(group, name, place);
    return group;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint place) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    // The invalid size stands for no fixed size, leaving the label to its text.
    PlaceControl(label, name, QRect(place, QSize()));
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect place) {
    auto* edit = new QLineEdit(parent);
    PlaceControl(edit, name, place);
    return edit;
}

NumberBox* MakeNumberBox(QWidget* parent, const char* name, const QString& hint, QRect place) {
    ReadNumberBoxesByName();
    auto* box = new NumberBox(parent);
    box->setToolTip(hint);
    // "Enter first number" becomes "first number".
    box->setAccessibleName(QString(hint).remove(QStringLiteral("Enter ")));
    PlaceControl(box, name, place);
    return box;
}

void PlaceControl(QWidget* control, const char* name, QRect place) {
    control->setObjectName(QLatin1String(name));
    SetDesignPlace(control, place);
}

// Links neighbours in pairs: a, b, c gives a to b, then b to c. An empty or single-item chain
// changes nothing.
void SetTabOrder(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    for (QWidget* widget : chain) {
        if (previous) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

} // namespace poolwise
