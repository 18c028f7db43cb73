// The settings file module: reading and writing one key of a profile file on
// temporary folders, with the rest of the file kept byte for byte.
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include "TestMain.h"

#include "base/IniFile.h"
#include "base/SettingsLocation.h"

namespace test_ini {

using namespace lumora;

namespace {

// Marks a file that does not exist before the step.
const QByteArray kNoFile = QByteArrayLiteral("<no file>");

// Replaces whatever is at path with exactly these bytes. A failed QVERIFY or QCOMPARE here marks
// the running test as failed but only returns from this helper, so the caller carries on and its
// own later checks report the mismatch.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The bytes of a literal that may hold NUL bytes, without its closing NUL.
template <size_t N>
QByteArray Bytes(const char (&text)[N]) {
    // N counts the literal's closing NUL, so N - 1 keeps every byte before it, inner NULs
    // included. For example, Bytes("a\x00b") has N = 4 and gives 3 bytes, where QByteArray built
    // from a plain char pointer would stop at the first NUL and give only "a".
    return QByteArray(text, N - 1);
}

// Returns kNoFile when the file cannot be opened. Comparing Get against a row's kNoFile therefore
// checks that the file still does not exist, not only that it is unchanged.
QByteArray Get(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return kNoFile;
    }
    return file.readAll();
}

}  // namespace

// All slots share one temporary folder and reuse file names across data rows. For that reason each
// test removes or overwrites its file before use, so a previous row's bytes cannot leak in.
class TestIni : public QObject {
    Q_OBJECT

private:
    // QTemporaryDir deletes the folder and its contents when the test object is destroyed. Every
    // file made here goes through Path so that it lands inside this folder.
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // Runs once before every other slot; if the folder could not be made, every Path below would
    // point at a folder that does not exist.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void read_data();
    void read();
    void readNeverCreates();
    void readTruncatesLongValues_data();
    void readTruncatesLongValues();

    void write_data();
    void write();
    void writeSequenceFromNoFile();
    // Reuses the single-write table, so the at-once test runs once for every row of it. It fetches
    // only before, key and value, and ignores the after and read_back columns.
    void writeSeveralAtOnce_data() { write_data(); }
    void writeSeveralAtOnce();
    void writeSeveralIsAllOrNothing();
    void writeCreatesFolder();
    void badNames_data();
    void badNames();
    void writeFailsOnUnusablePaths();
    void writeFailsInReadOnlyFolder();
    void writeKeepsPermissions();
    void hugeFile();
    void longLinesAndLargeFiles();

    void defaultSettingsFile();
};

