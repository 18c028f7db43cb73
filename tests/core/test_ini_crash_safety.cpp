// The settings file survives the program dying in the middle of a write: a
// writer process (tests/tools/ini_writer) rewrites one key over and over and is
// killed with SIGKILL at random moments; after every kill the file must be
// whole, byte for byte the file with the old value or with the new one.
// Temporary files that a killed write may leave beside it must not disturb
// later reads and writes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include "TestMain.h"

#include "base/IniFile.h"

#ifndef LUMORA_INI_WRITER
#error "LUMORA_INI_WRITER must name the ini_writer program"
#endif

namespace test_ini_crash_safety {

using namespace lumora;

namespace {

constexpr int kKills = 150;
constexpr int kMaxDelayMs = 30;
constexpr quint32 kSeed = 20240611;

const QString kSection = QStringLiteral("setting");
const QString kKey = QStringLiteral("soun");
// Two values of different lengths, so that every write moves the lines after
// the key and a torn write cannot pass for a whole one.
const QString kValueA = QStringLiteral("0");
const QString kValueB = QStringLiteral("1, a longer value that moves every byte after it");

// A settings file that people have edited by hand: comments in two styles, CR
// LF and LF line ends, blanks around values, the same key in another section,
// text outside ASCII and a last line without a line end. `value` is the one
// thing the writer changes.
QByteArray SettingsFile(const QString& value) {
    return QByteArrayLiteral(
               "; Lumora settings, also edited by hand\r\n"
               "# a comment of the other kind\n"
               "\n"
               "[window]\n"
               "soun=7\n"
               "geometry = 10, 20, 640, 480   \n"
               "[setting]\r\n"
               "language=0\r\n"
               "soun=") +
           value.toUtf8() +
           QByteArrayLiteral(
               "\r\n"
               "; \xd0\xba\xd0\xbe\xd0\xbc\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82\xd0\xb0\xd1\x80\xd0\xb8\xd0\xb9\n"
               "extra=  spaced value  \n"
               "\n"
               "[tail]\n"
               "last=a line without a line end");
}

QByteArray Get(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
}

bool Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Everything in `dir` but the settings file itself.
QStringList OtherEntries(const QDir& dir, const QString& settings_name) {
    QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    entries.removeAll(settings_name);
    return entries;
}

// The first line where `actual` departs from `expected`, for failure messages.
QByteArray FirstDifference(const QByteArray& actual, const QByteArray& expected) {
    const QList<QByteArray> got = actual.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i) {
        const QByteArray a = i < got.size() ? got[i] : QByteArrayLiteral("<none>");
        const QByteArray b = i < want.size() ? want[i] : QByteArrayLiteral("<none>");
        if (a != b) {
            return "line " + QByteArray::number(i + 1) + ": got \"" + a.toPercentEncoding(" =;[],") +
                   "\", expected \"" + b.toPercentEncoding(" =;[],") + "\"";
        }
    }
    return "no difference";
}

}  // namespace

class TestIniCrashSafety : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesWholeFile();
    void leftoverTemporaryFilesDoNotDisturbReadsOrWrites();
};

