#pragma once
// A number box as a screen reader reads it: by its accessible name ("Number
// 3"), its value the number in it. The toolkit's own reading of a combo box
// on Linux gives its text as its name, so six boxes would all be "3" or "".

namespace poolwise {

// Makes every NumberBox read so; safe to call more than once.
void ReadNumberBoxesByName();

} // namespace poolwise