// Each row gives the file's bytes (kNoFile for no file), the section and key asked for, and the
// exact string ReadIni must return.
void TestIni::read_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString s = QStringLiteral("setting");
    const QString lang = QStringLiteral("language");
    // Every read below passes the default "dflt".
    QTest::newRow("missing file") << kNoFile << s << lang << "dflt";
    QTest::newRow("empty file") << QByteArray() << s << lang << "dflt";
    QTest::newRow("plain") << QByteArray("[setting]\nlanguage=1\nsoun=0\n") << s << lang << "1";
    QTest::newRow("second key") << QByteArray("[setting]\nlanguage=1\nsoun=0\n") << s << "soun"
                                << "0";
    QTest::newRow("missing section") << QByteArray("[other]\nlanguage=1\n") << s << lang << "dflt";
    QTest::newRow("missing key") << QByteArray("[setting]\nsoun=0\n") << s << lang << "dflt";
    QTest::newRow("key of another section")
        << QByteArray("[setting]\nsoun=0\n[other]\nlanguage=1\n") << s << lang << "dflt";
    QTest::newRow("key before any section") << QByteArray("language=1\n[setting]\n") << s << lang << "dflt";
    // A key that is present with nothing after "=" yields an empty string rather than the default,
    // so callers can tell a stored empty value from a missing key.
    QTest::newRow("empty value is not the default")
        << QByteArray("[setting]\nlanguage=\n") << s << lang << "";
    QTest::newRow("blank value is empty") << QByteArray("[setting]\nlanguage=  \t\n") << s << lang << "";
    QTest::newRow("blanks around names and value")
        << QByteArray("  [ setting ]  \n\t language \t=  1 2  \n") << s << lang << "1 2";
    QTest::newRow("names without regard to case") << QByteArray("[SeTTinG]\nLANGUAGE=1\n") << "SETTING"
                                                  << "Language"
                                                  << "1";
    // Only the first matching line counts, both for a key repeated in one section and, in the next
    // rows, for a section whose header appears twice.
    QTest::newRow("first key wins") << QByteArray("[setting]\nlanguage=1\nlanguage=0\n") << s << lang << "1";
    QTest::newRow("key in a repeated section")
        << QByteArray("[setting]\nsoun=0\n[other]\n[setting]\nlanguage=1\n") << s << lang << "1";
    QTest::newRow("first of two repeated sections")
        << QByteArray("[setting]\nlanguage=1\n[setting]\nlanguage=0\n") << s << lang << "1";
    QTest::newRow("comments skipped")
        << QByteArray("[setting]\n;language=1\n  # language=2\nlanguage=3\n") << s << lang << "3";
    QTest::newRow("only commented") << QByteArray("[setting]\n;language=1\n") << s << lang << "dflt";
    QTest::newRow("junk lines skipped")
        << QByteArray("[setting]\njunk\n=7\n[unclosed\nlanguage=1\n") << s << lang << "1";
    QTest::newRow("text after the header")
        << QByteArray("[setting] ; ours\nlanguage=1\n") << s << lang << "1";
    QTest::newRow("equals sign in the value")
        << QByteArray("[setting]\nlanguage=a=b\n") << s << lang << "a=b";
    QTest::newRow("CRLF") << QByteArray("[other]\r\nx=1\r\n[setting]\r\nlanguage=1\r\n") << s << lang << "1";
    // Bare CR also ends a line, and the last key has no line end at all, yet it is still found.
    QTest::newRow("CR only") << QByteArray("[other]\rx=1\r[setting]\rlanguage=1\rsoun=0") << s << "soun"
                             << "0";
    QTest::newRow("no final line end") << QByteArray("[setting]\nlanguage=1") << s << lang << "1";
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[setting]\nlanguage=1\n") << s << lang << "1";
    QTest::newRow("UTF-8 value") << QByteArray("[setting]\nlanguage=язык\n") << s << lang << "язык";
    QTest::newRow("UTF-8 names") << QByteArray("[Настройки]\nЯзык=1\n") << QStringLiteral("настройки")
                                 << QStringLiteral("ЯЗЫК") << "1";
    // Lines holding NUL bytes or invalid UTF-8 are skipped as junk, and parsing goes on to the
    // lines after them instead of stopping.
    QTest::newRow("NUL and invalid UTF-8 elsewhere")
        << Bytes("\xFF\xFE\x00\x01junk\n[setting]\n\xC3\x28=\x80\n\x00\x00\nlanguage=1\n") << s << lang
        << "1";
    // The two value bytes are not valid UTF-8. Each one comes back as a single replacement
    // character, so the result has length 2.
    QTest::newRow("legacy code page value") << QByteArray("[setting]\nlanguage=\xFF\xE0\n") << s << lang
                                            << QString(2, QChar::ReplacementCharacter);
    QTest::newRow("only line ends") << QByteArray("\r\n\r\r\n\n\n") << s << lang << "dflt";
}

// The file is removed first so that a "missing file" row really has no file. The final Get then
// proves that ReadIni neither edits nor creates it, because a missing file must still read as
// kNoFile.
void TestIni::read() {
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const QString path = Path(QStringLiteral("read.ini"));
    QFile::remove(path);
    if (content != kNoFile) {
        Put(path, content);
    }
    QCOMPARE(ini::ReadIni(path, section, key, QStringLiteral("dflt")), expected);
    QCOMPARE(Get(path), content);  // reading changes nothing
}

