// The rule reference table: for every figure the rules of the Collision
// Regulations that require its lights or shapes, the principal one first. A
// vessel's own rule comes first and a rule it draws on second (mine clearance:
// 27(f), then the power-driven vessel's 23(a); a towing operation that
// restricts the ability to deviate: 27(c), then the towing vessel's 24(a)).
// Rule 24(d) is cited wherever a towing or pushing vessel of 50 metres or more
// shows her after masthead light (Rule 23(a)(ii)), which 24(a)(i) and 24(c)(i)
// do not require; the signals of Annex II apply through Rule 26(d).
#include "content/RuleReferences.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

#include "content/Figures.h"

namespace lumora {
namespace {

constexpr int kMostReferences = kMostRuleReferences;

constexpr RuleReference R(int rule, char paragraph = 0) {
    return {rule, paragraph, 0};
}
// Annex II section 2, the trawlers' signals; section 3, the purse seiners'.
constexpr RuleReference kAnnexTrawlers{kAnnexII, 0, 2};
constexpr RuleReference kAnnexPurseSeiners{kAnnexII, 0, 3};

// Up to kMostReferences references; the unused ones stay at rule 0.
struct Row {
    RuleReference references[kMostReferences];
};

// clang-format off
constexpr Row kRows[] = {
    // Power-driven vessel underway.
    /*   1 */ {R(23, 'a')},
    /*   2 */ {R(23, 'a')},
    /*   3 */ {R(23, 'a')},
    /*   4 */ {R(23, 'a')},
    /*   5 */ {R(23, 'a')},
    /*   6 */ {R(23, 'a')},

    // Towing astern: the masthead lights of Rule 24(a); at 50 metres or more the after masthead light
    // of 24(d); in the side views the tow's sidelight, Rule 24(e).
    /*   7 */ {R(24, 'a'), R(24, 'd')},
    /*   8 */ {R(24, 'a'), R(24, 'd'), R(24, 'e')},
    /*   9 */ {R(24, 'a'), R(24, 'd'), R(24, 'e')},
    /*  10 */ {R(24, 'a'), R(24, 'd')},
    /*  11 */ {R(24, 'a'), R(24, 'd'), R(24, 'e')},
    /*  12 */ {R(24, 'a'), R(24, 'd'), R(24, 'e')},
    /*  13 */ {R(24, 'a'), R(24, 'e')},
    /*  14 */ {R(24, 'a'), R(24, 'e')},
    /*  15 */ {R(24, 'a'), R(24, 'e')},
    /*  16 */ {R(24, 'a'), R(24, 'e')},
    /*  17 */ {R(24, 'a')},

    // Towing an inconspicuous, partly submerged vessel or object.
    /*  18 */ {R(24, 'a'), R(24, 'g')},
    /*  19 */ {R(24, 'a'), R(24, 'g')},
    /*  20 */ {R(24, 'a'), R(24, 'g')},
    /*  21 */ {R(24, 'a'), R(24, 'g')},
    /*  22 */ {R(24, 'a'), R(24, 'g')},
    /*  23 */ {R(24, 'a'), R(24, 'g')},
    /*  24 */ {R(24, 'a'), R(24, 'd'), R(24, 'g')},
    /*  25 */ {R(24, 'a'), R(24, 'd'), R(24, 'g')},
    /*  26 */ {R(24, 'a'), R(24, 'd'), R(24, 'g')},
    /*  27 */ {R(24, 'a'), R(24, 'd'), R(24, 'g')},
    /*  28 */ {R(24, 'a'), R(24, 'd'), R(24, 'g')},
    /*  29 */ {R(24, 'a'), R(24, 'd'), R(24, 'g')},

    // Towing alongside and pushing ahead; the sidelights of the vessel alongside or pushed.
    /*  30 */ {R(24, 'c'), R(24, 'd'), R(24, 'f')},
    /*  31 */ {R(24, 'c'), R(24, 'f')},
    /*  32 */ {R(24, 'c'), R(24, 'd'), R(24, 'f')},
    /*  33 */ {R(24, 'c'), R(24, 'f')},
    /*  34 */ {R(24, 'c'), R(24, 'd'), R(24, 'f')},
    /*  35 */ {R(24, 'c'), R(24, 'd'), R(24, 'f')},
    /*  36 */ {R(24, 'c'), R(24, 'f')},
    /*  37 */ {R(24, 'c'), R(24, 'f')},
    /*  38 */ {R(24, 'c'), R(24, 'd'), R(24, 'f')},
    /*  39 */ {R(24, 'c'), R(24, 'd'), R(24, 'f')},
    /*  40 */ {R(24, 'c'), R(24, 'f')},
    /*  41 */ {R(24, 'c'), R(24, 'f')},

    // A towing operation that severely restricts the ability to deviate from the course: Rule 27(c),
    // in addition to the towing vessel's lights of 24(a); in the side views the tow's sidelight.
    /*  42 */ {R(27, 'c'), R(24, 'a'), R(24, 'd')},
    /*  43 */ {R(27, 'c'), R(24, 'a'), R(24, 'd')},
    /*  44 */ {R(27, 'c'), R(24, 'a'), R(24, 'e')},
    /*  45 */ {R(27, 'c'), R(24, 'a'), R(24, 'e')},
    /*  46 */ {R(27, 'c'), R(24, 'a'), R(24, 'e')},
    /*  47 */ {R(27, 'c'), R(24, 'a'), R(24, 'e')},
    /*  48 */ {R(27, 'c'), R(24, 'a'), R(24, 'd'), R(24, 'e')},
    /*  49 */ {R(27, 'c'), R(24, 'a'), R(24, 'd'), R(24, 'e')},
    /*  50 */ {R(27, 'c'), R(24, 'a'), R(24, 'd'), R(24, 'e')},
    /*  51 */ {R(27, 'c'), R(24, 'a'), R(24, 'd'), R(24, 'e')},

    // Sailing vessel: sidelights and sternlight, the optional red over green; a vessel under oars
    // may show the same.
    /*  52 */ {R(25, 'a'), R(25, 'c'), R(25, 'd')},
    /*  53 */ {R(25, 'a'), R(25, 'c'), R(25, 'd')},
    /*  54 */ {R(25, 'a'), R(25, 'c'), R(25, 'd')},
    /*  55 */ {R(25, 'a'), R(25, 'c'), R(25, 'd')},

    // Trawling; shooting, hauling and a net fast are the signals of Annex II section 2, which apply
    // through Rule 26(d).
    /*  56 */ {R(26, 'b')},
    /*  57 */ {R(26, 'b')},
    /*  58 */ {R(26, 'b')},
    /*  59 */ {R(26, 'b')},
    /*  60 */ {R(26, 'b')},
    /*  61 */ {R(26, 'b')},
    /*  62 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  63 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  64 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  65 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  66 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  67 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  68 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  69 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  70 */ {R(26, 'b')},
    /*  71 */ {R(26, 'b')},
    /*  72 */ {R(26, 'b')},
    /*  73 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  74 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  75 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  76 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  77 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  78 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  79 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},
    /*  80 */ {R(26, 'b'), R(26, 'd'), kAnnexTrawlers},

    // Fishing other than trawling.
    /*  81 */ {R(26, 'c')},
    /*  82 */ {R(26, 'c')},
    /*  83 */ {R(26, 'c')},
    /*  84 */ {R(26, 'c')},
    /*  85 */ {R(26, 'c')},
    /*  86 */ {R(26, 'c')},
    /*  87 */ {R(26, 'c')},
    /*  88 */ {R(26, 'c')},
    /*  89 */ {R(26, 'c')},
    /*  90 */ {R(26, 'c')},

    // Not under command.
    /*  91 */ {R(27, 'a')},
    /*  92 */ {R(27, 'a')},
    /*  93 */ {R(27, 'a')},
    /*  94 */ {R(27, 'a')},
    /*  95 */ {R(27, 'a')},

    // Restricted in her ability to manoeuvre.
    /*  96 */ {R(27, 'b')},
    /*  97 */ {R(27, 'b')},
    /*  98 */ {R(27, 'b')},
    /*  99 */ {R(27, 'b')},
    /* 100 */ {R(27, 'b')},
    /* 101 */ {R(27, 'b')},

    // The restricting towing operation from astern.
    /* 102 */ {R(27, 'c'), R(24, 'a')},

    // Mine clearance, in addition to the lights of a power-driven vessel or of a vessel at anchor
    // (one all-round white light under 50 metres).
    /* 103 */ {R(27, 'f'), R(23, 'a')},
    /* 104 */ {R(27, 'f'), R(23, 'a')},
    /* 105 */ {R(27, 'f'), R(23, 'a')},
    /* 106 */ {R(27, 'f'), R(30, 'b')},
    /* 107 */ {R(27, 'f'), R(30, 'a')},
    /* 108 */ {R(27, 'f'), R(23, 'a')},
    /* 109 */ {R(27, 'f'), R(23, 'a')},
    /* 110 */ {R(27, 'f'), R(23, 'a')},
    /* 111 */ {R(27, 'f'), R(23, 'a')},

    // Pilot vessel; at anchor also the anchor lights.
    /* 112 */ {R(29, 'a')},
    /* 113 */ {R(29, 'a')},
    /* 114 */ {R(29, 'a')},
    /* 115 */ {R(29, 'a')},
    /* 116 */ {R(29, 'a')},
    /* 117 */ {R(29, 'a'), R(30, 'b')},
    /* 118 */ {R(29, 'a'), R(30, 'a')},

    // At anchor and aground.
    /* 119 */ {R(30, 'a')},
    /* 120 */ {R(30, 'd'), R(30, 'a')},
    /* 121 */ {R(30, 'd'), R(30, 'b')},

    // Constrained by her draught, in addition to the lights of a power-driven vessel.
    /* 122 */ {R(28), R(23, 'a')},
    /* 123 */ {R(28), R(23, 'a')},
    /* 124 */ {R(28), R(23, 'a')},
    /* 125 */ {R(28), R(23, 'a')},
    /* 126 */ {R(28), R(23, 'a')},
    /* 127 */ {R(28), R(23, 'a')},
    /* 128 */ {R(28), R(23, 'a')},

    // Dredging or underwater operations: the signals of Rule 27(b) and the obstruction side.
    /* 129 */ {R(27, 'd'), R(27, 'b')},
    /* 130 */ {R(27, 'd'), R(27, 'b')},
    /* 131 */ {R(27, 'd'), R(27, 'b')},
    /* 132 */ {R(27, 'd'), R(27, 'b')},
    /* 133 */ {R(27, 'd'), R(27, 'b')},
    /* 134 */ {R(27, 'd'), R(27, 'b')},
    /* 135 */ {R(27, 'd'), R(27, 'b')},

    // Purse seiner: fishing other than trawling, the yellow lights of Annex II section 3 through Rule
    // 26(d).
    /* 136 */ {R(26, 'c'), R(26, 'd'), kAnnexPurseSeiners},
    /* 137 */ {R(26, 'c'), R(26, 'd'), kAnnexPurseSeiners},
    /* 138 */ {R(26, 'c'), R(26, 'd'), kAnnexPurseSeiners},
    /* 139 */ {R(26, 'c'), R(26, 'd'), kAnnexPurseSeiners},
    /* 140 */ {R(26, 'c'), R(26, 'd'), kAnnexPurseSeiners},

    // Air-cushion vessel, in addition to the lights of Rule 23(a).
    /* 141 */ {R(23, 'b'), R(23, 'a')},
    /* 142 */ {R(23, 'b'), R(23, 'a')},
    /* 143 */ {R(23, 'b'), R(23, 'a')},
    /* 144 */ {R(23, 'b'), R(23, 'a')},
    /* 145 */ {R(23, 'b'), R(23, 'a')},
    /* 146 */ {R(23, 'b'), R(23, 'a')},
    /* 147 */ {R(23, 'b'), R(23, 'a')},

    // Wing-in-ground craft, in addition to the lights of Rule 23(a).
    /* 148 */ {R(23, 'c'), R(23, 'a')},
    /* 149 */ {R(23, 'c'), R(23, 'a')},
    /* 150 */ {R(23, 'c'), R(23, 'a')},
    /* 151 */ {R(23, 'c'), R(23, 'a')},
    /* 152 */ {R(23, 'c'), R(23, 'a')},
    /* 153 */ {R(23, 'c'), R(23, 'a')},
    /* 154 */ {R(23, 'c'), R(23, 'a')},

    // Day shapes. Two cones apex to apex are the shape of Rule 26(c) and of Rule 26(b) alike; the
    // catalogue's "engaged in fishing" is the wording of 26(c). The diamond of 159 is the towing
    // vessel's (24(a)) and the tow's (24(e)).
    /* 155 */ {R(30, 'a')},
    /* 156 */ {R(25, 'e')},
    /* 157 */ {R(26, 'c'), R(26, 'b')},
    /* 158 */ {R(26, 'c')},
    /* 159 */ {R(24, 'a'), R(24, 'e')},
    /* 160 */ {R(27, 'a')},
    /* 161 */ {R(28)},
    /* 162 */ {R(30, 'd')},
    /* 163 */ {R(27, 'f')},
    /* 164 */ {R(27, 'b')},
    /* 165 */ {R(27, 'c'), R(24, 'a')},
    /* 166 */ {R(27, 'd'), R(27, 'b')},
};
// clang-format on

static_assert(std::size(kRows) == kLastFigure, "one row per figure");

}  // namespace

std::span<const RuleReference> FigureRuleReferences(int figure) {
    if (!IsFigure(figure)) {
        return {};
    }
    const Row& row = kRows[figure - kFirstFigure];
    const auto used = std::count_if(std::begin(row.references), std::end(row.references),
                                    [](RuleReference reference) { return reference.rule != 0; });
    return std::span<const RuleReference>(row.references, static_cast<std::size_t>(used));
}

QString RuleReferenceText(RuleReference reference, Language language) {
    if (reference.rule == kAnnexII) {
        QString text = ByLanguage(language, QStringLiteral("Annex II"), QStringLiteral("Приложение II"));
        if (reference.section != 0) {
            text += ByLanguage(language, QStringLiteral(", section %1"), QStringLiteral(", пункт %1"))
                        .arg(reference.section);
        }
        return text;
    }
    QString text =
        ByLanguage(language, QStringLiteral("Rule %1"), QStringLiteral("Правило %1")).arg(reference.rule);
    if (reference.paragraph != 0) {
        text += QStringLiteral("(%1)").arg(QLatin1Char(reference.paragraph));
    }
    return text;
}

QString RuleTitle(int rule, Language language) {
    struct Title {
        int rule;
        const char16_t* english;
        const char16_t* russian;
    };
    static constexpr Title kTitles[] = {
        {23, u"Power-driven vessels underway", u"Суда с механическим двигателем на ходу"},
        {24, u"Towing and pushing", u"Буксировка и толкание"},
        {25, u"Sailing vessels underway and vessels under oars", u"Парусные суда на ходу и суда на вёслах"},
        {26, u"Fishing vessels", u"Рыболовные суда"},
        {27, u"Vessels not under command or restricted in their ability to manoeuvre",
         u"Суда, лишённые возможности управляться, или суда, ограниченные в возможности маневрировать"},
        {28, u"Vessels constrained by their draught", u"Суда, стеснённые своей осадкой"},
        {29, u"Pilot vessels", u"Лоцманские суда"},
        {30, u"Anchored vessels and vessels aground", u"Суда на якоре и суда на мели"},
        {31, u"Seaplanes", u"Гидросамолёты"},
        {kAnnexII, u"Additional signals for fishing vessels fishing in close proximity",
         u"Дополнительные сигналы для рыболовных судов, ведущих лов в непосредственной близости друг от "
         u"друга"},
    };
    static constexpr auto kTitleOf = [](const Title& title, Language language) {
        return ByLanguage(language, title.english, title.russian);
    };
    static_assert(EveryRowInEveryLanguage(kTitles,
                                          [](const Title& title, Language language) {
                                              const char16_t* text = kTitleOf(title, language);
                                              return text != nullptr && *text != u'\0';
                                          }),
                  "every rule has its title in every language");
    for (const Title& title : kTitles) {
        if (title.rule == rule) {
            return QString::fromUtf16(kTitleOf(title, language));
        }
    }
    return {};
}

QString FigureRuleLine(int figure, Language language) {
    QStringList texts;
    for (RuleReference reference : FigureRuleReferences(figure)) {
        texts << RuleReferenceText(reference, language);
    }
    return texts.join(QStringLiteral("; "));
}

}  // namespace lumora
