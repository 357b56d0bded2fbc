#pragma once
// What start-up sets on the application before making any window: its name,
// its desktop entry, its window icon and its style. Shared by the program and
// the benchmarks that time its windows, so they time what users run.

namespace poolwise {

void SetUpApplication();

} // namespace poolwise
