// The interface languages, the list of them, and the one way a text is chosen
// by language.
//
// Every text that differs by language is reached through a `switch
// (language)` that names every enumerator and has no `default:`, and the
// build turns a missing case into an error (-Werror=switch in the top-level
// CMakeLists.txt). A new enumerator therefore does not build until every
// table has its texts:
//   1. add the enumerator, and add it to kLanguages below;
//   2. the build stops at ByLanguage and at every table's own switch (the
//      grammar of the aspect's words, the settings file's number, the menu
//      item of each language...);
//   3. give ByLanguage a parameter for the new language: the build then stops
//      at every call, each a text to write; a table whose rows hold one
//      column per language gets its column, and its check that every row has
//      a text in every language of kLanguages stops at each row left empty.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace lumora {

enum class Language { kEnglish, kRussian };

// Every language, in the order the program lists them: the menus, and the
// atlas printing "both" one after the other.
inline constexpr std::array kLanguages{Language::kEnglish, Language::kRussian};

// The language the window opens in, and the one the command lines print in
// unless told otherwise.
inline constexpr Language kDefaultLanguage = Language::kEnglish;

// The one text of `language` among one text per language: a table of one row.
// No default: the build stops here at a new language (see above), and once the
// new language has its parameter, at every call.
template <typename Text>
constexpr Text ByLanguage(Language language, Text english, std::type_identity_t<Text> russian) {
    switch (language) {
        case Language::kEnglish:
            return english;
        case Language::kRussian:
            return russian;
    }
    return english;  // only a value outside the enumerators comes here
}

// Whether `has_text(row, language)` holds for every row of `rows` in every
// language: the check of a table with one column per language, which stops
// the build at a new language's column until each row has its text.
template <typename Rows, typename HasText>
constexpr bool EveryRowInEveryLanguage(const Rows& rows, HasText has_text) {
    for (const auto& row : rows) {
        for (Language language : kLanguages) {
            if (!has_text(row, language)) {
                return false;
            }
        }
    }
    return true;
}

// The code that names `language` on the command lines (`--lang en`).
constexpr std::string_view LanguageCode(Language language) {
    return ByLanguage<std::string_view>(language, "en", "ru");
}

// The language that `code` names; none for any other text.
constexpr std::optional<Language> LanguageOfCode(std::string_view code) {
    for (Language language : kLanguages) {
        if (LanguageCode(language) == code) {
            return language;
        }
    }
    return std::nullopt;
}

// The codes of every language, joined by `separator`: "en, ru".
inline std::string LanguageCodes(std::string_view separator) {
    std::string codes;
    for (Language language : kLanguages) {
        codes += (codes.empty() ? std::string_view() : separator);
        codes += LanguageCode(language);
    }
    return codes;
}

}  // namespace lumora
