// The captions and check marks of the menu table.
#include "trainer/Menus.h"

#include "trainer/TrainerState.h"

namespace lumora {

QString MenuCaption(MenuItem item, Language language) {
    // MenuRowOf indexes the table by the enum's value, which the static_assert on row order keeps
    // in step. The caption's UTF-8 bytes are decoded here.
    const MenuRow& row = MenuRowOf(item);
    return QString::fromUtf8(menus_detail::CaptionOf(row, language));
}

std::optional<Language> LanguageOfItem(MenuItem item) {
    for (Language language : kLanguages) {
        if (LanguageItem(language) == item) {
            return language;
        }
    }
    return std::nullopt;
}

bool MenuChecked(MenuItem item, const TrainerState& state) {
    // Language items are answered from the language alone. Among the rest, the default gives false
    // for the menus, the separator and the items without a mark.
    if (const std::optional<Language> language = LanguageOfItem(item)) {
        return state.language == *language;
    }
    switch (item) {
        case MenuItem::kPreview:
            return state.mode == Mode::kPreview;
        case MenuItem::kExamination:
            return state.mode == Mode::kExamination;
        case MenuItem::kSoundOn:
            return state.sound_on;
        case MenuItem::kSoundOff:
            return !state.sound_on;
        default:
            return false;
    }
}

}  // namespace lumora