// Reading from a path whose folders do not exist must return the default and must not create the
// "new" folder. An empty path also just yields the default.
void TestIni::readNeverCreates() {
    const QString in_dir = Path(QStringLiteral("absent.ini"));
    const QString in_new_folder = Path(QStringLiteral("new/folder/absent.ini"));
    QCOMPARE(ini::ReadIni(in_dir, "setting", "language", "0"), QStringLiteral("0"));
    QCOMPARE(ini::ReadIni(in_new_folder, "setting", "soun", "1"), QStringLiteral("1"));
    QVERIFY(!QFileInfo::exists(in_dir));
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("new"))));
    QCOMPARE(ini::ReadIni(QString(), "setting", "soun", "1"), QStringLiteral("1"));
}

// Reads cut values to 254 characters, counted by code point rather than by UTF-16 unit. With 253
// 'a', one emoji and "bc" (256 characters), the first 254 are the 253 'a' plus the whole emoji.
// With 300 emoji (600 UTF-16 units), 254 emoji come back (508 units), so no surrogate pair is ever
// split.
void TestIni::readTruncatesLongValues_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("300 characters") << QString(300, u'x') << QString(254, u'x');
    QTest::newRow("254 characters") << QString(254, u'y') << QString(254, u'y');
    QTest::newRow("255 characters") << QString(255, u'y') << QString(254, u'y');
    QTest::newRow("Cyrillic") << QString(300, u'ж') << QString(254, u'ж');
    // A character outside the basic plane counts once and is never split.
    const QString emoji = QStringLiteral("\U0001F6A2");
    QTest::newRow("surrogate pair at the cut")
        << QString(253, u'a') + emoji + QStringLiteral("bc") << QString(253, u'a') + emoji;
    QTest::newRow("surrogate pairs only") << emoji.repeated(300) << emoji.repeated(254);
}

// Writing stores the full value, as the byte check shows, so only ReadIni truncates.
void TestIni::readTruncatesLongValues() {
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    const QString path = Path(QStringLiteral("long.ini"));
    QFile::remove(path);
    QVERIFY(ini::WriteIni(path, "setting", "language", stored));
    QCOMPARE(Get(path), "[setting]\nlanguage=" + stored.toUtf8() + "\n");  // stored whole
    QCOMPARE(ini::ReadIni(path, "setting", "language", "0"), expected);
}

