// Keeps every shared library loaded until the process ends, for the leak
// checker of the sanitizer build. LeakSanitizer reports at exit; a library
// unloaded before then (a Qt plugin, a graphics driver that Qt's Wayland
// platform opened) leaves its leaks under "<unknown module>", which no
// suppression by library name matches, whoever's they are. With this library
// preloaded, dlclose leaves the library in place (as RTLD_NODELETE would), so
// every report names the library of each frame. The end-to-end scripts
// preload it into the programs they start, in the sanitizer build only.
#include <dlfcn.h>

extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
