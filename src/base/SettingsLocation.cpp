// Where the settings file lies: the user's configuration folder.
#include "base/SettingsLocation.h"

#include <QStandardPaths>

namespace lumora {

QString DefaultSettingsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) {
        return {};
    }
    return folder + QStringLiteral("/Lumora.ini");
}

}  // namespace lumora
