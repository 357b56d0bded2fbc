#pragma once
// Shift+F10 opens the context menu of the control with the focus, as the Menu
// key does: the desktop's usual key for it, and the only one on a keyboard
// without a Menu key. The toolkit itself maps only the Menu key.

class QWidget;

namespace poolwise {

// Binds the key in every window of the program for as long as `owner` lives.
void BindContextMenuKey(QWidget* owner);

} // namespace poolwise
