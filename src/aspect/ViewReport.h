// A view written out: as the JSON of `lumora-aspect --view --format json`
// (stable: its keys in this order, numbers as JSON numbers)
//   {"kind": ID, "length": M, "breadth": M, "aspect": DEG, "range": NM,
//    "eye": M, "lights": [{"role": ROLE, "colour": COLOUR, "flashing": BOOL,
//    "x": M, "y": M, "intensity": F}, ...], "seen": TEXT}
// or as text for a reader.
#pragma once

#include <QString>
#include <span>

#include "aspect/AspectView.h"
#include "content/Language.h"

namespace lumora {

// One computed view and what it was computed from.
struct ViewReport {
    const VesselKindInfo* kind = nullptr;
    Vessel vessel;
    Observer observer;
    std::vector<SeenLamp> seen;
};

ViewReport MakeViewReport(const VesselKindInfo& kind, double length, double breadth,
                          const Observer& observer);

// The JSON object of the view, one line, with a line feed; `seen` in `language`.
QString ViewJson(const ViewReport& report, Language language);
// The view as lines of text in `language`.
QString ViewText(const ViewReport& report, Language language);

// The rules that give a kind's lights in `language`: "Rule 23(a)" or
// «Правило 23(a)».
QString RulesText(const VesselKindInfo& kind, Language language);

// One lamp's object of the JSON ("lights" entries), for other JSON documents
// of the program.
QString SeenLampJson(const SeenLamp& lamp);
// A number as the JSON writes it: at most three decimals, no trailing zeros.
QString JsonNumber(double value);
// A string as a JSON string, quotes included.
QString JsonString(const QString& text);

}  // namespace lumora
