#pragma once
// Lengths and places at a window's scale. A place's edges are scaled, so
// controls that lie side by side at the design font stay side by side.

#include <QRect>

namespace poolwise {

int Scaled(int length, double scale);
QPoint Scaled(QPoint point, double scale);
QSize Scaled(QSize size, double scale);
QRect Scaled(QRect place, double scale);

} // namespace poolwise
