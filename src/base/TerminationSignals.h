// The end a session asks for: SIGTERM (logout, shutdown, kill), SIGINT
// (Ctrl+C in a terminal) and SIGHUP (the terminal closed).
#pragma once

#include <functional>

namespace lumora {

// From now on each of those signals calls `end` from the event loop (never
// inside the signal handler), so that the program can end by its own way out,
// with exit code 0 and its destructors run, instead of being cut off wherever
// it was. Needs the QCoreApplication to exist; call once.
void EndOnTerminationSignals(std::function<void()> end);

}  // namespace lumora
