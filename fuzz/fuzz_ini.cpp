// Fuzz target for the settings file reader and writer: the input is the whole
// content of a settings file. Reads must not crash, must give at most
// kMaxValueLength characters and must leave the file alone; a write of one key
// must succeed, read back as written, leave the other keys reading as before
// and keep every byte of the file outside the one line it changes or adds.
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/IniFile.h"

namespace lumora {
namespace {

QString g_dir;
QString g_file;

[[noreturn]] void Fail(const char* what, const QByteArray& before, const QByteArray& after) {
    std::fprintf(stderr,
                 "fuzz_ini: %s\n--- file before (%lld bytes):\n%s\n--- file after (%lld bytes):\n%s\n", what,
                 static_cast<long long>(before.size()), before.toPercentEncoding(" =[];#\n").constData(),
                 static_cast<long long>(after.size()), after.toPercentEncoding(" =[];#\n").constData());
    std::abort();
}

void Put(const QByteArray& bytes) {
    QFile out(g_file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz_ini: cannot write %s\n", qPrintable(g_file));
        std::abort();
    }
}

QByteArray Get() {
    QFile in(g_file);
    if (!in.open(QIODevice::ReadOnly)) {
        return QByteArrayLiteral("<missing>");
    }
    return in.readAll();
}

// The lines of a file without their line ends (LF, CR LF or CR), split here
// independently of the module's own reader.
std::vector<QByteArray> Lines(const QByteArray& data) {
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    qsizetype pos = 0;
    while (pos < data.size()) {
        const char c = data[pos];
        if (c == '\n' || c == '\r') {
            lines.push_back(data.mid(start, pos - start));
            pos += (c == '\r' && pos + 1 < data.size() && data[pos + 1] == '\n') ? 2 : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    if (start < data.size()) {
        lines.push_back(data.mid(start));
    }
    return lines;
}

// True when `after` holds every line of `before` in the same order except at
// most one (the rewritten key line), with at most two lines added (a section
// header and the key).
bool OtherLinesKept(const QByteArray& before, const QByteArray& after) {
    const std::vector<QByteArray> old_lines = Lines(before);
    const std::vector<QByteArray> new_lines = Lines(after);
    size_t head = 0;
    while (head < old_lines.size() && head < new_lines.size() && old_lines[head] == new_lines[head]) {
        ++head;
    }
    size_t tail = 0;
    while (tail < old_lines.size() - head && tail < new_lines.size() - head &&
           old_lines[old_lines.size() - 1 - tail] == new_lines[new_lines.size() - 1 - tail]) {
        ++tail;
    }
    const size_t old_changed = old_lines.size() - head - tail;
    const size_t new_changed = new_lines.size() - head - tail;
    return old_changed <= 1 && new_changed <= 2;
}

// True when every byte of `before` outside a stretch of one line is kept: the
// bytes that differ between the two files, once the common beginning and end
// are taken away, hold no line end of the old file.
bool OtherBytesKept(const QByteArray& before, const QByteArray& after) {
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const QByteArray removed = before.mid(head, before.size() - head - tail);
    return !removed.contains('\n') && !removed.contains('\r');
}

struct Probe {
    const char* section;
    const char* key;
};

// What the program reads, and a key of another section.
constexpr Probe kProbes[] = {{"setting", "language"}, {"setting", "soun"}, {"other", "key"}};

// Values written, chosen by the input's size; none has blanks around it, a line
// break or more than kMaxValueLength characters, so each must read back as is.
const char* const kValues[] = {"1", "0", "", "x=y", "[setting]", "; not a comment", "Русский язык"};

}  // namespace
}  // namespace lumora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A private folder under TMPDIR, removed at exit.
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/lumora-fuzz-ini-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("fuzz_ini: mkdtemp");
        std::abort();
    }
    lumora::g_dir = QString::fromLocal8Bit(pattern);
    lumora::g_file = lumora::g_dir + QStringLiteral("/Lumora.ini");
    std::atexit([] { QDir(lumora::g_dir).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumora;
    const QByteArray before(reinterpret_cast<const char*>(data), qsizetype(size));
    Put(before);

    const QString kDefault = QStringLiteral("<default>");
    QStringList read_before;
    for (const Probe& probe : kProbes) {
        const QString value = ini::ReadIni(g_file, probe.section, probe.key, kDefault);
        if (value.toUcs4().size() > ini::kMaxValueLength) {
            Fail("a read gave more than kMaxValueLength characters", before, before);
        }
        read_before << value;
    }
    if (Get() != before) {
        Fail("reading changed the file", before, Get());
    }

    const int which_key = int(size % 2);  // "language" or "soun"
    const QString value = QString::fromUtf8(kValues[(size / 2) % std::size(kValues)]);
    if (!ini::WriteIni(g_file, kProbes[which_key].section, kProbes[which_key].key, value)) {
        Fail("WriteIni failed on a writable file", before, Get());
    }
    const QByteArray after = Get();
    if (ini::ReadIni(g_file, kProbes[which_key].section, kProbes[which_key].key, kDefault) != value) {
        Fail("the written value does not read back", before, after);
    }
    for (int i = 0; i < int(std::size(kProbes)); ++i) {
        if (i != which_key &&
            ini::ReadIni(g_file, kProbes[i].section, kProbes[i].key, kDefault) != read_before[i]) {
            Fail("writing one key changed what another key reads", before, after);
        }
    }
    if (!OtherBytesKept(before, after)) {
        Fail("the write changed bytes outside the one line it rewrites", before, after);
    }
    if (!OtherLinesKept(before, after)) {
        Fail("the write lost or reordered lines other than the key's", before, after);
    }
    if (QDir(g_dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size() != 1) {
        Fail("the write left another file beside the settings file", before, after);
    }
    return 0;
}
