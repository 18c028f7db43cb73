// Text that the tables keep as UTF-8 (a std::string_view: names, ids, rules)
// as a QString.
#pragma once

#include <QString>
#include <string_view>

namespace lumora {

inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace lumora
