// The number that a stored setting stands for, read digit by digit so that
// rounding is exact and no text can overflow.
#include "base/SettingValue.h"

namespace lumora {

namespace {

constexpr int kLargest = 255;

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

std::optional<int> SettingNumber(const QString& text) {
    const QString number = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < number.size() && (number[pos] == u'+' || number[pos] == u'-')) {
        negative = number[pos] == u'-';
        ++pos;
    }

    // Whole part; once it passes kLargest it can only grow, so stop counting.
    int whole = 0;
    bool too_large = false;
    qsizetype digits = 0;
    for (; pos < number.size() && IsDigit(number[pos]); ++pos, ++digits) {
        if (!too_large) {
            whole = whole * 10 + (number[pos].unicode() - u'0');
            too_large = whole > kLargest;
        }
    }

    // Fraction: only its first digit and whether any later digit is not 0 matter.
    int first_fraction_digit = 0;
    bool rest_nonzero = false;
    if (pos < number.size() && number[pos] == u'.') {
        ++pos;
        for (qsizetype place = 0; pos < number.size() && IsDigit(number[pos]); ++pos, ++place, ++digits) {
            const int digit = number[pos].unicode() - u'0';
            if (place == 0) {
                first_fraction_digit = digit;
            } else if (digit != 0) {
                rest_nonzero = true;
            }
        }
    }
    if (digits == 0 || pos != number.size() || too_large) {
        return std::nullopt;
    }

    // Round the magnitude, a half to the even one.
    const bool half = first_fraction_digit == 5 && !rest_nonzero;
    if (first_fraction_digit > 5 || (first_fraction_digit == 5 && rest_nonzero) || (half && whole % 2 == 1)) {
        ++whole;
    }
    if (whole > kLargest || (negative && whole != 0)) {
        return std::nullopt;
    }
    return whole;
}

}  // namespace lumora
