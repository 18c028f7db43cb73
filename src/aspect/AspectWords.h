// The aspect and the lamps seen in words, in English and Russian: the bearing
// as a navigator says it ("Green 45", "Red 120", "right ahead", "right
// astern"; «45° правого борта», «120° левого борта», «прямо по носу»,
// «прямо по корме») and the lamps top to bottom.
#pragma once

#include <QString>
#include <span>

#include "aspect/AspectView.h"
#include "content/Language.h"

namespace lumora {

// The observer's bearing from her bow in the navigator's words. Whole degrees
// are written without a fraction, others to a tenth.
QString AspectWords(double aspect, Language language);

// One lamp's name: "white masthead light", «белый топовый огонь»;
// "flashing yellow all-round light", «жёлтый проблесковый круговой огонь».
QString LampWords(LampRole role, LampColour colour, bool flashing, Language language);

// The lamps seen, top to bottom, as one line: the same lamps in a row are
// counted ("two white masthead lights, green sidelight"); "no lights" when
// none is seen.
QString SeenWords(std::span<const SeenLamp> seen, Language language);

// The colours of the lamps seen, top to bottom, without what lamps they are
// (what a watchkeeper sees before he names them): "white, white, green";
// "flashing yellow" for a flashing one; "no lights" when none is seen.
QString ColoursWords(std::span<const SeenLamp> seen, Language language);

// The name of a kind in `language`.
QString KindName(const VesselKindInfo& kind, Language language);

// The mark between a number's whole part and its fraction: a point in
// English, a comma in Russian.
QChar DecimalMark(Language language);

}  // namespace lumora