// Columns: the file's bytes before, the key and value written to "setting", the exact bytes
// expected afterwards, and what ReadIni then returns for that key.
void TestIni::write_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("read_back");

    // Every write goes to section "setting".
    QTest::newRow("no file") << kNoFile << "language"
                             << "1" << QByteArray("[setting]\nlanguage=1\n") << "1";
    QTest::newRow("empty file") << QByteArray() << "soun"
                                << "0" << QByteArray("[setting]\nsoun=0\n") << "0";
    // Only the matched line is rewritten: the key keeps the file's spelling "Language", the blanks
    // are dropped, and the line keeps its CRLF. Every other byte, including blank lines and the
    // other section, is unchanged.
    QTest::newRow("replace, rest kept byte for byte")
        << QByteArray(
               "; Lumora\r\n[other]\r\n  x = 5 \r\n\r\n[Setting]\r\n  Language =  0  \r\nsoun=1\r\n\r\n")
        << "language"
        << "1"
        << QByteArray("; Lumora\r\n[other]\r\n  x = 5 \r\n\r\n[Setting]\r\nLanguage=1\r\nsoun=1\r\n\r\n")
        << "1";
    QTest::newRow("replace with an empty value") << QByteArray("[setting]\nsoun=1\n") << "soun"
                                                 << "" << QByteArray("[setting]\nsoun=\n") << "";
    // A replaced last line that had no line end still has none afterwards.
    QTest::newRow("replace the last line, no line end") << QByteArray("[setting]\nsoun=1") << "soun"
                                                        << "0" << QByteArray("[setting]\nsoun=0") << "0";
    QTest::newRow("replace, CR-only lines") << QByteArray("[setting]\rlanguage=0\rsoun=1\r") << "language"
                                            << "1" << QByteArray("[setting]\rlanguage=1\rsoun=1\r") << "1";
    QTest::newRow("replace the first of two keys") << QByteArray("[setting]\nsoun=1\nsoun=1\n") << "soun"
                                                   << "0" << QByteArray("[setting]\nsoun=0\nsoun=1\n") << "0";
    QTest::newRow("replace in a repeated section")
        << QByteArray("[setting]\nlanguage=0\n[x]\n[setting]\nsoun=1\n") << "soun"
        << "0" << QByteArray("[setting]\nlanguage=0\n[x]\n[setting]\nsoun=0\n") << "0";
    // A new key goes straight after the section's last key line, before the comment and blank line
    // that follow it, not at the section's end.
    QTest::newRow("add after the last key of the section")
        << QByteArray("[setting]\nlanguage=1\n; about sound\n\n[other]\nx=1\n") << "soun"
        << "0" << QByteArray("[setting]\nlanguage=1\nsoun=0\n; about sound\n\n[other]\nx=1\n") << "0";
    QTest::newRow("add to the first of repeated sections")
        << QByteArray("[setting]\nlanguage=1\n[setting]\n") << "soun"
        << "0" << QByteArray("[setting]\nlanguage=1\nsoun=0\n[setting]\n") << "0";
    QTest::newRow("add under a bare header, CRLF")
        << QByteArray("[setting]\r\n[other]\r\n") << "soun"
        << "0" << QByteArray("[setting]\r\nsoun=0\r\n[other]\r\n") << "0";
    // The unterminated last line gets a "\n" first, so the new key starts on its own line, and the
    // new line ends with "\n".
    QTest::newRow("add to a section that ends the file without a line end")
        << QByteArray("[setting]\nlanguage=1") << "soun"
        << "0" << QByteArray("[setting]\nlanguage=1\nsoun=0\n") << "0";
    QTest::newRow("commented key is not the key") << QByteArray("[setting]\n;soun=1\n") << "soun"
                                                  << "0" << QByteArray("[setting]\nsoun=0\n;soun=1\n") << "0";
    QTest::newRow("hash comment is not a key")
        << QByteArray("[setting]\nlanguage=1\n# soun=1\n") << "soun"
        << "0" << QByteArray("[setting]\nlanguage=1\nsoun=0\n# soun=1\n") << "0";
    // When no header matches, the section and key are appended at the end of the file.
    QTest::newRow("append the section") << QByteArray("[other]\nx=1\n") << "soun"
                                        << "0" << QByteArray("[other]\nx=1\n[setting]\nsoun=0\n") << "0";
    QTest::newRow("append the section after a missing line end")
        << QByteArray("[other]\nx=1") << "soun"
        << "0" << QByteArray("[other]\nx=1\n[setting]\nsoun=0\n") << "0";
    // Appended lines copy the file's CRLF line end, and the missing line end of the last line is
    // added in that same style.
    QTest::newRow("append the section, CRLF file")
        << QByteArray("[other]\r\nx=1") << "soun"
        << "0" << QByteArray("[other]\r\nx=1\r\n[setting]\r\nsoun=0\r\n") << "0";
    // Each CR and each LF in the value becomes one blank, so "a\r\nb" turns into "a", two blanks,
    // then "b". This keeps the value on one line.
    QTest::newRow("CR and LF in the value become blanks")
        << kNoFile << "language"
        << "a\r\nb\rc\nd" << QByteArray("[setting]\nlanguage=a  b c d\n") << "a  b c d";
    QTest::newRow("byte order mark kept") << QByteArray("\xEF\xBB\xBF[setting]\nlanguage=0\n") << "language"
                                          << "1" << QByteArray("\xEF\xBB\xBF[setting]\nlanguage=1\n") << "1";
    // The bytes outside the matched line, including NULs, invalid UTF-8 and the unterminated tail,
    // are kept exactly; only "0" becomes "1" and the line's CRLF stays.
    QTest::newRow("binary junk kept")
        << Bytes("\xFF\xFE\x00\x01junk\n[setting]\n\xC3\x28=\x80\n\x00\x00\nlanguage=0\r\n\xE0\xF0")
        << "language"
        << "1" << Bytes("\xFF\xFE\x00\x01junk\n[setting]\n\xC3\x28=\x80\n\x00\x00\nlanguage=1\r\n\xE0\xF0")
        << "1";
    // A file with no line end at all gets "\n" before the appended section.
    QTest::newRow("section appended after binary junk")
        << Bytes("\x00\x80\xFF") << "language"
        << "1" << Bytes("\x00\x80\xFF\n[setting]\nlanguage=1\n") << "1";
    QTest::newRow("UTF-8 value") << QByteArray("[setting]\nlanguage=0\n") << "language"
                                 << QStringLiteral("язык") << QByteArray("[setting]\nlanguage=язык\n")
                                 << QStringLiteral("язык");
}

