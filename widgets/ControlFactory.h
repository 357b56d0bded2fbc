#pragma once
// Controls placed by pixel, as the windows lay them out.

#include <QRect>
#include <QString>

class QGroupBox;
class QPushButton;
class QWidget;

namespace poolwise {

// A push button at its place. It takes the focus when clicked (so a box's
// exit runs first) and is never a default button (Return in a box runs no
// command). The desktop's font may be wider than the one the places were
// made for: the button grows to the right rather than cut its caption.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place);

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, QRect place);

} // namespace poolwise
