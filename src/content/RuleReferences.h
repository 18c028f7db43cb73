// The rule of the International Regulations for Preventing Collisions at Sea
// (МППСС-72 in Russian, numbered alike) that requires what each figure shows.
#pragma once

#include <QString>
#include <span>

#include "content/Language.h"

namespace lumora {

// One reference: a rule (23 to 31) with its paragraph, a rule cited whole
// (paragraph 0, as Rule 28, which has no paragraphs), or Annex II with or
// without one of its sections.
struct RuleReference {
    int rule = 0;        // 23..31, or kAnnexII
    char paragraph = 0;  // 'a'..'h', or 0
    int section = 0;     // of Annex II: 2 the trawlers' signals, 3 the purse seiners'; or 0
    friend constexpr bool operator==(RuleReference, RuleReference) = default;
};

inline constexpr int kAnnexII = 2000;  // Annex II: additional signals of fishing vessels

// A figure cites at most this many references (a restricting towing operation
// seen abeam: Rules 27(c), 24(a), 24(d) and 24(e)).
inline constexpr int kMostRuleReferences = 4;

// The references of figure `figure` (1..166), the principal one first; empty
// for any other number.
std::span<const RuleReference> FigureRuleReferences(int figure);

// "Rule 24(a)", "Rule 28", "Annex II", "Annex II, section 2"; in Russian
// "Правило 24(a)", "Правило 28", "Приложение II", "Приложение II, пункт 2"
// (each language's official text calls a section of an annex so).
QString RuleReferenceText(RuleReference reference, Language language);

// The heading of rule `rule` (23..31, or kAnnexII) as the regulations give
// it: "Towing and pushing", "Буксировка и толкание"; empty for other numbers.
QString RuleTitle(int rule, Language language);

// All references of `figure` in `language`, joined by "; ".
QString FigureRuleLine(int figure, Language language);

}  // namespace lumora
