#include "widgets/ControlFactory.h"

#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

namespace poolwise {
namespace {
constexpr int CaptionMargin = 6;
} // namespace

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // The caption and a little room either side; the style's minimum button
    // width is no reason to move off the given place.
    const int captionWidth =
        button->fontMetrics().horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    place.setWidth(std::max(place.width(), captionWidth + 2 * CaptionMargin));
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
