#pragma once
// A group box's caption on its frame line, drawn by a style of its own
// rather than a style sheet: a sheet would put every control in the box
// under the style-sheet style, each polished and given its font again.

class QGroupBox;

namespace poolwise {

// Draws `group` as a thin rounded frame in the palette's mid colour whose
// top line runs through the middle of the caption and is broken under it;
// the caption sits 8 pixels in, at `scale`, in the window-text colour.
// Everything else the group's style draws is the application's style of
// the moment, which a theme may change while the windows are up.
void SetCaptionFrame(QGroupBox* group, double scale);

} // namespace poolwise
