#include "syndicate/MainLogic.h"

namespace poolwise {

// New, Load, Save and Quit: to be built.
void MainLogic::New() {}
void MainLogic::Load() {}
void MainLogic::Save() {}
void MainLogic::Quit() { ui_.postQuit(); }

} // namespace poolwise
