// Fuzz target for the number readers of lumora-aspect's command line:
// ReadDecimal (aspects, lengths, breadths, ranges, eye heights) and ReadWhole
// (the seed and the number of questions). The input is taken both as UTF-8 (what
// the command line gives) and as raw UTF-16 (any QChar, unpaired surrogates
// included). ReadDecimal must answer only for a plain decimal number of at most
// 40 characters (optional sign, ASCII digits, at most one point, a digit
// somewhere) and then with its value; ReadWhole only for ASCII digits, at most
// 40 of them, whose value fits in 64 bits, and then with that value, and for
// every such text.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "aspectcli/NumberText.h"

namespace lumora {
namespace {

constexpr qsizetype kLongest = 40;

[[noreturn]] void Fail(const char* what, const QString& text) {
    std::fprintf(stderr, "fuzz_aspect_numbers: %s\ntext (UTF-16 units):", what);
    for (const QChar c : text) {
        std::fprintf(stderr, " %04x", unsigned(c.unicode()));
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

bool AsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Optional sign, ASCII digits with at most one ".", at least one digit.
bool PlainDecimal(const QString& text) {
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        ++pos;
    }
    bool digit = false;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        if (AsciiDigit(text[pos])) {
            digit = true;
        } else if (text[pos] == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

void CheckDecimal(const QString& text) {
    const std::optional<double> result = ReadDecimal(text);
    const QString trimmed = text.trimmed();
    const bool plain = trimmed.size() <= kLongest && PlainDecimal(trimmed);
    if (result.has_value() != plain) {
        Fail(plain ? "no value for a plain decimal number" : "a value for a text that is not one", text);
    }
    if (result) {
        const double expected = std::strtod(trimmed.toLatin1().constData(), nullptr);
        if (!std::isfinite(*result) ||
            std::abs(*result - expected) > 1e-12 * std::max(1.0, std::abs(expected))) {
            Fail("the value is not the number's", text);
        }
    }
}

void CheckWhole(const QString& text) {
    const std::optional<std::uint64_t> result = ReadWhole(text);
    const QString trimmed = text.trimmed();
    bool digits = !trimmed.isEmpty() && trimmed.size() <= kLongest;
    for (const QChar c : trimmed) {
        digits = digits && AsciiDigit(c);
    }
    if (!digits) {
        if (result) {
            Fail("a value for a text that is not ASCII digits", text);
        }
        return;
    }
    // The digits without leading zeros fit when they are fewer than 20, or
    // 20 that are at most 2^64 - 1.
    std::string significant = trimmed.toStdString();
    significant.erase(0, std::min(significant.find_first_not_of('0'), significant.size() - 1));
    const std::string most = "18446744073709551615";
    const bool fits =
        significant.size() < most.size() || (significant.size() == most.size() && significant <= most);
    if (result.has_value() != fits) {
        Fail(fits ? "no value for a whole number that fits" : "a value for a number that does not fit", text);
    }
    if (result && std::to_string(*result) != significant) {
        Fail("the value is not the number's", text);
    }
}

}  // namespace
}  // namespace lumora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, (size / 2) * 2);
    for (const QString& text : {utf8, units}) {
        lumora::CheckDecimal(text);
        lumora::CheckWhole(text);
    }
    return 0;
}