// After the byte check, ReadIni on the same key confirms that the writer and the reader agree on
// what was stored.
void TestIni::write() {
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    QFETCH(QString, read_back);

    const QString path = Path(QStringLiteral("write.ini"));
    QFile::remove(path);
    if (before != kNoFile) {
        Put(path, before);
    }
    QVERIFY(ini::WriteIni(path, QStringLiteral("setting"), key, value));
    QCOMPARE(Get(path), after);
    QCOMPARE(ini::ReadIni(path, QStringLiteral("setting"), key, QStringLiteral("dflt")), read_back);
}

// Keys stay in the order they were first added: soun, then language. Rewriting language with the
// value it already has changes nothing.
void TestIni::writeSequenceFromNoFile() {
    // The picks of a session, as the menus make them.
    const QString path = Path(QStringLiteral("session.ini"));
    QFile::remove(path);
    QVERIFY(ini::WriteIni(path, "setting", "soun", "0"));
    QCOMPARE(Get(path), QByteArray("[setting]\nsoun=0\n"));
    QVERIFY(ini::WriteIni(path, "setting", "language", "1"));
    QVERIFY(ini::WriteIni(path, "setting", "language", "1"));
    QVERIFY(ini::WriteIni(path, "setting", "soun", "1"));
    QVERIFY(ini::WriteIni(path, "setting", "language", "0"));
    QCOMPARE(Get(path), QByteArray("[setting]\nsoun=1\nlanguage=0\n"));
    QCOMPARE(ini::ReadIni(path, "setting", "language", "1"), QStringLiteral("0"));
    QCOMPARE(ini::ReadIni(path, "setting", "soun", "0"), QStringLiteral("1"));
    // Nothing but the file is left in the folder (no temporary files).
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("session*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("session.ini")});
}

// Several keys in one write give the same bytes as one write per key, on
// every file of the single writes' table.
void TestIni::writeSeveralAtOnce() {
    // The entries repeat a key, with value then value + '!', and pass " soun " with blanks around
    // it. Because the file must match the sequence of single writes, the later entry wins and the
    // padded name is treated just as a separate call would treat it, in array order.
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const ini::Entry entries[] = {{key, value},
                                  {QStringLiteral("added"), QStringLiteral("2")},
                                  {QStringLiteral(" soun "), QStringLiteral("1")},
                                  {key, value + u'!'}};
    const QString one_by_one = Path(QStringLiteral("one-by-one.ini"));
    const QString at_once = Path(QStringLiteral("at-once.ini"));
    for (const QString& path : {one_by_one, at_once}) {
        QFile::remove(path);
        if (before != kNoFile) {
            Put(path, before);
        }
    }
    for (const ini::Entry& entry : entries) {
        QVERIFY(ini::WriteIni(one_by_one, QStringLiteral("setting"), entry.key, entry.value));
    }
    QVERIFY(ini::WriteIni(at_once, QStringLiteral("setting"), entries));
    QCOMPARE(Get(at_once), Get(one_by_one));
}

// A name that cannot be stored fails the whole write: the file stays as it
// was, and none is made where there was none.
void TestIni::writeSeveralIsAllOrNothing() {
    // The bad second entry must stop the write before the valid first entry is stored. This is
    // checked both with no file and with an existing CRLF file.
    const ini::Entry entries[] = {{QStringLiteral("language"), QStringLiteral("1")},
                                  {QStringLiteral("bad=key"), QStringLiteral("0")}};
    const QString path = Path(QStringLiteral("all-or-nothing.ini"));
    QFile::remove(path);
    QVERIFY(!ini::WriteIni(path, QStringLiteral("setting"), entries));
    QVERIFY(!QFileInfo::exists(path));
    const QByteArray before("[setting]\r\nlanguage=0\r\n");
    Put(path, before);
    QVERIFY(!ini::WriteIni(path, QStringLiteral("setting"), entries));
    QCOMPARE(Get(path), before);
}

// The missing folders "deep" and "er" are created on the way to the file.
void TestIni::writeCreatesFolder() {
    const QString path = Path(QStringLiteral("deep/er/Lumora.ini"));
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("deep"))));
    QVERIFY(ini::WriteIni(path, "setting", "language", "1"));
    QCOMPARE(Get(path), QByteArray("[setting]\nlanguage=1\n"));
}

