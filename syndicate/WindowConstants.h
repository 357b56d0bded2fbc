#pragma once
// What the windows and their logic share without depending on each other: the
// help topic numbers of the help book and the main window's caption while no
// file is named.

namespace poolwise {

inline constexpr int TopicMainWindow = 20;
inline constexpr int TopicDrawWindow = 21;
inline constexpr int TopicSimulation = 30;
inline constexpr int TopicEntryError = 82;

inline constexpr const char* UntitledCaption = "Poolwise - Untitled";

} // namespace poolwise
