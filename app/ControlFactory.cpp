/*
 * Makes push buttons and group boxes as named children of a given parent, which owns and deletes
 * them.
 */
#include "app/ControlFactory.h"

#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

namespace poolwise {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // A caption wider than its place widens the button to the right: 75 asked with a hint of 90
    // gives 90.
    place.setWidth(std::max(place.width(), button->sizeHint().width()));
    button->setGeometry(place);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(place);
    return group;
}

} // namespace poolwise
