// The number readers of lumora-aspect's command line: every number the user
// types passes through one of these, and anything that is not a plain number
// of the right form is refused (no exponents, "nan", "inf", commas, signs on
// whole numbers, other digits than ASCII).
#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace lumora {

// A plain decimal number ("45", "-2.5", ".5", leading and trailing blanks
// allowed); nothing for anything else (exponents, "nan", "inf", commas).
std::optional<double> ReadDecimal(QStringView text);

// A whole number from 0 to 18446744073709551615 (2^64 - 1) in ASCII digits,
// leading and trailing blanks allowed; nothing for anything else (a sign, a
// fraction, a number that does not fit).
std::optional<std::uint64_t> ReadWhole(QStringView text);

}  // namespace lumora
