#pragma once
// Controls placed by pixel, as the windows lay them out. Each is given its
// place at the design font (left, top, width, height in its parent); the
// window's fit (WindowFit.h) scales the places to the desktop's font.

#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace poolwise {

class NumberBox;

// A push button at its place. It takes the focus when clicked (so a box's
// exit runs first) and is never a default button (Return in a box runs no
// command). A caption wider than the place, in the desktop's face, widens
// the button to the right rather than be cut; at the design font the
// windows' captions fit their places.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place);

// A group box whose caption sits on its frame line.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, QRect place);

// A label of plain text at its place, as wide and high as its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint place);

// A one-line edit box.
QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect place);

// A number box; the hint ("Enter first number") is its tooltip, and what it
// holds ("first number") its accessible name.
NumberBox* MakeNumberBox(QWidget* parent, const char* name, const QString& hint, QRect place);

// Any other control at its place.
void PlaceControl(QWidget* control, const char* name, QRect place);

// The keyboard focus order, first to last.
void SetTabOrder(std::initializer_list<QWidget*> chain);

} // namespace poolwise
