// The interface language in the settings file.
#include "trainer/LanguageSetting.h"

#include "trainer/IniFile.h"
#include "trainer/SettingValue.h"

namespace lumora {

namespace {

const QString kSection = QStringLiteral("setting");
const QString kLanguageKey = QStringLiteral("language");

// English is stored as 0 and Russian as 1. The return after the switch gives 0 for a value outside
// the enum.
int StoredNumber(Language language) {
    switch (language) {
        case Language::kEnglish:
            return 0;
        case Language::kRussian:
            return 1;
    }
    return 0;
}

}  // namespace

Language ReadLanguageSetting(const QString& file) {
    // English's number is the default handed to ReadIni, so a missing key reads as English. An
    // empty optional, or a number that no language is stored as, such as 7, also falls through to
    // English below.
    const std::optional<int> stored = SettingNumber(
        ini::ReadIni(file, kSection, kLanguageKey, QString::number(StoredNumber(Language::kEnglish))));
    for (const Language language : {Language::kEnglish, Language::kRussian}) {
        if (stored == StoredNumber(language)) {
            return language;
        }
    }
    return Language::kEnglish;
}

bool WriteLanguageSetting(const QString& file, Language language) {
    return ini::WriteIni(file, kSection, kLanguageKey, QString::number(StoredNumber(language)));
}

}  // namespace lumora
