// The main window's menus, one row per menu or item in the order they appear:
// the one place that says what each is called in every language, the object
// name by which tests and accessibility tools find it, its shortcut and when
// its check mark is on. The window builds its menus from this table, the
// language pick takes its captions from it, and every step that changes the
// mode, the language or the sound shows the marks through MenuChecked.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "content/Language.h"

namespace lumora {

struct TrainerState;

enum class MenuItem {
    kMode,
    kPreview,
    kExamination,
    kSeparator,
    kExit,
    kLanguage,
    kEnglish,
    kRussian,
    kSound,
    kSoundOn,
    kSoundOff,
    kHelp,
    kAbout,
    kLicence,
};

struct MenuRow {
    MenuItem item;
    MenuItem menu;            // the menu that holds the item; a menu names itself
    const char* object_name;  // the Qt object name
    const char* english;      // the caption in UTF-8; empty for the separator
    const char* russian;
    const char* shortcut;  // in the portable text form of a key sequence; empty for none
    bool checkable;
};

inline constexpr std::array kMenuTable = std::to_array<MenuRow>({
    {MenuItem::kMode, MenuItem::kMode, "mnuMode", "Mode", "Режим", "", false},
    {MenuItem::kPreview, MenuItem::kMode, "mnuView", "Preview", "Просмотр", "Ctrl+P", true},
    {MenuItem::kExamination, MenuItem::kMode, "mnuTest", "Examination", "Экзамен", "Ctrl+T", true},
    {MenuItem::kSeparator, MenuItem::kMode, "mnuLin", "", "", "", false},
    {MenuItem::kExit, MenuItem::kMode, "mnuExit", "Exit", "Выход", "", false},
    {MenuItem::kLanguage, MenuItem::kLanguage, "mnuLang", "Language", "Язык", "", false},
    {MenuItem::kEnglish, MenuItem::kLanguage, "mnuEngl", "English", "Английский", "Ctrl+E", true},
    {MenuItem::kRussian, MenuItem::kLanguage, "mnuRus", "Russian", "Русский", "Ctrl+R", true},
    {MenuItem::kSound, MenuItem::kSound, "mnuSound", "Sound", "Звук", "", false},
    {MenuItem::kSoundOn, MenuItem::kSound, "mnuOn", "On", "Вкл.", "Ctrl+N", true},
    {MenuItem::kSoundOff, MenuItem::kSound, "mnuOff", "Off", "Выкл.", "Ctrl+F", true},
    {MenuItem::kHelp, MenuItem::kHelp, "mnuHelp", "Help", "Помощь", "", false},
    {MenuItem::kAbout, MenuItem::kHelp, "mnuAbout", "About the program", "О программе", "", false},
    {MenuItem::kLicence, MenuItem::kHelp, "mnuLicence", "Licence", "Лицензия", "", false},
});

// The row of `item`.
constexpr const MenuRow& MenuRowOf(MenuItem item) {
    return kMenuTable[static_cast<std::size_t>(item)];
}

constexpr bool IsMenu(MenuItem item) {
    return MenuRowOf(item).menu == item;
}

// The caption of a menu or menu item in `language`; empty for the separator.
QString MenuCaption(MenuItem item, Language language);

// The item of the Language menu that picks `language`.
constexpr MenuItem LanguageItem(Language language) {
    return ByLanguage(language, MenuItem::kEnglish, MenuItem::kRussian);
}

// The language that `item` picks; none for the items that pick none.
std::optional<Language> LanguageOfItem(MenuItem item);

// Whether the check mark of `item` is on in `state`: Preview and Examination
// show the mode, the language items the language, On and Off the sound.
// Items without a check mark: false.
bool MenuChecked(MenuItem item, const TrainerState& state);

namespace menus_detail {
// The caption of `row` in `language`, in UTF-8.
constexpr const char* CaptionOf(const MenuRow& row, Language language) {
    return ByLanguage(language, row.english, row.russian);
}

constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < kMenuTable.size(); ++i) {
        if (static_cast<std::size_t>(kMenuTable[i].item) != i || !IsMenu(kMenuTable[i].menu)) {
            return false;
        }
    }
    return true;
}
}  // namespace menus_detail
static_assert(menus_detail::RowsInEnumOrder(),
              "one row per MenuItem, in the order of the enum, each in a menu");
static_assert(EveryRowInEveryLanguage(kMenuTable,
                                      [](const MenuRow& row, Language language) {
                                          const char* caption = menus_detail::CaptionOf(row, language);
                                          return caption != nullptr &&
                                                 (*caption != '\0') == (row.item != MenuItem::kSeparator);
                                      }),
              "every menu and item but the separator has a caption in every language");

}  // namespace lumora
