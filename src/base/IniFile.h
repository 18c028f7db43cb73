// The reader and writer of the settings file, a profile (INI) file of
// named sections in square brackets followed by "key=value" lines, kept in
// UTF-8. Plain functions; nothing stays open between calls.
#pragma once

#include <QString>
#include <span>

namespace lumora {
namespace ini {

// Longest value that a read gives back; the rest of a longer value is cut off.
inline constexpr int kMaxValueLength = 254;
// Files larger than this are not parsed: a read gives the default and a write
// fails, leaving the file alone.
inline constexpr qint64 kMaxFileSize = 1024 * 1024;

// The value of `key` in `section` of `file`, blanks around it trimmed and cut to
// its first kMaxValueLength characters. `default_value` when the file, the
// section or the key is missing (or the file cannot be read or is too large);
// a key that is present with an empty value gives an empty text. Section and key
// names compare without regard to case; the first matching key wins, searching
// every section of that name in file order. Reading never creates anything.
QString ReadIni(const QString& file, const QString& section, const QString& key,
                const QString& default_value);

// Stores `value` (every CR and LF turned into one blank) under `key` in
// `section` of `file`. The first matching key line is rewritten as key=value,
// keeping the stored spelling of the key; a missing key is added after the last
// key of the section, a missing section is appended at the end of the file. All
// other bytes of the file stay as they were. The containing folder is created
// when missing, and the file is replaced atomically, so a failed write leaves the
// old file whole. Returns false on any failure, including names that could not
// be stored as given: an empty name, a section name holding "]", a key name
// holding "=" or beginning with "[", ";" or "#", or either holding a line break.
// Blanks around either name are ignored, in reads and in writes.
bool WriteIni(const QString& file, const QString& section, const QString& key, const QString& value);

// One key and its value, for the write of several at once.
struct Entry {
    QString key;
    QString value;
};

// Stores every entry under its key in `section` of `file`, in order, in one
// write: the file holds afterwards the same bytes as after one WriteIni per
// entry, and is replaced once. All or nothing: a name that could not be
// stored fails the whole write and leaves the file as it was.
bool WriteIni(const QString& file, const QString& section, std::span<const Entry> entries);

}  // namespace ini
}  // namespace lumora
