#pragma once

class QApplication;

namespace poolwise {

// The program's look: the small dialog font its windows are laid out for,
// and group boxes with their caption on the frame line.
void ApplyLook(QApplication& app);

} // namespace poolwise
