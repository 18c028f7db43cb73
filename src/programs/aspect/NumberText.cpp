// The number readers of lumora-aspect's command line.
#include "aspectcli/NumberText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <limits>

namespace lumora {

namespace {

// Longer texts are refused before they are read: no number of the command
// line needs more characters.
constexpr qsizetype kLongestNumber = 40;

}  // namespace

std::optional<double> ReadDecimal(QStringView text) {
    static const QRegularExpression kDecimal(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)"));
    const QString trimmed = text.trimmed().toString();
    if (trimmed.size() > kLongestNumber || !kDecimal.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> ReadWhole(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > kLongestNumber) {
        return std::nullopt;
    }
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
        if (value > (kMost - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace lumora
