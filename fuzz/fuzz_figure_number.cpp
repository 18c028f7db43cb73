// Fuzz target for ParseFigureNumber, the jump box's number parser. The input is
// taken both as UTF-8 and as raw UTF-16 (any QChar). Only whole numbers from 1
// to 166 may ever be accepted: an accepted text, without the blanks around it
// and an optional leading plus sign, must be ASCII digits whose value is the
// result. A text of ASCII digits alone whose value lies in 1..166 must be
// accepted.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "content/FigureNumber.h"

namespace lumora {
namespace {

constexpr int kFirst = 1;
constexpr int kLast = 166;

[[noreturn]] void Fail(const char* what, const QString& text, std::optional<int> result) {
    std::fprintf(stderr, "fuzz_figure_number: %s\ntext (UTF-16 units):", what);
    for (const QChar c : text) {
        std::fprintf(stderr, " %04x", unsigned(c.unicode()));
    }
    std::fprintf(stderr, "\nresult: %s\n", result ? std::to_string(*result).c_str() : "none");
    std::abort();
}

// The value of a text of ASCII digits alone, capped above kLast; -1 when the
// text is empty or holds anything else.
int DigitsValue(const QString& digits) {
    if (digits.isEmpty()) {
        return -1;
    }
    int value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return -1;
        }
        value = std::min(value * 10 + (c.unicode() - u'0'), kLast + 1);
    }
    return value;
}

void Check(const QString& text) {
    const std::optional<int> result = ParseFigureNumber(text);
    if (result) {
        if (*result < kFirst || *result > kLast) {
            Fail("accepted a figure number outside 1..166", text, result);
        }
        QString digits = text.trimmed();
        if (digits.startsWith(u'+')) {
            digits.remove(0, 1);
        }
        if (DigitsValue(digits) != *result) {
            Fail("accepted a text that is not that whole number", text, result);
        }
    } else {
        const int value = DigitsValue(text);
        if (value >= kFirst && value <= kLast) {
            Fail("rejected a whole number in 1..166", text, result);
        }
    }
}

}  // namespace
}  // namespace lumora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lumora::Check(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, (size / 2) * 2);
    lumora::Check(units);
    return 0;
}
