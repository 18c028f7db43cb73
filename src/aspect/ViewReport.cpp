// A view written out as JSON or as text.
#include "aspect/ViewReport.h"

#include <QStringList>
#include <cmath>

#include "aspect/AspectWords.h"
#include "base/Utf8.h"

namespace lumora {

namespace {

// A number for a reader: at most two decimals, with the decimal mark of
// `language`.
QString Figure(double value, Language language) {
    // Rounds to two decimals first, then lets JsonNumber drop trailing zeros and swaps the point
    // for the language's mark. For example, 12.347 gives round(1234.7)/100 = 12.35, written
    // "12.35", and 3.0 is written "3".
    return JsonNumber(std::round(value * 100.0) / 100.0).replace(QLatin1Char('.'), DecimalMark(language));
}

}  // namespace

// The rules of a kind in `language`: "Rule 23(a)" or «Правило 23(a)».
QString RulesText(const VesselKindInfo& kind, Language language) {
    // Only the word "Rule" is swapped; the references after it stay as the kind gives them.
    return Utf8(kind.rules)
        .replace(QStringLiteral("Rule"),
                 ByLanguage(language, QStringLiteral("Rule"), QStringLiteral("Правило")));
}

// The report keeps a pointer to `kind`, so `kind` must outlive it. The vessel is built before
// ViewFrom reads it, so `seen` always matches `length` and `breadth` as `kind.build` turned them
// into a vessel.
ViewReport MakeViewReport(const VesselKindInfo& kind, double length, double breadth,
                          const Observer& observer) {
    ViewReport report;
    report.kind = &kind;
    report.vessel = kind.build(length, breadth);
    report.observer = observer;
    report.seen = ViewFrom(report.vessel, observer);
    return report;
}

QString JsonNumber(double value) {
    // Rounds to three decimals. A result of zero is written from a plain 0.0, so a tiny negative
    // value such as -0.0004 comes out as "0" and not "-0".
    const double rounded = std::round(value * 1000.0) / 1000.0;
    QString text = QString::number(rounded == 0 ? 0.0 : rounded, 'f', 3);
    // The 'f' format always writes a point with three decimals, so stripping zeros stops at the
    // point and never eats integer digits: "2.500" becomes "2.5", and "10.000" becomes "10.".
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    // A number left with a bare point was whole: "10." becomes "10".
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

QString JsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    // The text is walked by UTF-16 code units, so characters outside the basic plane pass through
    // as their two surrogates unchanged.
    for (QChar c : text) {
        if (c == u'"' || c == u'\\') {
            out += QLatin1Char('\\');
            out += c;
        } else if (c.unicode() < 0x20) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString SeenLampJson(const SeenLamp& lamp) {
    // All six values go in through one multi-argument arg() call, which substitutes in a single
    // pass. A value that itself contains "%1" is therefore not filled in again.
    return QStringLiteral(R"({"role": %1, "colour": %2, "flashing": %3, "x": %4, "y": %5, "intensity": %6})")
        .arg(JsonString(Utf8(RoleName(lamp.role))), JsonString(Utf8(ColourName(lamp.colour))),
             lamp.flashing ? QStringLiteral("true") : QStringLiteral("false"), JsonNumber(lamp.x),
             JsonNumber(lamp.y), JsonNumber(lamp.intensity));
}

// Each lamp object is joined with ", " to match the spacing of the rest of the line. A view with
// no lamps gives "lights": [].
QString ViewJson(const ViewReport& report, Language language) {
    QStringList lights;
    for (const SeenLamp& lamp : report.seen) {
        lights << SeenLampJson(lamp);
    }
    const Observer& observer = report.observer;
    // The key order here is the one the header promises: kind, length, breadth, aspect, range,
    // eye, lights, seen.
    return QStringLiteral(
               R"({"kind": %1, "length": %2, "breadth": %3, "aspect": %4, "range": %5, "eye": %6, )"
               R"("lights": [%7], "seen": %8})")
               .arg(JsonString(Utf8(report.kind->id)), JsonNumber(report.vessel.length),
                    JsonNumber(report.vessel.breadth), JsonNumber(observer.aspect),
                    JsonNumber(observer.range), JsonNumber(observer.eye), lights.join(QStringLiteral(", ")),
                    JsonString(SeenWords(report.seen, language))) +
           QLatin1Char('\n');
}

// The lines are: the kind with its rules, the size, the observer, the summary of lamps, then one
// indented line per lamp, ending with a line feed.
QString ViewText(const ViewReport& report, Language language) {
    const Observer& observer = report.observer;
    QStringList lines;
    lines << QStringLiteral("%1 (%2)").arg(KindName(*report.kind, language),
                                           RulesText(*report.kind, language));
    lines << ByLanguage(language, QStringLiteral("%1 m long, %2 m in the beam"),
                        QStringLiteral("Длина %1 м, ширина %2 м"))
                 .arg(Figure(report.vessel.length, language), Figure(report.vessel.breadth, language));
    lines << ByLanguage(language,
                        QStringLiteral("Seen from %1, %2 nautical miles off, eye %3 m above the water"),
                        QStringLiteral("Наблюдатель: %1, дистанция %2 мили, глаз на высоте %3 м"))
                 .arg(AspectWords(observer.aspect, language), Figure(observer.range, language),
                      Figure(observer.eye, language));
    lines << ByLanguage(language, QStringLiteral("Seen, top to bottom: %1"),
                        QStringLiteral("Видны сверху вниз: %1"))
                 .arg(SeenWords(report.seen, language));
    // One line per lamp, in the order `seen` holds them; with no lamps only the four heading lines
    // are written.
    for (const SeenLamp& lamp : report.seen) {
        lines << ByLanguage(language, QStringLiteral("  %1: %2 m across, %3 m high, intensity %4"),
                            QStringLiteral("  %1: %2 м поперёк, %3 м высота, сила света %4"))
                     .arg(LampWords(lamp.role, lamp.colour, lamp.flashing, language),
                          Figure(lamp.x, language), Figure(lamp.y, language),
                          Figure(lamp.intensity, language));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace lumora