// Names WriteIni refuses. In the reader's rules a leading ';' or '#' makes a comment and '[' a
// header line, while '=', CR, LF or NUL would split or spoil the line, so none of these could be
// read back under the same name.
void TestIni::badNames_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::newRow("empty section") << ""
                                   << "language";
    QTest::newRow("blank section") << "  "
                                   << "language";
    QTest::newRow("] in section") << "set]ting"
                                  << "language";
    QTest::newRow("line break in section") << "set\nting"
                                           << "language";
    QTest::newRow("CR in section") << "set\rting"
                                   << "language";
    QTest::newRow("empty key") << "setting"
                               << "";
    QTest::newRow("= in key") << "setting"
                              << "lang=uage";
    QTest::newRow("line break in key") << "setting"
                                       << "lang\nuage";
    QTest::newRow("NUL in key") << "setting" << QString(QStringLiteral("lang")) + QChar(0) + "uage";
    QTest::newRow("comment key") << "setting"
                                 << ";language";
    QTest::newRow("hash key") << "setting"
                              << "#language";
    QTest::newRow("header key") << "setting"
                                << "[language]";
}

// The existing file must stay byte for byte, ReadIni must not match the bad name against any line,
// and a refused write must not create a missing file.
void TestIni::badNames() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    const QByteArray content("[setting]\nlanguage=1\n");
    const QString path = Path(QStringLiteral("names.ini"));
    Put(path, content);
    QVERIFY(!ini::WriteIni(path, section, key, "0"));
    QCOMPARE(Get(path), content);
    QCOMPARE(ini::ReadIni(path, section, key, "dflt"), QStringLiteral("dflt"));

    const QString missing = Path(QStringLiteral("names-missing.ini"));
    QVERIFY(!ini::WriteIni(missing, section, key, "0"));
    QVERIFY(!QFileInfo::exists(missing));
}

