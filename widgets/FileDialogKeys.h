#pragma once
// A file dialog kept for reuse leaves nothing behind when it closes. Its name
// box's completion list is filled as the folder is read, which may end after
// the dialog closed (a name typed and Return pressed at once); the list would
// then open under the window and take the next key.

class QFileDialog;

namespace poolwise {

// Closes the completion list with the dialog, whichever key or button closed
// it, and keeps a late reading of the folder from opening it again.
void CloseCompletionWithDialog(QFileDialog* dialog);

} // namespace poolwise
