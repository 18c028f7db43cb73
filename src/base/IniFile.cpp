// Reading and writing one key of the settings file. The file is
// handled as bytes, so that a write changes the one line it must and leaves
// every other byte (comments, blank lines, line ends, text in other encodings)
// exactly as it was.
#include "base/IniFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringView>
#include <algorithm>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora {
namespace ini {

namespace {

// One line of the file: its text is data[start, end), its line end (LF, CR LF,
// CR, or nothing on a last line) is data[end, next).
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

enum class LineKind { kOther, kSection, kKey };

// What a line holds: a section header with its name, a key with its name and
// value (both without the blanks around them), or anything else (blank,
// comment, junk).
struct ParsedLine {
    LineKind kind = LineKind::kOther;
    std::string_view name;
    std::string_view value;
};

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

QString TrimName(const QString& name) {
    qsizetype first = 0;
    qsizetype last = name.size();
    const auto blank = [](QChar c) { return c.unicode() < 0x80 && IsBlank(char(c.unicode())); };
    while (first < last && blank(name[first])) {
        ++first;
    }
    while (last > first && blank(name[last - 1])) {
        --last;
    }
    return name.mid(first, last - first);
}

std::vector<Line> SplitLines(const QByteArray& data) {
    std::vector<Line> lines;
    const qsizetype size = data.size();
    qsizetype pos = data.startsWith(QByteArray::fromRawData(kUtf8Bom.data(), kUtf8Bom.size()))
                        ? qsizetype(kUtf8Bom.size())
                        : 0;
    while (pos < size) {
        Line line;
        line.start = pos;
        while (pos < size && data[pos] != '\n' && data[pos] != '\r') {
            ++pos;
        }
        line.end = pos;
        if (pos < size) {
            pos += (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n') ? 2 : 1;
        }
        line.next = pos;
        lines.push_back(line);
    }
    return lines;
}

std::string_view LineText(const QByteArray& data, qsizetype start, qsizetype end) {
    return std::string_view(data.constData() + start, size_t(end - start));
}

ParsedLine Parse(std::string_view text) {
    ParsedLine parsed;
    text = Trim(text);
    if (text.empty() || text.front() == ';' || text.front() == '#') {
        return parsed;
    }
    if (text.front() == '[') {
        const size_t close = text.find(']');
        if (close != std::string_view::npos) {
            parsed.kind = LineKind::kSection;
            parsed.name = Trim(text.substr(1, close - 1));
        }
        return parsed;
    }
    const size_t equals = text.find('=');
    if (equals != std::string_view::npos && equals > 0) {
        parsed.kind = LineKind::kKey;
        parsed.name = Trim(text.substr(0, equals));
        parsed.value = Trim(text.substr(equals + 1));
    }
    return parsed;
}

bool NameMatches(std::string_view stored, const QString& wanted) {
    return QString::fromUtf8(stored.data(), qsizetype(stored.size())).compare(wanted, Qt::CaseInsensitive) ==
           0;
}

bool ValidSectionName(const QString& name) {
    if (name.isEmpty()) {
        return false;
    }
    for (const QChar c : name) {
        if (c == u']' || c == u'\r' || c == u'\n' || c == QChar(0)) {
            return false;
        }
    }
    return true;
}

bool ValidKeyName(const QString& name) {
    if (name.isEmpty() || name.front() == u'[' || name.front() == u';' || name.front() == u'#') {
        return false;
    }
    for (const QChar c : name) {
        if (c == u'=' || c == u'\r' || c == u'\n' || c == QChar(0)) {
            return false;
        }
    }
    return true;
}

// Where a key is, or where it would go, in the parsed file.
struct Location {
    int key_line = -1;      // the first matching key line
    int section_line = -1;  // the header of the first matching section
    int insert_after = -1;  // the last key line of that section, or its header
};

Location Locate(const QByteArray& data, const std::vector<Line>& lines, const QString& section,
                const QString& key) {
    Location location;
    bool in_matching_section = false;
    bool in_first_matching_section = false;
    for (int i = 0; i < int(lines.size()); ++i) {
        const ParsedLine parsed = Parse(LineText(data, lines[i].start, lines[i].end));
        if (parsed.kind == LineKind::kSection) {
            in_matching_section = NameMatches(parsed.name, section);
            in_first_matching_section = in_matching_section && location.section_line < 0;
            if (in_first_matching_section) {
                location.section_line = i;
                location.insert_after = i;
            }
        } else if (parsed.kind == LineKind::kKey && in_matching_section) {
            if (NameMatches(parsed.name, key)) {
                location.key_line = i;
                return location;
            }
            if (in_first_matching_section) {
                location.insert_after = i;
            }
        }
    }
    return location;
}

enum class LoadResult { kLoaded, kMissing, kFailed };

// Reads the whole file into `data`, refusing anything that is not a regular
// file or is larger than kMaxFileSize.
LoadResult Load(const QString& file, QByteArray& data) {
    data.clear();
    const QFileInfo info(file);
    if (!info.exists()) {
        return LoadResult::kMissing;
    }
    if (!info.isFile() || info.size() > kMaxFileSize) {
        return LoadResult::kFailed;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return LoadResult::kFailed;
    }
    // The size it has now, plus one byte to notice a file that grew meanwhile.
    data = in.read(std::min<qint64>(in.size(), kMaxFileSize) + 1);
    if (in.error() != QFileDevice::NoError || data.size() > kMaxFileSize) {
        data.clear();
        return LoadResult::kFailed;
    }
    return LoadResult::kLoaded;
}

// The line end to use for new lines: that of `line` if it has one, otherwise the
// first one in the file, otherwise LF.
QByteArray LineEnd(const QByteArray& data, const std::vector<Line>& lines, int line) {
    if (line >= 0 && lines[line].next > lines[line].end) {
        return data.mid(lines[line].end, lines[line].next - lines[line].end);
    }
    for (const Line& each : lines) {
        if (each.next > each.end) {
            return data.mid(each.end, each.next - each.end);
        }
    }
    return QByteArrayLiteral("\n");
}

QString FirstCharacters(const QString& text, int count) {
    qsizetype units = 0;
    for (int taken = 0; taken < count && units < text.size(); ++taken) {
        const bool pair =
            text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

QString ReadValue(const QString& file, const QString& section, const QString& key,
                  const QString& default_value) {
    const QString wanted_section = TrimName(section);
    const QString wanted_key = TrimName(key);
    if (file.isEmpty() || !ValidSectionName(wanted_section) || !ValidKeyName(wanted_key)) {
        return default_value;
    }
    QByteArray data;
    if (Load(file, data) != LoadResult::kLoaded) {
        return default_value;
    }
    const std::vector<Line> lines = SplitLines(data);
    const Location location = Locate(data, lines, wanted_section, wanted_key);
    if (location.key_line < 0) {
        return default_value;
    }
    const Line& line = lines[location.key_line];
    const std::string_view value = Parse(LineText(data, line.start, line.end)).value;
    return FirstCharacters(QString::fromUtf8(value.data(), qsizetype(value.size())), kMaxValueLength);
}

// `data` with `value` stored under `key` in `section`, as WriteIni describes;
// nothing when a name could not be stored as given.
std::optional<QByteArray> Edit(const QByteArray& data, const QString& section, const QString& key,
                               const QString& value) {
    const QString wanted_section = TrimName(section);
    const QString wanted_key = TrimName(key);
    if (!ValidSectionName(wanted_section) || !ValidKeyName(wanted_key)) {
        return std::nullopt;
    }
    QString one_line = value;
    one_line.replace(u'\r', u' ').replace(u'\n', u' ');

    const std::vector<Line> lines = SplitLines(data);
    const Location location = Locate(data, lines, wanted_section, wanted_key);
    QByteArray result;
    if (location.key_line >= 0) {
        // Rewrite the line as key=value, keeping the key as the file spells it.
        const Line& line = lines[location.key_line];
        const std::string_view stored_key = Parse(LineText(data, line.start, line.end)).name;
        result = data.left(line.start);
        result.append(stored_key.data(), qsizetype(stored_key.size()));
        result.append('=').append(one_line.toUtf8());
        result.append(data.mid(line.end));
    } else if (location.section_line >= 0) {
        // Add the key after the last key of the section.
        const Line& after = lines[location.insert_after];
        const QByteArray eol = LineEnd(data, lines, location.insert_after);
        const QByteArray entry = wanted_key.toUtf8() + '=' + one_line.toUtf8();
        if (after.next > after.end) {
            result = data.left(after.next) + entry + eol + data.mid(after.next);
        } else {
            result = data + eol + entry + eol;  // the section ends the file without a line end
        }
    } else {
        // Append the section, on a line of its own.
        const QByteArray eol = LineEnd(data, lines, -1);
        result = data;
        if (!lines.empty() && lines.back().next == lines.back().end) {
            result += eol;
        }
        result += '[' + wanted_section.toUtf8() + ']' + eol;
        result += wanted_key.toUtf8() + '=' + one_line.toUtf8() + eol;
    }
    return result;
}

bool WriteValues(const QString& file, const QString& section, std::span<const Entry> entries) {
    if (file.isEmpty()) {
        return false;
    }
    QByteArray data;
    const LoadResult loaded = Load(file, data);
    if (loaded == LoadResult::kFailed) {
        return false;
    }
    // Every name is checked before anything is written: all or nothing.
    for (const Entry& entry : entries) {
        std::optional<QByteArray> edited = Edit(data, section, entry.key, entry.value);
        if (!edited) {
            return false;
        }
        data = std::move(*edited);
    }
    if (loaded == LoadResult::kMissing && !QDir().mkpath(QFileInfo(file).absolutePath())) {
        return false;
    }

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (out.write(data) != data.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace

QString ReadIni(const QString& file, const QString& section, const QString& key,
                const QString& default_value) {
    try {
        return ReadValue(file, section, key, default_value);
    } catch (const std::bad_alloc&) {
        return default_value;
    }
}

bool WriteIni(const QString& file, const QString& section, const QString& key, const QString& value) {
    const Entry entry{key, value};
    return WriteIni(file, section, std::span<const Entry>(&entry, 1));
}

bool WriteIni(const QString& file, const QString& section, std::span<const Entry> entries) {
    try {
        return WriteValues(file, section, entries);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace ini
}  // namespace lumora
