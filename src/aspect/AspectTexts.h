// The aspect window's texts in English and Russian: the captions of its
// controls (which screen readers read as their names), and the lines under
// the view: which way she heads across the observer's view and the rules that
// require the lamps he sees.
#pragma once

#include <QString>
#include <span>

#include "aspect/AspectView.h"
#include "content/Language.h"
#include "content/Vessels.h"

namespace lumora {

enum class AspectCaption {
    kWindowTitle,
    kKind,
    kLength,
    kBreadth,
    kBreadthByLength,  // the breadth box's text when she takes the breadth by her length
    kAspect,
    kRange,
    kEye,
    kBinoculars,
    kLanguage,
    kSeaView,   // the picture of her lamps
    kPlanView,  // her plan from above
    kAspectLine,
    kSeenLine,
    kHeadingLine,
    kRulesLine,
    kKeysHint,
};

QString CaptionText(AspectCaption caption, Language language);

// A language's own name ("English", «Русский»), the same whatever language
// the window speaks.
QString LanguageName(Language language);

// Which way she heads across the view of an observer at `aspect` degrees from
// her bow: "from left to right, towards you", "straight away from you".
QString HeadingWords(double aspect, Language language);

// The rules that require what is seen: the kind's rules, the arcs of Rule 21
// of the lamps seen (a flashing one also 21(f)), and the ranges of Rule 22.
QString SeenRulesWords(const VesselKindInfo& kind, std::span<const SeenLamp> seen, Language language);

// The label lines of the window: a caption, a colon and its text.
QString CaptionedLine(AspectCaption caption, const QString& text, Language language);

}  // namespace lumora
