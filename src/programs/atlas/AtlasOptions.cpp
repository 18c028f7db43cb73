// The command line of lumora-atlas.
#include "atlas/AtlasOptions.h"

#include <QCommandLineParser>

#include "atlas/FigureSelection.h"
#include "content/Figures.h"

namespace lumora {

QString AtlasHelpText() {
    return QStringLiteral(
        "Usage: lumora-atlas [OPTION]...\n"
        "Writes a printable study atlas of Lumora's figures as a PDF: a title page, then six\n"
        "figures to an A4 page, each drawn as the trainer shows it, with its description.\n"
        "Lamps that flash are drawn lit and ringed.\n"
        "\n"
        "  --lang en|ru|both    the language of the texts; both puts English and Russian\n"
        "                       side by side (default: en)\n"
        "  --figures LIST       the figures to print, numbers and ranges from 1 to 166,\n"
        "                       such as 1-20,155 (default: all 166)\n"
        "  -o, --output FILE    the PDF to write (default: lumora-atlas.pdf)\n"
        "  -f, --force          overwrite FILE if it exists\n"
        "  -h, --help           show this help and exit\n"
        "\n"
        "Exit status: 0 when the atlas was written, 1 when it could not be written,\n"
        "2 when the command line is wrong or FILE exists without --force.\n"
        "\n"
        "Example: lumora-atlas --lang both --figures 1-20,155 --output lights.pdf\n");
}

AtlasCommand ParseAtlasCommand(const QStringList& arguments) {
    AtlasCommand command;
    auto refuse = [&command](const QString& why) {
        command.action = AtlasCommand::Action::kRefuse;
        command.error = why;
        return command;
    };

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("LANG"));
    const QCommandLineOption figures(QStringLiteral("figures"), QString(), QStringLiteral("LIST"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                    QStringLiteral("FILE"));
    const QCommandLineOption force({QStringLiteral("f"), QStringLiteral("force")}, QString());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    parser.addOptions({lang, figures, output, force, help});
    if (!parser.parse(arguments)) {
        return refuse(parser.errorText());
    }
    if (parser.isSet(help)) {
        command.action = AtlasCommand::Action::kHelp;
        return command;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }

    if (parser.isSet(lang)) {
        const QString value = parser.value(lang).trimmed().toLower();
        if (value == QLatin1String("en")) {
            command.options.languages = AtlasLanguages::kEnglish;
        } else if (value == QLatin1String("ru")) {
            command.options.languages = AtlasLanguages::kRussian;
        } else if (value == QLatin1String("both")) {
            command.options.languages = AtlasLanguages::kBoth;
        } else {
            return refuse(QStringLiteral("--lang: '%1' is not one of en, ru, both").arg(parser.value(lang)));
        }
    }

    if (parser.isSet(figures)) {
        FigureSelection selection = ParseFigureSelection(parser.value(figures));
        if (!selection.error.isEmpty()) {
            return refuse(QStringLiteral("--figures: ") + selection.error);
        }
        command.options.figures = std::move(selection.figures);
    } else {
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            command.options.figures.push_back(figure);
        }
    }

    if (parser.isSet(output)) {
        command.options.output = parser.value(output);
        if (command.options.output.isEmpty()) {
            return refuse(QStringLiteral("--output: an empty file name"));
        }
    }
    command.options.force = parser.isSet(force);
    return command;
}

}  // namespace lumora
