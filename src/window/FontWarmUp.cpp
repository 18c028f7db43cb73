// The font configuration read on a thread of its own.
#include "window/FontWarmUp.h"

#include <system_error>

#if LUMORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace lumora {

FontWarmUp::FontWarmUp() {
#if LUMORA_HAVE_FONTCONFIG
    // fontconfig publishes its configuration with one atomic exchange, so Qt
    // may ask for it at any moment: at worst both threads read it.
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare (a process limit): Qt reads it when it needs it.
    }
#endif
}

FontWarmUp::~FontWarmUp() {
    Wait();
}

void FontWarmUp::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace lumora
