// The end a session asks for: SIGTERM (logout, shutdown, kill), SIGINT
// (Ctrl+C in a terminal) and SIGHUP (the terminal closed).
#pragma once

namespace lumora {

// From now on each of those signals ends the application's event loops, so
// that the program ends as by its Exit item, with exit code 0 and its
// destructors run, instead of being cut off wherever it was. Needs the
// QCoreApplication to exist; call once.
void QuitOnTerminationSignals();

}  // namespace lumora
