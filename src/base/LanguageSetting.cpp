// The interface language in the settings file.
#include "base/LanguageSetting.h"

#include "base/IniFile.h"
#include "base/SettingValue.h"

namespace lumora {

namespace {

const QString kSection = QStringLiteral("setting");
const QString kLanguageKey = QStringLiteral("language");

// The number that stands for `language` under kLanguageKey.
int StoredNumber(Language language) {
    return ByLanguage(language, 0, 1);
}

}  // namespace

Language ReadLanguageSetting(const QString& file) {
    const std::optional<int> stored = SettingNumber(
        ini::ReadIni(file, kSection, kLanguageKey, QString::number(StoredNumber(kDefaultLanguage))));
    for (const Language language : kLanguages) {
        if (stored == StoredNumber(language)) {
            return language;
        }
    }
    return kDefaultLanguage;
}

bool WriteLanguageSetting(const QString& file, Language language) {
    return ini::WriteIni(file, kSection, kLanguageKey, QString::number(StoredNumber(language)));
}

}  // namespace lumora
