// The trainer's command line: what each line asks for and the exact texts of
// the version and of a refusal.
#include <QtTest>
#include "TestMain.h"

#include "content/Version.h"
#include "window/CommandLine.h"

namespace test_command_line {

using namespace lumora;
using Action = TrainerCommand::Action;

// The rows give the arguments without the program name, and each slot adds one before parsing.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void Actions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::newRow("nothing runs the trainer") << QStringList{} << Action::kRun;
        QTest::newRow("--help") << QStringList{"--help"} << Action::kHelp;
        QTest::newRow("-h") << QStringList{"-h"} << Action::kHelp;
        QTest::newRow("--version") << QStringList{"--version"} << Action::kVersion;
        QTest::newRow("-v") << QStringList{"-v"} << Action::kVersion;
        // Help wins over version whatever their order.
        QTest::newRow("help before version") << QStringList{"--version", "--help"} << Action::kHelp;
        // An unknown option refuses the whole line, even beside --help.
        QTest::newRow("an unknown option beside --help")
            << QStringList{"--help", "--bogus"} << Action::kRefuse;
        QTest::newRow("a value for --version") << QStringList{"--version=2"} << Action::kRefuse;
        QTest::newRow("an argument") << QStringList{"Lumora.ini"} << Action::kRefuse;
    }
    void Actions() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        // The first entry is taken as the program and not as an argument; a full path must work as
        // well as a bare name.
        arguments.prepend(QStringLiteral("/usr/bin/lumora"));
        const TrainerCommand command = ParseTrainerCommand(arguments);
        QCOMPARE(command.action, action);
        // Text is empty exactly when the trainer is to run, and any text ends with a newline.
        QCOMPARE(command.text.isEmpty(), action == Action::kRun);
        QVERIFY(command.text.isEmpty() || command.text.endsWith(QLatin1Char('\n')));
    }

    void HelpNamesEveryOption() {
        const QString help = ParseTrainerCommand({"lumora", "--help"}).text;
        QVERIFY(help.startsWith(QStringLiteral("Usage: lumora")));
        // Each short option must be listed together with its long form.
        for (const char* option : {"-h, --help", "-v, --version"}) {
            QVERIFY2(help.contains(QLatin1String(option)), option);
        }
    }

    void VersionIsNameAndVersion() {
        // The version text is the program name, one space, kVersion and a newline.
        QCOMPARE(ParseTrainerCommand({"lumora", "--version"}).text,
                 QStringLiteral("lumora %1\n").arg(QLatin1String(kVersion)));
    }

    // One line that names what was refused as it was typed, and the way to help.
    void Refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        // A refusal quotes only the first unknown option and only its name before any '='; a
        // single-dash word counts as one option, and a plain word is an unexpected argument.
        QTest::newRow("long") << QStringList{"--bogus"}
                              << "lumora: unknown option '--bogus'; try 'lumora --help'\n";
        QTest::newRow("short") << QStringList{"-x"} << "lumora: unknown option '-x'; try 'lumora --help'\n";
        QTest::newRow("one dash, a word")
            << QStringList{"-platform", "xcb"} << "lumora: unknown option '-platform'; try 'lumora --help'\n";
        QTest::newRow("with a value")
            << QStringList{"--lang=ru"} << "lumora: unknown option '--lang'; try 'lumora --help'\n";
        QTest::newRow("the first of two")
            << QStringList{"--one", "--two"} << "lumora: unknown option '--one'; try 'lumora --help'\n";
        QTest::newRow("an argument") << QStringList{"figures.txt"}
                                     << "lumora: unexpected argument 'figures.txt'; try 'lumora --help'\n";
        // A value attached to a known option gets its own wording, which names the option.
        QTest::newRow("a value for --help")
            << QStringList{"--help=yes"} << "lumora: unexpected value after '--help'; try 'lumora --help'\n";
    }
    void Refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        arguments.prepend(QStringLiteral("lumora"));
        const TrainerCommand command = ParseTrainerCommand(arguments);
        QCOMPARE(command.action, Action::kRefuse);
        QCOMPARE(command.text, line);
    }
};

LUMORA_TEST(TestCommandLine)

}  // namespace test_command_line

#include "test_command_line.moc"
