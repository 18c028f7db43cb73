// The captions and check marks of the menu table.
#include "trainer/Menus.h"

#include "trainer/TrainerState.h"

namespace lumora {

QString MenuCaption(MenuItem item, Language language) {
    const MenuRow& row = MenuRowOf(item);
    return QString::fromUtf8(language == Language::kRussian ? row.russian : row.english);
}

bool MenuChecked(MenuItem item, const TrainerState& state) {
    switch (item) {
        case MenuItem::kPreview:
            return state.mode == Mode::kPreview;
        case MenuItem::kExamination:
            return state.mode == Mode::kExamination;
        case MenuItem::kEnglish:
            return state.language == Language::kEnglish;
        case MenuItem::kRussian:
            return state.language == Language::kRussian;
        case MenuItem::kSoundOn:
            return state.sound_on;
        case MenuItem::kSoundOff:
            return !state.sound_on;
        default:
            return false;
    }
}

}  // namespace lumora
