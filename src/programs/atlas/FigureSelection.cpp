// Reading and writing the list of figures that an atlas prints.
#include "atlas/FigureSelection.h"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "content/FigureNumber.h"
#include "content/Figures.h"

namespace lumora {

namespace {

// An item's figure number by the trainer's own rule (ParseFigureNumber), or
// nothing with the reason in `error`.
std::optional<int> FigureNumber(const QString& text, QString& error) {
    const std::optional<int> number = ParseFigureNumber(text);
    if (number) {
        return number;
    }
    // ParseFigureNumber refused the text, and the rest only chooses the message: an item of digits
    // alone, such as "200", is a number with no figure, while anything else, such as "3a" or an
    // empty end, is not a number at all.
    const QString item = text.trimmed();
    const bool digits = !item.isEmpty() &&
                        std::all_of(item.begin(), item.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digits) {
        error = QStringLiteral("there is no figure %1 (the figures are numbered %2 to %3)")
                    .arg(item)
                    .arg(kFirstFigure)
                    .arg(kLastFigure);
    } else {
        error = QStringLiteral("'%1' is not a figure number").arg(item);
    }
    return std::nullopt;
}

}  // namespace

FigureSelection ParseFigureSelection(const QString& text) {
    FigureSelection selection;
    // Indexed by figure number from 0 to kLastFigure. A figure already taken is skipped, so its
    // first mention fixes its place: "3-5,4" gives 3, 4, 5, and the second 4 is dropped.
    std::vector<bool> taken(kLastFigure + 1, false);
    auto take = [&](int figure) {
        if (!taken[figure]) {
            taken[figure] = true;
            selection.figures.push_back(figure);
        }
    };
    // Clears the figures gathered so far, so a refused text never comes back with a partial list
    // beside its error.
    auto refuse = [&](const QString& why) {
        selection.figures.clear();
        selection.error = why;
        return selection;
    };
    if (text.trimmed().isEmpty()) {
        return refuse(QStringLiteral("no figures given"));
    }
    for (const QString& raw_item : text.split(QLatin1Char(','))) {
        const QString item = raw_item.trimmed();
        // An empty item, as in "1,,5" or "1,", is refused rather than skipped.
        if (item.isEmpty()) {
            return refuse(QStringLiteral("an empty item in '%1'").arg(text));
        }
        QString why;
        // An item with one dash is a range and two or more dashes are refused. A leading dash, as
        // in "-5", makes an empty first end, which FigureNumber refuses.
        const QStringList ends = item.split(QLatin1Char('-'));
        if (ends.size() == 1) {
            const std::optional<int> figure = FigureNumber(item, why);
            if (!figure) {
                return refuse(why);
            }
            take(*figure);
        } else if (ends.size() == 2) {
            const std::optional<int> first = FigureNumber(ends[0], why);
            // The second end is read only when the first was accepted, so `why` holds the reason
            // from the end that failed.
            const std::optional<int> last = first ? FigureNumber(ends[1], why) : std::nullopt;
            if (!first || !last) {
                return refuse(QStringLiteral("in the range '%1', %2").arg(item, why));
            }
            if (*first > *last) {
                return refuse(QStringLiteral("the range '%1' runs backwards").arg(item));
            }
            for (int figure = *first; figure <= *last; ++figure) {
                take(figure);
            }
        } else {
            return refuse(QStringLiteral("'%1' is not a figure number or a range such as 1-20").arg(item));
        }
    }
    return selection;
}

QString DescribeFigureSelection(const std::vector<int>& figures) {
    QStringList parts;
    // Joins runs of consecutive ascending numbers without sorting, so order matters: {3, 1, 2}
    // gives "3" and then "1–2", because 1 does not follow 3. An empty list gives an empty string.
    for (size_t i = 0; i < figures.size();) {
        size_t end = i;
        while (end + 1 < figures.size() && figures[end + 1] == figures[end] + 1) {
            ++end;
        }
        if (end == i) {
            parts << QString::number(figures[i]);
        } else {
            parts << QStringLiteral("%1\u2013%2").arg(figures[i]).arg(figures[end]);
        }
        i = end + 1;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace lumora
