// Start-up of lumora-aspect's window: a display to show it on, the settings
// read, the window shown.
#include "aspectwindow/AspectApplication.h"

#include <QApplication>

#include "aspectwindow/AspectWindow.h"
#include "content/Version.h"
#include "trainer/SettingsLocation.h"

namespace lumora {

int RunAspectWindow(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Aspect"));
    QApplication::setApplicationVersion(QLatin1String(kVersion));
    // Wayland desktops find the menu entry, its name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMORA_ASPECT_APP_ID));
    AspectWindow window(SystemClock(), DefaultSettingsFile());
    window.Load();
    window.show();
    return QApplication::exec();
}

}  // namespace lumora