// A path that names a folder is neither written nor replaced, and reading it gives the default.
void TestIni::writeFailsOnUnusablePaths() {
    // The path names a folder.
    const QString folder = Path(QStringLiteral("a-folder"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!ini::WriteIni(folder, "setting", "language", "1"));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(ini::ReadIni(folder, "setting", "language", "0"), QStringLiteral("0"));

    // The folder to hold it is a file.
    const QString blocker = Path(QStringLiteral("a-file"));
    Put(blocker, "x");
    // The parent "folder" is a regular file, so no folder can be made there; the blocking file
    // keeps its content.
    QVERIFY(!ini::WriteIni(blocker + QStringLiteral("/Lumora.ini"), "setting", "language", "1"));
    QCOMPARE(Get(blocker), QByteArray("x"));

    QVERIFY(!ini::WriteIni(QString(), "setting", "language", "1"));
}

void TestIni::writeFailsInReadOnlyFolder() {
    // Permission bits do not stop root, so both failures checked below could not happen when
    // running as root.
    if (geteuid() == 0) {
        QSKIP("root writes to read-only folders and files");
    }
    const QString folder = Path(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Lumora.ini");
    const QByteArray content("[setting]\nlanguage=0\n");
    Put(path, content);
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const bool written = ini::WriteIni(path, "setting", "language", "1");
    const bool added = ini::WriteIni(folder + QStringLiteral("/new.ini"), "setting", "soun", "0");
    // Write permission is restored before any check. A failing QVERIFY returns at once, and a
    // folder left without write permission could not be emptied by QTemporaryDir's cleanup.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QVERIFY(!added);
    QCOMPARE(Get(path), content);
    QCOMPARE(ini::ReadIni(path, "setting", "language", "dflt"), QStringLiteral("0"));
    // Neither new.ini nor any temporary file was left behind in the locked folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Lumora.ini")});

    // A read-only file in a writable folder is not replaced either.
    const QString read_only = Path(QStringLiteral("read-only.ini"));
    Put(read_only, content);
    // The folder still allows creating and renaming files, so only the file's own missing write
    // permission stops this write.
    QVERIFY(QFile::setPermissions(read_only, QFile::ReadOwner | QFile::ReadUser));
    QVERIFY(!ini::WriteIni(read_only, "setting", "language", "1"));
    QCOMPARE(Get(read_only), content);
}

// The file ends up with the same restricted permissions after the write, not the permissions a
// newly created file would get.
void TestIni::writeKeepsPermissions() {
    const QString path = Path(QStringLiteral("private.ini"));
    Put(path, "[setting]\nlanguage=0\n");
    const QFile::Permissions owner_only =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QVERIFY(QFile::setPermissions(path, owner_only));
    QVERIFY(ini::WriteIni(path, "setting", "language", "1"));
    QCOMPARE(QFileInfo(path).permissions(), owner_only);
}

// The key sits at the very start, yet its value is not returned, so the size limit is checked
// before any parsing.
void TestIni::hugeFile() {
    // Larger than the module parses: the default is read, a write fails, and
    // the file is left alone.
    const QString path = Path(QStringLiteral("huge.ini"));
    const QByteArray content = "[setting]\nlanguage=1\n" + QByteArray(2 * ini::kMaxFileSize, 'z');
    Put(path, content);
    QCOMPARE(ini::ReadIni(path, "setting", "language", "0"), QStringLiteral("0"));
    QVERIFY(!ini::WriteIni(path, "setting", "language", "0"));
    QCOMPARE(QFileInfo(path).size(), content.size());
    // The first 30 bytes cover the 21-byte head "[setting]\nlanguage=1\n" and some of the 'z'
    // bytes, so any edit to the stored value would show here.
    QCOMPARE(Get(path).left(30), content.left(30));
}

// The file is one 409,600-byte line with no key, then 20,000 sections whose lines end in bare CR,
// all under the limit as the check below requires.
void TestIni::longLinesAndLargeFiles() {
    // Within the limit: one very long junk line, then many short lines.
    QByteArray content = QByteArray(400 * 1024, '\xE4') + "\n";
    for (int i = 0; i < 20000; ++i) {
        content += "[s" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i) + "\r";
    }
    content += "[setting]\nlanguage=1";
    QVERIFY(content.size() < ini::kMaxFileSize);
    const QString path = Path(QStringLiteral("large.ini"));
    Put(path, content);
    QCOMPARE(ini::ReadIni(path, "setting", "language", "0"), QStringLiteral("1"));
    // The last numbered section is still found after tens of thousands of lines, so the reader
    // does not stop early on long files.
    QCOMPARE(ini::ReadIni(path, "s19999", "k", "0"), QStringLiteral("19999"));
    QVERIFY(ini::WriteIni(path, "setting", "language", "0"));
    // Drops the trailing '1'. Because the unterminated last line stays unterminated, the expected
    // bytes are the same file ending in "0".
    content.chop(1);
    QCOMPARE(Get(path), content + "0");
}

void TestIni::defaultSettingsFile() {
    // qgetenv returns a null array when the variable is unset. That lets the restore below tell
    // "unset" apart from "set but empty".
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const QString config = Path(QStringLiteral("config-home"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // The environment is restored before the QCOMPARE, so a failing comparison, which returns
    // early, cannot leave XDG_CONFIG_HOME pointing at the temporary folder.
    const QString file = DefaultSettingsFile();
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
    QCOMPARE(file, config + QStringLiteral("/Lumora.ini"));
    QVERIFY(!QFileInfo::exists(config));  // finding the place creates nothing
}

LUMORA_TEST(TestIni)

}  // namespace test_ini

#include "test_ini.moc"
