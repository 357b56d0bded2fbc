#pragma once
// SIGTERM (logging out, kill) and SIGINT (Ctrl+C in a terminal) end the event
// loop as Quit does, so that everything the program owns is closed and its
// temporary files are removed.

class QCoreApplication;

namespace poolwise {

// From now on, SIGTERM and SIGINT quit `app` at the event loop's next turn.
// The signal handler only writes a byte to a socket the loop watches.
void QuitOnSignals(QCoreApplication& app);

} // namespace poolwise
