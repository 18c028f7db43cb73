// The number that a stored setting ("language", "soun") stands for.
#pragma once

#include <QString>
#include <optional>

namespace lumora {

// The text taken as a decimal number and rounded to the nearest whole number, a
// half to the even one (0.5 gives 0, 1.5 and 2.5 give 2), when the result lies
// from 0 to 255; std::nullopt otherwise. Rounding is exact on the decimal
// digits, so "0.50000000000000000001" gives 1.
//
// Accepted: white space around the number, an optional sign, digits with an
// optional "." and fraction (".5" and "5." included), leading zeros of any
// length. A negative number that rounds to 0 ("-0.4", "-0.5") gives 0.
// Rejected: an empty text, words, exponents ("1e2"), hexadecimal, group
// separators, a comma for the decimal point, digits other than ASCII 0-9,
// "nan", "inf", control characters, and anything outside 0..255 once rounded.
std::optional<int> SettingNumber(const QString& text);

}  // namespace lumora
