/*
 * Multiplies design lengths by a scale and rounds to whole pixels, halves away from zero.
 */
#include "widgets/Scaled.h"

#include <cmath>

namespace poolwise {

int Scaled(int length, double scale) {
    return static_cast<int>(std::lround(length * scale));
}

QPoint Scaled(QPoint point, double scale) {
    return {Scaled(point.x(), scale), Scaled(point.y(), scale)};
}

QSize Scaled(QSize size, double scale) {
    return {Scaled(size.width(), scale), Scaled(size.height(), scale)};
}

QRect Scaled(QRect place, double scale) {
    const QPoint topLeft = Scaled(place.topLeft(), scale);
    // At scale 1.5, x 3 and width 3 give edges 5 and 9, so width 4; scaling the width alone gives
    // 5 and overlaps a neighbour starting at 9.
    const QPoint end = Scaled(place.topLeft() + QPoint(place.width(), place.height()), scale);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

} // namespace poolwise