void TestIniCrashSafety::killedWriterLeavesWholeFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = QStringLiteral("Lumora.ini");
    const QString path = dir.filePath(name);
    const QByteArray with_a = SettingsFile(kValueA);
    const QByteArray with_b = SettingsFile(kValueB);
    QVERIFY(Put(path, with_a));

    QRandomGenerator random(kSeed);
    int seen_a = 0;
    int seen_b = 0;
    qsizetype leftovers = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        QProcess writer;
        writer.setProgram(QStringLiteral(LUMORA_INI_WRITER));
        writer.setArguments({path, kSection, kKey, kValueA, kValueB});
        writer.start();
        QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
        // Kill only once the writer is inside its loop, having written once.
        for (int wait = 0; wait < 100 && !writer.canReadLine() && writer.state() == QProcess::Running;
             ++wait) {
            writer.waitForReadyRead(100);
        }
        QVERIFY2(writer.canReadLine(), writer.readAllStandardError().constData());
        QThread::msleep(random.bounded(kMaxDelayMs + 1));
        writer.kill();  // SIGKILL
        QVERIFY(writer.waitForFinished(10000));
        QVERIFY2(writer.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("kill %1: the writer ended by itself: ").arg(kill) +
                            QString::fromLocal8Bit(writer.readAllStandardError())));

        const QByteArray bytes = Get(path);
        const bool is_a = bytes == with_a;
        const bool is_b = bytes == with_b;
        QVERIFY2(is_a || is_b, qPrintable(QStringLiteral("kill %1: the file is not whole; against the old "
                                                         "value: %2; against the new: %3")
                                              .arg(kill)
                                              .arg(QString::fromLatin1(FirstDifference(bytes, with_a)),
                                                   QString::fromLatin1(FirstDifference(bytes, with_b)))));
        seen_a += is_a;
        seen_b += is_b;
        QCOMPARE(ini::ReadIni(path, kSection, kKey, QStringLiteral("<missing>")), is_a ? kValueA : kValueB);
        QCOMPARE(ini::ReadIni(path, kSection, QStringLiteral("language"), QStringLiteral("<missing>")),
                 QStringLiteral("0"));
        QCOMPARE(ini::ReadIni(path, QStringLiteral("window"), kKey, QStringLiteral("<missing>")),
                 QStringLiteral("7"));

        // A kill inside a write may leave that write's temporary file behind,
        // at most one per kill; nothing else may pile up.
        leftovers = OtherEntries(QDir(dir.path()), name).size();
        QVERIFY2(leftovers <= kill, qPrintable(OtherEntries(QDir(dir.path()), name).join(u' ')));
    }
    // Both values were seen, so the kills did land between and inside writes.
    QVERIFY2(seen_a > 0 && seen_b > 0,
             qPrintable(QStringLiteral("old value %1 times, new %2 times").arg(seen_a).arg(seen_b)));
    qInfo("%d kills: the old value %d times, the new %d times; %lld temporary files left beside the file",
          kKills, seen_a, seen_b, static_cast<long long>(leftovers));

    // The program goes on writing with whatever the kills left there.
    QVERIFY(ini::WriteIni(path, kSection, kKey, kValueB));
    QCOMPARE(Get(path), with_b);
    QCOMPARE(OtherEntries(QDir(dir.path()), name).size(), leftovers);
}

void TestIniCrashSafety::leftoverTemporaryFilesDoNotDisturbReadsOrWrites() {
    // Temporary files as an interrupted atomic write leaves them, named after
    // the settings file, one empty, one torn, one a whole older copy.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = QStringLiteral("Lumora.ini");
    const QString path = dir.filePath(name);
    QVERIFY(Put(path, SettingsFile(kValueA)));
    const QStringList leftovers = {name + QStringLiteral(".aB3xYz"), name + QStringLiteral(".Q1w2E3"),
                                   name + QStringLiteral(".zzzzzz")};
    QVERIFY(Put(dir.filePath(leftovers[0]), QByteArray()));
    QVERIFY(Put(dir.filePath(leftovers[1]), SettingsFile(kValueB).left(100)));
    QVERIFY(Put(dir.filePath(leftovers[2]), SettingsFile(kValueB)));

    QCOMPARE(ini::ReadIni(path, kSection, kKey, QString()), kValueA);
    QVERIFY(ini::WriteIni(path, kSection, kKey, kValueB));
    QCOMPARE(Get(path), SettingsFile(kValueB));
    QVERIFY(ini::WriteIni(path, kSection, kKey, kValueA));
    QCOMPARE(Get(path), SettingsFile(kValueA));
    // The leftovers are neither read, nor changed, nor joined by new ones.
    QStringList expected = leftovers;
    expected.sort();
    QStringList actual = OtherEntries(QDir(dir.path()), name);
    actual.sort();
    QCOMPARE(actual, expected);
    QCOMPARE(Get(dir.filePath(leftovers[1])), SettingsFile(kValueB).left(100));
}

LUMORA_TEST(TestIniCrashSafety)

}  // namespace test_ini_crash_safety

#include "test_ini_crash_safety.moc"
