// The trainer's command line.
#include "window/CommandLine.h"

#include <QCommandLineParser>

#include "content/Figures.h"
#include "content/Version.h"
#include "trainer/ExamRules.h"

namespace lumora {

namespace {

constexpr char kProgram[] = "lumora";

QString HelpText() {
    return QStringLiteral(
               "Usage: %1 [OPTION]\n"
               "A trainer and examiner for the navigation lights and day shapes of COLREG:\n"
               "%2 figures to browse in Preview and an examination of %3 questions, in\n"
               "English or Russian. One instance runs at a time.\n"
               "\n"
               "  -h, --help       show this help and exit\n"
               "  -v, --version    show the name and version and exit\n"
               "\n"
               "The settings are kept in $XDG_CONFIG_HOME/Lumora.ini (normally\n"
               "~/.config/Lumora.ini). Keys and menus: man %1. The study atlas as a PDF:\n"
               "lumora-atlas --help.\n")
        .arg(QLatin1String(kProgram))
        .arg(kFigureCount)
        .arg(kQuestionCount);
}

// The argument as the user typed it that holds the option `name`, which the
// parser reports without its dashes or value.
QString TypedOption(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString option = arguments[i].section(QLatin1Char('='), 0, 0);
        QString bare = option;
        while (bare.startsWith(QLatin1Char('-'))) {
            bare.remove(0, 1);
        }
        if (bare == name) {
            return option;
        }
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

TrainerCommand Refuse(const QString& why) {
    return {TrainerCommand::Action::kRefuse,
            QStringLiteral("%1: %2; try '%1 --help'\n").arg(QLatin1String(kProgram), why)};
}

}  // namespace

TrainerCommand ParseTrainerCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-version" is one option, as a user of other X11 programs may type it,
    // not the letters v, e, r, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOptions({help, version});

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return Refuse(QStringLiteral("unknown option '%1'").arg(TypedOption(arguments, unknown.first())));
        }
        // A value given to an option that takes none: "Unexpected value after '--help'."
        QString why = parser.errorText();
        if (why.endsWith(QLatin1Char('.'))) {
            why.chop(1);
        }
        return Refuse(why.left(1).toLower() + why.mid(1));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }
    if (parser.isSet(help)) {
        return {TrainerCommand::Action::kHelp, HelpText()};
    }
    if (parser.isSet(version)) {
        return {TrainerCommand::Action::kVersion,
                QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), QLatin1String(kVersion))};
    }
    return {};
}

}  // namespace lumora
