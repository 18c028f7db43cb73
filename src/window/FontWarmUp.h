// Reads the system's font configuration on a thread of its own at start-up.
//
// The first text a Qt program measures makes fontconfig parse every file
// under /etc/fonts and map its caches: about a quarter of the instructions
// before the trainer's first frame, done on the one thread that also
// connects to the display and builds the window. A FontWarmUp started before
// the application object does that reading beside Qt's own start-up; the
// window waits for it (Wait) before its first text, so the reading is done
// once and never twice at the same time. Where Qt finds its fonts without
// fontconfig (Windows, macOS) it does nothing.
#pragma once

#include <thread>

namespace lumora {

class FontWarmUp {
public:
    FontWarmUp();   // starts the reading
    ~FontWarmUp();  // waits for it

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns when the configuration has been read; at once after the first call.
    void Wait();

private:
    std::thread thread_;
};

}  // namespace lumora
