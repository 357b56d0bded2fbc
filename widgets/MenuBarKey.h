#pragma once
// F10 opens the menu bar's first menu, as it does in most desktop programs;
// from there the arrow keys walk the menus and Escape leaves them.

class QMenuBar;

namespace poolwise {

void BindMenuBarKey(QMenuBar* bar);

} // namespace poolwise
