#include "syndicate/MainLogic.h"

namespace poolwise {

void MainLogic::Sort() {
    // Sort by surname: to be built.
}

} // namespace poolwise
