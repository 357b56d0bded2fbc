#pragma once
// The program's window icon, from the drawings compiled into it.

namespace poolwise {

// Sets the application's window icon; cheap enough for start-up, as it does
// not search the desktop's icon theme (whose index parsing cost more than a
// quarter of start-up on X11).
void SetProgramIcon();

} // namespace poolwise
