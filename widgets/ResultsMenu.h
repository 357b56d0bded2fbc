#pragma once
// A results list's context menu: one menu made once and kept with the list,
// so a screen reader finds its items every time it opens (a menu made afresh
// at each opening is readable only the first time). It opens on a right
// click, the Menu key and Shift+F10.

class QAction;
class QMenu;
class QWidget;

namespace poolwise {

// The list's menu, made and bound to the list on first use.
QMenu* ResultsMenu(QWidget* list);

// Opens the list's menu at its current item (or its top left corner), as the
// keys do.
void OpenResultsMenuFromKeyboard(QWidget* list);

} // namespace poolwise
