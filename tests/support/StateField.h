// The value of one field of a state line ("key=value ..."), or a null string
// when the line has none.
#pragma once

#include <QString>
#include <QStringList>

namespace lumora::test {

inline QString StateField(const QString& line, const QString& key) {
    for (const QString& field : line.split(QLatin1Char(' '))) {
        if (field.startsWith(key + QLatin1Char('='))) {
            return field.mid(key.size() + 1);
        }
    }
    return {};
}

}  // namespace lumora::test
