// Start-up of lumora-aspect's window: a display to show it on, the settings
// read, the window shown, and a session's end taken as the window's close.
#include "aspectwindow/AspectApplication.h"

#include <QApplication>

#include "aspectwindow/AspectWindow.h"
#include "base/SettingsLocation.h"
#include "base/TerminationSignals.h"
#include "content/Version.h"

namespace lumora {

int RunAspectWindow(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Aspect"));
    QApplication::setApplicationVersion(QLatin1String(kVersion));
    // Wayland desktops find the menu entry, its name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMORA_ASPECT_APP_ID));
    AspectWindow window(SystemClock(), DefaultSettingsFile());
    // A session's end (SIGTERM, SIGINT, SIGHUP) closes the window as Ctrl+Q
    // does: the choices are kept and the program ends with exit code 0.
    EndOnTerminationSignals([&window] { window.close(); });
    window.Load();
    window.show();
    return QApplication::exec();
}

}  // namespace lumora
