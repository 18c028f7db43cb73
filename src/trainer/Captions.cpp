// The captions of the window and of its menus in both interface languages.
#include "trainer/Captions.h"

#include "content/Version.h"

namespace lumora {

QString OpeningCaption() {
    return QStringLiteral("   Mervane.    Lumora v ") + QLatin1String(kVersion);
}

QString LanguageCaption() {
    return QStringLiteral("  Mervane.  Lumora v") + QLatin1String(kVersion);
}

}  // namespace lumora
