// The captions of the window and of its menus in both interface languages.
#include "trainer/Captions.h"

#include "content/Version.h"

namespace lumora {

QString MenuCaption(MenuItem item, Language language) {
    const bool russian = language == Language::kRussian;
    switch (item) {
        case MenuItem::kMode:
            return russian ? QStringLiteral("Режим") : QStringLiteral("Mode");
        case MenuItem::kPreview:
            return russian ? QStringLiteral("Просмотр") : QStringLiteral("Preview");
        case MenuItem::kExamination:
            return russian ? QStringLiteral("Экзамен") : QStringLiteral("Examination");
        case MenuItem::kSeparator:
            return {};
        case MenuItem::kExit:
            return russian ? QStringLiteral("Выход") : QStringLiteral("Exit");
        case MenuItem::kLanguage:
            return russian ? QStringLiteral("Язык") : QStringLiteral("Language");
        case MenuItem::kEnglish:
            return russian ? QStringLiteral("Английский") : QStringLiteral("English");
        case MenuItem::kRussian:
            return russian ? QStringLiteral("Русский") : QStringLiteral("Russian");
        case MenuItem::kSound:
            return russian ? QStringLiteral("Звук") : QStringLiteral("Sound");
        case MenuItem::kSoundOn:
            return russian ? QStringLiteral("Вкл.") : QStringLiteral("On");
        case MenuItem::kSoundOff:
            return russian ? QStringLiteral("Выкл.") : QStringLiteral("Off");
        case MenuItem::kHelp:
            return russian ? QStringLiteral("Помощь") : QStringLiteral("Help");
        case MenuItem::kAbout:
            return russian ? QStringLiteral("О программе") : QStringLiteral("About the program");
        case MenuItem::kLicence:
            return russian ? QStringLiteral("Лицензия") : QStringLiteral("Licence");
    }
    return {};
}

QString OpeningCaption() {
    return QStringLiteral("   Mervane.    Lumora v ") + QLatin1String(kVersion);
}

QString LanguageCaption(Language /*language*/) {
    return QStringLiteral("  Mervane.  Lumora v") + QLatin1String(kVersion);
}

}  // namespace lumora
