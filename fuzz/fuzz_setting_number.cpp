// Fuzz target for SettingNumber, which turns the stored "language" and "soun"
// texts into numbers at start-up. The input is taken both as UTF-8 (what the
// settings reader gives) and as raw UTF-16 (any QChar, unpaired surrogates
// included). A result must lie from 0 to 255, must come only from a text that
// is a plain decimal number, and must be that number rounded; a plain decimal
// number that rounds into 0..255 must give a result.
#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "base/SettingValue.h"

namespace lumora {
namespace {

[[noreturn]] void Fail(const char* what, const QString& text, std::optional<int> result) {
    std::fprintf(stderr, "fuzz_setting_number: %s\ntext (UTF-16 units):", what);
    for (const QChar c : text) {
        std::fprintf(stderr, " %04x", unsigned(c.unicode()));
    }
    std::fprintf(stderr, "\nresult: %s\n", result ? std::to_string(*result).c_str() : "none");
    std::abort();
}

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A plain decimal number: optional sign, ASCII digits with at most one ".",
// at least one digit, nothing else. On success `ascii` holds it as Latin-1 and
// `exact_half` tells whether its fraction is exactly one half ("5", "50", ...).
bool PlainDecimal(const QString& text, std::string& ascii, bool& exact_half) {
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        ++pos;
    }
    qsizetype digits = 0;
    qsizetype point = -1;
    for (; pos < text.size(); ++pos) {
        if (IsAsciiDigit(text[pos])) {
            ++digits;
        } else if (text[pos] == u'.' && point < 0) {
            point = pos;
        } else {
            return false;
        }
    }
    if (digits == 0) {
        return false;
    }
    ascii = text.toLatin1().toStdString();
    exact_half = false;
    if (point >= 0 && point + 1 < text.size() && text[point + 1] == u'5') {
        exact_half = true;
        for (qsizetype i = point + 2; i < text.size(); ++i) {
            exact_half = exact_half && text[i] == u'0';
        }
    }
    return true;
}

void Check(const QString& text) {
    const std::optional<int> result = SettingNumber(text);
    if (result && (*result < 0 || *result > 255)) {
        Fail("result outside 0..255", text, result);
    }

    std::string ascii;
    bool exact_half = false;
    if (!PlainDecimal(text.trimmed(), ascii, exact_half)) {
        if (result) {
            Fail("a result for a text that is not a plain decimal number", text, result);
        }
        return;
    }

    // The value as a double is close enough to judge every case but exact
    // halves, which are checked on the digits themselves.
    const double value = std::strtod(ascii.c_str(), nullptr);
    constexpr double kSlack = 1e-9;
    if (result) {
        if (std::fabs(*result - value) > 0.5 + kSlack) {
            Fail("the result is not the number rounded", text, result);
        }
        if (exact_half) {
            const double whole = std::trunc(std::fabs(value));
            const double even = std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
            if (*result != int(value < 0 ? -even : even)) {
                Fail("a half is not rounded to the even number", text, result);
            }
        }
    } else if (value > -0.5 + kSlack && value < 255.5 - kSlack) {
        Fail("no result for a number that rounds into 0..255", text, result);
    } else if (exact_half && value == -0.5) {
        Fail("no result for minus one half, which rounds to 0", text, result);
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
