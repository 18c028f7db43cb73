// Whether Qt can reach a display.
#include "paint/Display.h"

#include <QByteArray>
#include <QtGlobal>

namespace lumora {

bool DisplayAvailable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
        return true;  // offscreen, vnc, ... need no display
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
#else
    return true;
#endif
}

}  // namespace lumora
