// The description table: the one-sentence text of every figure in English and
// in Russian, one row per figure in figure order. Each text is stored whole, as
// the window shows it, leading blank and original spellings included; the
// examination tells candidate answers apart by these texts.
#include "content/Descriptions.h"

#include <iterator>
#include <string_view>

#include "content/Figures.h"

namespace lumora {
namespace {

// One figure's description in both languages, as two views into UTF-16 string literals. The
// literals have static storage, so the views stay valid for the whole run and FigureText can hand
// out text that points straight into them. The rows are kept in figure order, so a row's place in
// kDescriptions is its figure number less kFirstFigure. The static_assert after the table checks
// that there is one row per figure up to kLastFigure. Texts are not unique: rows 119 and 155 hold
// the same text in both languages, and rows 120 and 162 hold the same Russian text.
struct Row {
    // The English text exactly as the window shows it, starting with its blank. Its spelling is
    // kept as stored, so "then" for "than", "lengt" and "viev" stay as they are. Changing a text
    // also changes what the examination compares, because it tells candidate answers apart by
    // these texts.
    std::u16string_view english;
    // The Russian text in the same form as the English: a leading blank, then the sentence. It is
    // a separate literal, so the two columns can differ in length and in spelling without touching
    // each other.
    std::u16string_view russian;
};

// clang-format off
constexpr Row kDescriptions[] = {
    // Power-driven vessel underway.
    /*   1 */ {u" A power-driven vessel underway. Bow view.",
               u" Судно с механическим двигателем на ходу. Вид с носа."},
    /*   2 */ {u" A power-driven vessel underway. Starboard view.",
               u" Судно с механическим двигателем на ходу. Вид с правого борта."},
    /*   3 */ {u" A power-driven vessel underway. Port view.",
               u" Судно с механическим двигателем на ходу. Вид с левого борта."},
    /*   4 */ {u" A power-driven vessel of less than 50 metres in length, underway. Bow view.",
               u" Судно с механическим двигателем, длиной менее 50 м., на ходу. Вид с носа."},
    /*   5 */ {u" A power-driven vessel of less than 50 metres in length, underway. Starboard view.",
               u" Судно с механическим двигателем, длиной менее 50 м., на ходу. Вид с правого борта."},
    /*   6 */ {u" A power-driven vessel of less than 50 metres in length, underway. Port view.",
               u" Судно с механическим двигателем, длиной менее 50 м., на ходу. Вид с левого борта."},

    // Power-driven vessel towing astern.
    /*   7 */ {u" A power-driven vessel when towing. The length of a tow does not exceed 200 metres. Bow view.",
               u" Судно с механическим двигателем, занятое буксировкой. Длина буксира не превышает 200 м. Вид с носа."},
    /*   8 */ {u" A power-driven vessel tows other vessel. The length of a tow does not exceed 200 metres. Starboard view.",
               u" Судно с механическим двигателем буксирует другое судно. Длина буксира не превышает 200 м. Вид с правого борта."},
    /*   9 */ {u" A power-driven vessel tows other vessel. The length of a tow does not exceed 200 metres. Port view.",
               u" Судно с механическим двигателем буксирует другое судно. Длина буксира не превышает 200 м. Вид с левого борта."},
    /*  10 */ {u" A power-driven vessel when towing. The length of a tow exceeds 200 metres. Bow view.",
               u" Судно с механическим двигателем, занятое буксировкой. Длина буксира превышает 200 м. Вид с носа."},
    /*  11 */ {u" A power-driven vessel tows other vessel. The length of a tow exceeds 200 metres. Starboard view.",
               u" Судно с механическим двигателем буксирует другое судно. Длина буксира превышает 200 м. Вид с правого борта."},
    /*  12 */ {u" A power-driven vessel tows other vessel. The length of a tow exceeds 200 metres. Port view.",
               u" Судно с механическим двигателем буксирует другое судно. Длина буксира превышает 200 м. Вид с левого борта."},
    /*  13 */ {u" A power-driven vessel of less then 50 metres in length tows other vessel. The length of a tow does not exceed 200 metres. Starboard view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует другое судно. Длина буксира не превышает 200 м. Вид с правого борта."},
    /*  14 */ {u" A power-driven vessel of less then 50 metres in length tows other vessel. The length of a tow does not exceed 200 metres. Port view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует другое судно. Длина буксира не превышает 200 м. Вид с левого борта."},
    /*  15 */ {u" A power-driven vessel of less then 50 metres in length tows other vessel. The length of a tow exceeds 200 metres. Starboard view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует другое судно. Длина буксира превышает 200 м. Вид с правого борта."},
    /*  16 */ {u" A power-driven vessel of less then 50 metres in length tows other vessel. The length of a tow exceeds 200 metres. Port view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует другое судно. Длина буксира превышает 200 м. Вид с левого борта."},
    /*  17 */ {u" A power-driven vessel when towing. Stern view.",
               u" Судно с механическим двигателем, занятое буксировкой. Вид с кормы."},

    // Power-driven vessel towing an inconspicuous, partly submerged vessel or object.
    /*  18 */ {u" A power-driven vessel of less then 50 metres in length tows inconspicuous, partly submerged vessel or object of less then 100 metres in length. The length of a tow does not exceed 200 metres. Starboard view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует малозаметное, полупогруженное судно или объект, длиной менее 100 м. Длина буксира не превышает 200 м. Вид с правого борта."},
    /*  19 */ {u" A power-driven vessel of less then 50 metres in length tows inconspicuous, partly submerged vessel or object of less then 100 metres in length. The length of a tow does not exceed 200 metres. Port view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует малозаметное, полупогруженное судно или объект, длиной менее 100 м. Длина буксира не превышает 200 м. Вид с левого борта."},
    /*  20 */ {u" A power-driven vessel of less then 50 metres in length tows inconspicuous, partly submerged vessel or object of less then 100 metres in length. The length of a tow  exceeds 200 metres. Starboard view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует малозаметное, полупогруженное судно или объект, длиной менее 100 м. Длина буксира превышает 200 м. Вид с правого борта."},
    /*  21 */ {u" A power-driven vessel of less then 50 metres in length tows inconspicuous, partly submerged vessel or object of less then 100 metres in length. The length of a tow exceeds 200 metres. Port view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует малозаметное, полупогруженное судно или объект, длиной менее 100 м. Длина буксира превышает 200 м. Вид с левого борта."},
    /*  22 */ {u" A power-driven vessel of less then 50 metres in length tows inconspicuous, partly submerged vessel or object of more then 100 metres in length. The length of a tow  exceeds 200 metres. Starboard view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует малозаметное, полупогруженное судно или объект, длиной более 100 м. Длина буксира превышает 200 м. Вид с правого борта."},
    /*  23 */ {u" A power-driven vessel of less then 50 metres in length tows inconspicuous, partly submerged vessel or object of more then 100 metres in length. The length of a tow exceeds 200 metres. Port view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует малозаметное, полупогруженное судно или объект, длиной более 100 м. Длина буксира превышает 200 м. Вид с левого борта."},
    /*  24 */ {u" A power-driven vessel tows inconspicuous, partly submerged vessel or object of less then 100 metres in length. The length of a tow does not exceed 200 metres. Starboard view.",
               u" Судно с механическим двигателем буксирует малозаметное, полупогруженное судно или объект, длиной менее 100 м. Длина буксира не превышает 200 м. Вид с правого борта."},
    /*  25 */ {u" A power-driven vessel tows inconspicuous, partly submerged vessel or object of less then 100 metres in length. The length of a tow does not  exceed 200 metres. Port view.",
               u" Судно с механическим двигателем буксирует малозаметное, полупогруженное судно или объект, длиной менее 100 м. Длина буксира не превышает 200 м. Вид с левого борта."},
    /*  26 */ {u" A power-driven vessel tows inconspicuous, partly submerged vessel or object of less then 100 metres in length. The length of a tow exceeds 200 metres. Starboard view.",
               u" Судно с механическим двигателем буксирует малозаметное, полупогруженное судно или объект, длиной менее 100 м. Длина буксира превышает 200 м. Вид с правого борта."},
    /*  27 */ {u" A power-driven vessel tows inconspicuous, partly submerged vessel or object of less then 100 metres in length. The length of a tow exceeds 200 metres. Port view.",
               u" Судно с механическим двигателем буксирует малозаметное, полупогруженное судно или объект, длиной менее 100 м. Длина буксира превышает 200 м. Вид с левого борта."},
    /*  28 */ {u" A power-driven vessel tows inconspicuous, partly submerged vessel or object of more then 100 metres in length. The length of a tow exceeds 200 metres. Starboard view.",
               u" Судно с механическим двигателем буксирует малозаметное, полупогруженное судно или объект, длиной более 100 м. Длина буксира превышает 200 м. Вид с правого борта."},
    /*  29 */ {u" A power-driven vessel tows inconspicuous, partly submerged vessel or object of more then 100 metres in length. The length of a tow exceeds 200 metres. Port view.",
               u" Судно с механическим двигателем буксирует малозаметное, полупогруженное судно или объект, длиной более 100 м. Длина буксира превышает 200 м. Вид с левого борта."},

    // Power-driven vessel towing alongside or pushing ahead.
    /*  30 */ {u" A power-driven vessel tows alongside other vessel. Bow view.",
               u" Судно с механическим двигателем, буксирует лагом другое судно. Вид с носа."},
    /*  31 */ {u" A power-driven vessel of less then 50 metres in length tows alongside other vessel. Bow view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует лагом другое судно. Вид с носа."},
    /*  32 */ {u" A power-driven vessel pushing ahead other vessel. Bow view.",
               u" Судно с механическим двигателем, толкает вперёд другое судно. Вид с носа."},
    /*  33 */ {u" A power-driven vessel of less then 50 metres in length pushing ahead other vessel. Bow view.",
               u" Судно с механическим двигателем, длиной менее 50 м., толкает вперёд другое судно. Вид с носа."},
    /*  34 */ {u" A power-driven vessel tows alongside other vessel. Starboard view.",
               u" Судно с механическим двигателем, буксирует лагом другое судно. Вид с правого борта."},
    /*  35 */ {u" A power-driven vessel tows alongside other vessel. Port view.",
               u" Судно с механическим двигателем, буксирует лагом другое судно. Вид с левого борта."},
    /*  36 */ {u" A power-driven vessel of less then 50 metres in length tows alongside other vessel. Starboard view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует лагом другое судно. Вид с правого борта."},
    /*  37 */ {u" A power-driven vessel of less then 50 metres in length tows alongside other vessel. Port view.",
               u" Судно с механическим двигателем, длиной менее 50 м., буксирует лагом другое судно. Вид с левого борта."},
    /*  38 */ {u" A power-driven vessel pushing ahead other vessel. Starboard view.",
               u" Судно с механическим двигателем, толкает вперёд другое судно. Вид с правого борта."},
    /*  39 */ {u" A power-driven vessel pushing ahead other vessel. Port view.",
               u" Судно с механическим двигателем, толкает вперёд другое судно. Вид с левого борта."},
    /*  40 */ {u" A power-driven vessel of less then 50 metres in lengt pushing ahead other vessel. Starboard view.",
               u" Судно с механическим двигателем, длиной менее 50 м., толкает вперёд другое судно. Вид с правого борта."},
    /*  41 */ {u" A power-driven vessel of less then 50 metres in lengt pushing ahead other vessel. Port view.",
               u" Судно с механическим двигателем, длиной менее 50 м., толкает вперёд другое судно. Вид с левого борта."},

    // Towing operation that severely restricts the ability to deviate from the course.
    /*  42 */ {u" A vessel engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow does not exceed 200 metres. Bow view.",
               u" Судно, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира не превышает 200 м. Вид с носа."},
    /*  43 */ {u" A vessel engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow exceeds 200 metres. Bow view.",
               u" Судно, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира превышает 200 м. Вид с носа."},
    /*  44 */ {u" A vessel of less then 50 metres in lengt engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow does not exceed 200 metres. Starboard view.",
               u" Судно, длиной менее 50 м., занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира не превышает 200 м. Вид с правого борта."},
    /*  45 */ {u" A vessel of less then 50 metres in lengt engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow exceeds 200 metres. Starboard view.",
               u" Судно, длиной менее 50 м., занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира превышает 200 м. Вид с правого борта."},
    /*  46 */ {u" A vessel of less then 50 metres in lengt engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow does not exceed 200 metres. Port view.",
               u" Судно, длиной менее 50 м., занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира не превышает 200 м. Вид с левого борта."},
    /*  47 */ {u" A vessel of less then 50 metres in lengt engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow exceeds 200 metres. Port view.",
               u" Судно, длиной менее 50 м., занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира превышает 200 м. Вид с левого борта."},
    /*  48 */ {u" A vessel engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow does not exceed 200 metres. Starboard view.",
               u" Судно, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира не превышает 200 м. Вид с правого борта."},
    /*  49 */ {u" A vessel engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow does not exceed 200 metres. Port view.",
               u" Судно, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира не превышает 200 м. Вид с левого борта."},
    /*  50 */ {u" A vessel engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow exceeds 200 metres. Starboard view.",
               u" Судно, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира превышает 200 м. Вид с правого борта."},
    /*  51 */ {u" A vessel engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow exceeds 200 metres. Port view.",
               u" Судно, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира превышает 200 м. Вид с левого борта."},

    // Sailing vessel underway or vessel under oars.
    /*  52 */ {u" Sailing vessel underway or vessel under oars. Starboard view.",
               u" Парусное судно на ходу или судно на вёслах. Вид с правого борта."},
    /*  53 */ {u" Sailing vessel underway or vessel under oars. Port view.",
               u" Парусное судно на ходу или судно на вёслах. Вид с левого борта."},
    /*  54 */ {u" Sailing vessel underway or vessel under oars. Bow view.",
               u" Парусное судно на ходу или судно на вёслах. Вид с носа."},
    /*  55 */ {u" Sailing vessel underway or vessel under oars. Stern view.",
               u" Парусное судно на ходу или судно на вёслах. Вид с кормы."},

    // Vessel engaged in trawling.
    /*  56 */ {u" A vessel of less then 50 metres in length, when engaged in trawling. Making no way.",
               u" Судно, длиной менее 50 м., занятое тралением. Не имеет хода относительно воды."},
    /*  57 */ {u" A vessel when engaged in trawling. Making no way.",
               u" Судно, занятое тралением. Не имеет хода относительно воды."},
    /*  58 */ {u" A vessel when engaged in trawling. Making way. Starboard view.",
               u" Судно, занятое тралением. Имеет ход относительно воды. Вид с правого борта."},
    /*  59 */ {u" A vessel when engaged in trawling. Making way. Port view.",
               u" Судно, занятое тралением. Имеет ход относительно воды. Вид с левого борта."},
    /*  60 */ {u" A vessel when engaged in trawling. Making way. Bow view.",
               u" Судно, занятое тралением. Имеет ход относительно воды. Вид с носа."},
    /*  61 */ {u" A vessel when engaged in trawling. Making way. Stern view.",
               u" Судно, занятое тралением. Имеет ход относительно воды. Вид с кормы."},
    /*  62 */ {u" A vessel when engaged in trawling and shooting their nets. Making way. Starboard view.",
               u" Судно, занятое тралением, выметывает снасти. Имеет ход относительно воды. Вид с правого борта."},
    /*  63 */ {u" A vessel when engaged in trawling and shooting their nets. Making way. Port view.",
               u" Судно, занятое тралением, выметывает снасти. Имеет ход относительно воды. Вид с левого борта."},
    /*  64 */ {u" A vessel when engaged in trawling and shooting their nets. Making way. Bow view.",
               u" Судно, занятое тралением, выметывает снасти. Имеет ход относительно воды. Вид с носа."},
    /*  65 */ {u" A vessel when engaged in trawling and shooting their nets. Making way. Stern view.",
               u" Судно, занятое тралением, выметывает снасти. Имеет ход относительно воды. Вид с кормы."},
    /*  66 */ {u" A vessel when engaged in trawling and hauling their net. Making way. Starboard view.",
               u" Судно, занятое тралением, выбирает снасти. Имеет ход относительно воды. Вид с правого борта."},
    /*  67 */ {u" A vessel when engaged in trawling and hauling their net. Making way. Port view.",
               u" Судно, занятое тралением, выбирает снасти. Имеет ход относительно воды. Вид с левого борта."},
    /*  68 */ {u" A vessel when engaged in trawling and hauling their net. Making way. Bow view.",
               u" Судно, занятое тралением, выбирает снасти. Имеет ход относительно воды. Вид с носа."},
    /*  69 */ {u" A vessel when engaged in trawling and hauling their net. Making way. Stern view.",
               u" Судно, занятое тралением, выбирает снасти. Имеет ход относительно воды. Вид с кормы."},
    /*  70 */ {u" A vessel of less then 50 metres in lengt when engaged in trawling. Making way. Starboard view.",
               u" Судно, длиной менее 50 м., занятое тралением. Имеет ход относительно воды. Вид с правого борта."},
    /*  71 */ {u" A vessel of less then 50 metres in lengt when engaged in trawling. Making way. Port view.",
               u" Судно, длиной менее 50 м., занятое тралением. Имеет ход относительно воды. Вид с левого борта."},
    /*  72 */ {u" A vessel of less then 50 metres in lengt when engaged in trawling. Making way. Bow view.",
               u" Судно, длиной менее 50 м., занятое тралением. Имеет ход относительно воды. Вид с носа."},
    /*  73 */ {u" A vessel of less then 50 metres in lengt when engaged in trawling and hauling their net. Making way. Starboard view.",
               u" Судно, длиной менее 50 м., занятое тралением, выбирает снасти. Имеет ход относительно воды. Вид с правого борта."},
    /*  74 */ {u" A vessel of less then 50 metres in lengt when engaged in trawling and hauling their net. Making way. Port view.",
               u" Судно, длиной менее 50 м., занятое тралением, выбирает снасти. Имеет ход относительно воды. Вид с левого борта."},
    /*  75 */ {u" A vessel of less then 50 metres in lengt when engaged in trawling and hauling their net. Making way. Bow view.",
               u" Судно, длиной менее 50 м., занятое тралением, выбирает снасти. Имеет ход относительно воды. Вид с носа."},
    /*  76 */ {u" A vessel of less then 50 metres in lengt when engaged in trawling and shooting their net. Making way. Starboard view.",
               u" Судно, длиной менее 50 м., занятое тралением, выметывает снасти. Имеет ход относительно воды. Вид с правого борта."},
    /*  77 */ {u" A vessel of less then 50 metres in lengt when engaged in trawling and shooting their net. Making way. Port view.",
               u" Судно, длиной менее 50 м., занятое тралением, выметывает снасти. Имеет ход относительно воды. Вид с левого борта."},
    /*  78 */ {u" A vessel of less then 50 metres in lengt when engaged in trawling and shooting their net. Making way. Bow view.",
               u" Судно, длиной менее 50 м., занятое тралением, выметывает снасти. Имеет ход относительно воды. Вид с носа."},
    /*  79 */ {u" A vessel when engaged in trawling and the net has come fast upon an obstruction.",
               u" Судно, занятое тралением. Снасть зацепилась за препятствие."},
    /*  80 */ {u" A vessel of less then 50 metres in lengt when engaged in trawling and the net has come fast upon an obstruction.",
               u" Судно, длиной менее 50 м., занятое тралением. Снасть зацепилась за препятствие."},

    // Vessel engaged in fishing other than trawling.
    /*  81 */ {u" A vessel engaged in fishing. Making no way. Gear extending less then 150 metres horizontally.",
               u" Судно, занятое ловом рыбы. Не имеет хода относительно воды. Снасти простираются по горизонтали менее чем на 150 м."},
    /*  82 */ {u" A vessel engaged in fishing. Making no way. Gear extending more then 150 metres horizontally.",
               u" Судно, занятое ловом рыбы. Не имеет хода относительно воды. Снасти простираются по горизонтали более чем на 150 м."},
    /*  83 */ {u" A vessel engaged in fishing. Making way. Gear extending less then 150 metres horizontally. Bow view.",
               u" Судно, занятое ловом рыбы. Имеет ход относительно воды. Снасти простираются по горизонтали менее чем на 150 м. Вид с носа."},
    /*  84 */ {u" A vessel engaged in fishing. Making way. Gear extending more then 150 metres horizontally. Bow view.",
               u" Судно, занятое ловом рыбы. Имеет ход относительно воды. Снасти простираются по горизонтали более чем на 150 м. Вид с носа."},
    /*  85 */ {u" A vessel engaged in fishing. Making way. Gear extending less then 150 metres horizontally. Starboard view.",
               u" Судно, занятое ловом рыбы. Имеет ход относительно воды. Снасти простираются по горизонтали менее чем на 150 м. Вид с правого борта."},
    /*  86 */ {u" A vessel engaged in fishing. Making way. Gear extending less then 150 metres horizontally. Port view.",
               u" Судно, занятое ловом рыбы. Имеет ход относительно воды. Снасти простираются по горизонтали менее чем на 150 м. Вид с левого борта."},
    /*  87 */ {u" A vessel engaged in fishing. Making way. Gear extending more then 150 metres horizontally. Starboard view.",
               u" Судно, занятое ловом рыбы. Имеет ход относительно воды. Снасти простираются по горизонтали более чем на 150 м. Вид с правого борта."},
    /*  88 */ {u" A vessel engaged in fishing. Making way. Gear extending more then 150 metres horizontally. Port view.",
               u" Судно, занятое ловом рыбы. Имеет ход относительно воды. Снасти простираются по горизонтали более чем на 150 м. Вид с левого борта."},
    /*  89 */ {u" A vessel engaged in fishing. Making way. Gear extending less then 150 metres horizontally. Stern view.",
               u" Судно, занятое ловом рыбы. Имеет ход относительно воды. Снасти простираются по горизонтали менее чем на 150 м. Вид с кормы."},
    /*  90 */ {u" A vessel engaged in fishing. Making way. Gear extending more then 150 metres horizontally. Stern view.",
               u" Судно, занятое ловом рыбы. Имеет ход относительно воды. Снасти простираются по горизонтали более чем на 150 м. Вид с кормы."},

    // Vessel not under command.
    /*  91 */ {u" A vessel not under command. Making no way.",
               u" Судно, лишенное возможности управляться. Не имеет хода относительно воды."},
    /*  92 */ {u" A vessel not under command. Making way. Bow view.",
               u" Судно, лишенное возможности управляться. Имеет ход относительно воды. Вид с носа."},
    /*  93 */ {u" A vessel not under command. Making way. Stern view.",
               u" Судно, лишенное возможности управляться. Имеет ход относительно воды. Вид с кормы."},
    /*  94 */ {u" A vessel not under command. Making way. Starboard view.",
               u" Судно, лишенное возможности управляться. Имеет ход относительно воды. Вид с правого борта."},
    /*  95 */ {u" A vessel not under command. Making way. Port view.",
               u" Судно, лишенное возможности управляться. Имеет ход относительно воды. Вид с левого борта."},

    // Vessel restricted in her ability to manoeuvre.
    /*  96 */ {u" A vessel restricted in her ability to manoeuvre. Making no way.",
               u" Судно, ограниченное в возможности маневрировать. Не имеет хода относительно воды."},
    /*  97 */ {u" A vessel restricted in her ability to manoeuvre. Making way. Stern view.",
               u" Судно, ограниченное в возможности маневрировать. Имеет ход относительно воды. Вид с кормы."},
    /*  98 */ {u" A vessel of less then 50 metres in length restricted in her ability to manoeuvre. Making way. Starboard view.",
               u" Судно, длиной менее 50 м., ограниченное в возможности маневрировать. Имеет ход относительно воды. Вид с правого борта."},
    /*  99 */ {u" A vessel of less then 50 metres in length restricted in her ability to manoeuvre. Making way. Port view.",
               u" Судно, длиной менее 50 м., ограниченное в возможности маневрировать. Имеет ход относительно воды. Вид с левого борта."},
    /* 100 */ {u" A vessel restricted in her ability to manoeuvre. Making way. Starboard view.",
               u" Судно, ограниченное в возможности маневрировать. Имеет ход относительно воды. Вид с правого борта."},
    /* 101 */ {u" A vessel restricted in her ability to manoeuvre. Making way. Port view.",
               u" Судно, ограниченное в возможности маневрировать. Имеет ход относительно воды. Вид с левого борта."},

    // Restricting towing operation seen from astern.
    /* 102 */ {u" A power-driven vessel engaged in a towing operation such as severely restricts in their ability to deviate from their course. Stern view.",
               u" Судно с механическим двигателем, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Вид с кормы."},

    // Vessel engaged in mine clearance.
    /* 103 */ {u" A vessel of less then 50 metres in length when engaged in mineclearance operations underway. Bow view.",
               u" Судно, длиной менее 50 м., занятое работами по устранению минной опасности, на ходу. Вид с носа."},
    /* 104 */ {u" A vessel engaged in mineclearance operations underway. Bow view.",
               u" Судно, занятое работами по устранению минной опасности, на ходу. Вид с носа."},
    /* 105 */ {u" A vessel engaged in mineclearance operations underway. Stern view.",
               u" Судно, занятое работами по устранению минной опасности, на ходу. Вид с кормы."},
    /* 106 */ {u" A vessel of less then 50 metres in length when engaged in mineclearance operations. At anchor.",
               u" Судно, длиной менее 50 м., занятое работами по устранению минной опасности. Стоит на якоре."},
    /* 107 */ {u" A vessel engaged in mineclearance operations. At anchor.",
               u" Судно, занятое работами по устранению минной опасности. Стоит на якоре."},
    /* 108 */ {u" A vessel of less then 50 metres in length when engaged in mineclearance operations underway. Starboard view.",
               u" Судно, длиной менее 50 м., занятое работами по устранению минной опасности, на ходу. Вид с правого борта."},
    /* 109 */ {u" A vessel of less then 50 metres in length when engaged in mineclearance operations underway. Port view.",
               u" Судно, длиной менее 50 м., занятое работами по устранению минной опасности, на ходу. Вид с левого борта."},
    /* 110 */ {u" A vessel engaged in mineclearance operations underway. Starboard view.",
               u" Судно, занятое работами по устранению минной опасности, на ходу. Вид с правого борта."},
    /* 111 */ {u" A vessel engaged in mineclearance operations underway. Port view.",
               u" Судно, занятое работами по устранению минной опасности, на ходу. Вид с левого борта."},

    // Vessel engaged on pilotage duty.
    /* 112 */ {u" A vessel engaged on pilotage duty. Making no way.",
               u" Судно при выполнении лоцманских обязяанностей. Не имеет хода относительно воды."},
    /* 113 */ {u" A vessel engaged on pilotage duty underway. Stern view.",
               u" Судно при выполнении лоцманских обязанностей на ходу. Вид с кормы."},
    /* 114 */ {u" A vessel engaged on pilotage duty underway. Starboard view.",
               u" Судно при выполнении лоцманских обязанностей на ходу. Вид с правого борта."},
    /* 115 */ {u" A vessel engaged on pilotage duty underway. Port view.",
               u" Судно при выполнении лоцманских обязанностей на ходу. Вид с левого борта."},
    /* 116 */ {u" A vessel engaged on pilotage duty underway. Bow view.",
               u" Судно при выполнении лоцманских обязанностей на ходу. Вид с носа."},
    /* 117 */ {u" A vessel of less then 50 metres in length engaged on pilotage duty. At anchor.",
               u" Судно, длиной менее 50 м., при выполнении лоцманских обязанностей. Стоит на якоре."},
    /* 118 */ {u" A vessel engaged on pilotage duty. At anchor.",
               u" Судно при выполнении лоцманских обязанностей. Стоит на якоре."},

    // Vessel at anchor and vessel aground.
    /* 119 */ {u" A vessel at anchor.",
               u" Судно на якоре."},
    /* 120 */ {u" A vessel at aground.",
               u" Судно на мели."},
    /* 121 */ {u" A vessel of less then 50 metres in length at aground.",
               u" Судно, длиной менее 50 м., на мели."},

    // Vessel constrained by her draught.
    /* 122 */ {u" A vessel of less then 50 metres in length constrained her draught underway. Bow view.",
               u" Судно, длиной менее 50 м., стеснённое своей осадкой, на ходу. Вид с носа."},
    /* 123 */ {u" A vessel constrained her draught underway. Bow view.",
               u" Судно, стеснённое своей осадкой, на ходу. Вид с носа."},
    /* 124 */ {u" A vessel constrained her draught underway. Stern view.",
               u" Судно, стеснённое своей осадкой, на ходу. Вид с кормы."},
    /* 125 */ {u" A vessel of less then 50 metres in length constrained her draught underway. Starboard view.",
               u" Судно, длиной менее 50 м., стеснённое своей осадкой, на ходу. Вид с правого борта."},
    /* 126 */ {u" A vessel of less then 50 metres in length constrained her draught underway. Port view.",
               u" Судно, длиной менее 50 м., стеснённое своей осадкой, на ходу. Вид с левого борта."},
    /* 127 */ {u" A vessel constrained her draught underway. Starboard view.",
               u" Судно, стеснённое своей осадкой, на ходу. Вид с правого борта."},
    /* 128 */ {u" A vessel constrained her draught underway. Port view.",
               u" Судно, стеснённое своей осадкой, на ходу. Вид с левого бота."},

    // Vessel engaged in dredging or underwater operations, making way.
    /* 129 */ {u" A vessel engaged in dredging or underwater operations. Making way. Bow view.",
               u" Судно, занятое дноуглубительными работами или подводными операциями. Имеет ход относительно воды. Вид с носа."},
    /* 130 */ {u" A vessel of less then 50 metres in length engaged in dredging or underwater operations. Making way. Bow view.",
               u" Судно, длиной менее 50 м., занятое дноуглубительными работами или подводными операциями. Имеет ход относительно воды. Вид с носа."},
    /* 131 */ {u" A vessel engaged in dredging or underwater operations. Making way. Stern view.",
               u" Судно, занятое дноуглубительными работами или подводными операциями. Имеет ход относительно воды. Вид с кормы."},
    /* 132 */ {u" A vessel of less then 50 metres in length engaged in dredging or underwater operations. Making way. Starboard view.",
               u" Судно, длиной менее 50 м., занятое дноуглубительными работами или подводными операциями. Имеет ход относительно воды. Вид с правого борта."},
    /* 133 */ {u" A vessel of less then 50 metres in length engaged in dredging or underwater operations. Making way. Port view.",
               u" Судно, длиной менее 50 м., занятое дноуглубительными работами или подводными операциями. Имеет ход относительно воды. Вид с левого бота."},
    /* 134 */ {u" A vessel engaged in dredging or underwater operations. Making way. Starboard view.",
               u" Судно, занятое дноуглубительными работами или подводными операциями. Имеет ход относительно воды. Вид с правого борта."},
    /* 135 */ {u" A vessel engaged in dredging or underwater operations. Making way. Port view.",
               u" Судно, занятое дноуглубительными работами или подводными операциями. Имеет ход относительно воды. Вид с левого борта."},

    // Vessel engaged in fishing with purse seine gear.
    /* 136 */ {u" A vessel engaged in fishing with purse seine gear. Making no way.",
               u" Судно, производящее лов рыбы кошельковым неводом. Не имеет хода относительно воды."},
    /* 137 */ {u" A vessel engaged in fishing with purse seine gear. Making way. Bow viev.",
               u" Судно, производящее лов рыбы кошельковым неводом. Имеет ход относительно воды. Вид с носа."},
    /* 138 */ {u" A vessel engaged in fishing with purse seine gear. Making way. Stern viev.",
               u" Судно, производящее лов рыбы кошельковым неводом. Имеет ход относительно воды. Вид с кормы."},
    /* 139 */ {u" A vessel engaged in fishing with purse seine gear. Making way. Starboard viev.",
               u" Судно, производящее лов рыбы кошельковым неводом. Имеет ход относительно воды. Вид с правого борта."},
    /* 140 */ {u" A vessel engaged in fishing with purse seine gear. Making way. Port viev.",
               u" Судно, производящее лов рыбы кошельковым неводом. Имеет ход относительно воды. Вид с левого борта."},

    // Air-cushion vessel in the non-displacement mode, underway.
    /* 141 */ {u" An air-cushion vessel of less than 50 metres in length, when operating in the non-displacement mode, underway. Bow view.",
               u" Судно на воздушной подушке, длиной менее 50 м., находящееся в неводоизмещающем состоянии, на ходу. Вид с носа."},
    /* 142 */ {u" An air-cushion when operating in the non-displacement mode, underway. Bow view.",
               u" Судно на воздушной подушке находящееся в неводоизмещающем состоянии, на ходу. Вид с носа."},
    /* 143 */ {u" An air-cushion when operating in the non-displacement mode, underway. Stern view.",
               u" Судно на воздушной подушке находящееся в неводоизмещающем состоянии, на ходу. Вид с кормы."},
    /* 144 */ {u" An air-cushion vessel of less than 50 metres in length, when operating in the non-displacement mode, underway. Starboard view.",
               u" Судно на воздушной подушке, длиной менее 50 м., находящееся в неводоизмещающем состоянии, на ходу. Вид с правого борта."},
    /* 145 */ {u" An air-cushion vessel of less than 50 metres in length, when operating in the non-displacement mode, underway. Port view.",
               u" Судно на воздушной подушке, длиной менее 50 м., находящееся в неводоизмещающем состоянии, на ходу. Вид с левого борта."},
    /* 146 */ {u" An air-cushion vessel when operating in the non-displacement mode, underway. Starboard view.",
               u" Судно на воздушной подушке находящееся в неводоизмещающем состоянии, на ходу. Вид с правого борта."},
    /* 147 */ {u" An air-cushion vessel when operating in the non-displacement mode, underway. Port view.",
               u" Судно на воздушной подушке находящееся в неводоизмещающем состоянии, на ходу. Вид с левого борта."},

    // Wing-in-ground craft taking off, landing or in flight near the surface.
    /* 148 */ {u" Wing-In-Ground craft of less than 50 metres in length, when fly up, landing or flies near to the surfase. Bow view.",
               u" Экраноплан, длиной менее 50 м., при взлёте, посадке или полёте вблизи поверхности. Вид с носа."},
    /* 149 */ {u" Wing-In-Ground craft when fly up, landing or flies near to the surfase. Bow view.",
               u" Экраноплан при взлёте, посадке или полёте вблизи поверхности. Вид с носа."},
    /* 150 */ {u" Wing-In-Ground craft when fly up, landing or flies near to the surfase. Stern view.",
               u" Экраноплан при взлёте, посадке или полёте вблизи поверхности. Вид с кормы."},
    /* 151 */ {u" Wing-In-Ground craft of less than 50 metres in length, when fly up, landing or flies near to the surfase. Starboard view.",
               u" Экраноплан, длиной менее 50 м., при взлёте, посадке или полёте вблизи поверхности. Вид с правого борта."},
    /* 152 */ {u" Wing-In-Ground craft of less than 50 metres in length, when fly up, landing or flies near to the surfase. Port view.",
               u" Экраноплан, длиной менее 50 м., при взлёте, посадке или полёте вблизи поверхности. Вид с левого борта."},
    /* 153 */ {u" Wing-In-Ground craft when fly up, landing or flies near to the surfase. Starboard view.",
               u" Экраноплан при взлёте, посадке или полёте вблизи поверхности. Вид с правого борта."},
    /* 154 */ {u" Wing-In-Ground craft when fly up, landing or flies near to the surfase. Port view.",
               u" Экраноплан при взлёте, посадке или полёте вблизи поверхности. Вид с левого борта."},

    // Day figures: the day shapes.
    /* 155 */ {u" A vessel at anchor.",
               u" Судно на якоре."},
    /* 156 */ {u" A vessel proceeding under sail when also being propelled by machinery.",
               u" Судно под парусом и в то же время приводимое в движение механической установкой."},
    /* 157 */ {u" A vessel engaged in fishing.",
               u" Судно, занятое ловом рыбы."},
    /* 158 */ {u" A vessel engaged in fishing when there is outlying gear extending more than 150 metres horizontally from the vessel.",
               u" Судно, занятое ловом рыбы. Выметанные снасти простираются в море по горизонтали более чем на 150 м. от судна."},
    /* 159 */ {u" A power-driven vessel when towing or a vessel being towed. The length of a tow exceeds 200 metres.",
               u" Судно с механическим двигателем, занятое буксировкой или буксируемое судно при длине буксира более 200 м."},
    /* 160 */ {u" A vessel not under command.",
               u" Судно, лишенное возможности управляться."},
    /* 161 */ {u" A vessel constrained by her draught.",
               u" Судно, стеснённое своей осадкой."},
    /* 162 */ {u" A vessel aground.",
               u" Судно на мели."},
    /* 163 */ {u" A vessel engaged in mineclearance operations.",
               u" Судно, занятое работами по устранению минной опасности."},
    /* 164 */ {u" A vessel restricted in her ability to manoeuvre.",
               u" Судно, ограниченное в возможности маневрировать."},
    /* 165 */ {u" A power-driven vessel engaged in a towing operation such as severely restricts in their ability to deviate from their course. The length of a tow exceeds 200 metres.",
               u" Судно с механическим двигателем, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира превышает 200 м."},
    /* 166 */ {u" A vessel engaged in dredging or underwater operations.",
               u" Судно, занятое дноуглубительными работами или подводными операциями."},
};
// clang-format on

static_assert(std::size(kDescriptions) == kLastFigure, "one row per figure");

// The column of `language`.
constexpr std::u16string_view TextOf(const Row& row, Language language) {
    // ByLanguage chooses between its two alternatives by `language`. The settings code passes 0
    // and 1 in the same order for English and Russian, so the english column is the first
    // alternative here. The function is constexpr, so the static_assert below can call it while
    // compiling.
    return ByLanguage(language, row.english, row.russian);
}

// This check runs while compiling, over the whole table with the predicate below. If
// EveryRowInEveryLanguage yields false, the build stops with the message given, so a row added
// with a blank column cannot reach a running program.
static_assert(EveryRowInEveryLanguage(kDescriptions,
                                      [](const Row& row, Language language) {
                                          // The predicate holds for a row and language when that
                                          // column's view has at least one character. This matters
                                          // because FigureText gives an empty text for a number
                                          // that is not a figure. An empty row would therefore
                                          // look the same to a caller as a missing figure. Since
                                          // every stored text begins with a blank, a text holding
                                          // only that blank would still pass this check.
                                          return !TextOf(row, language).empty();
                                      }),
              "every figure has a description in every language");

}  // namespace

// This gives a QString that refers to the table's characters without copying them. A figure number
// that IsFigure rejects gives an empty text rather than reading past the table. The language picks
// the column through TextOf. Because the result points into static data, a caller may keep it for
// as long as it likes.
QString FigureText(int figure, Language language) {
    // The guard comes before the index is formed, so kDescriptions is only read for numbers
    // IsFigure accepts. Any other number, including 0, a negative one or one above kLastFigure,
    // ends here with an empty QString. A caller cannot tell that empty result from a blank row,
    // and the static_asserts above keep blank rows out.
    if (!IsFigure(figure)) {
        return {};
    }
    // Rows are counted from kFirstFigure. With the table numbered from 1 as its markers show,
    // figure 155 lands on row 154, which holds " A vessel at anchor." The last figure,
    // kLastFigure, lands on the final row, because the table holds exactly kLastFigure rows.
    const Row& row = kDescriptions[figure - kFirstFigure];
    // This is a view into the chosen literal; no text is copied yet. The cast on the next line
    // relies on char16_t and QChar both being one 16-bit UTF-16 unit, so the literal's code units
    // can be read as QChars directly. QString::fromRawData does not take ownership, and a QString
    // built this way copies the data only once it is changed, so the table itself is never
    // written.
    const std::u16string_view text = TextOf(row, language);
    // The table lives for the whole run, so the string can point into it.
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                static_cast<qsizetype>(text.size()));
}

}  // namespace lumora
