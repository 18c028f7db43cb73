// The command line of lumora-atlas.
#include "atlas/AtlasOptions.h"

#include <QCommandLineParser>
#include <algorithm>
#include <limits>

#include "atlas/FigureSelection.h"
#include "atlas/PaperExamination.h"
#include "content/Figures.h"
#include "content/Version.h"

namespace lumora {

namespace {

// True only for a non-empty string made solely of the ASCII digits 0 to 9, so signs, spaces inside
// the number, hex prefixes and the empty string are refused before any number conversion is tried:
// "12" passes, while "", "+5" and "1 2" do not.
bool AllDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

// The name comes from the mode and the format alone: (exam, kText) gives "lumora-exam.txt" and (no
// exam, kPdf) gives "lumora-atlas.pdf"; any format other than kText takes the .pdf suffix.
QString DefaultOutput(bool exam, AtlasFormat format) {
    return QStringLiteral("lumora-%1.%2")
        .arg(exam ? QStringLiteral("exam") : QStringLiteral("atlas"),
             format == AtlasFormat::kText ? QStringLiteral("txt") : QStringLiteral("pdf"));
}

// kVersion is read as Latin-1 text and put after the program name.
QString AtlasVersionText() {
    return QStringLiteral("lumora-atlas ") + QLatin1String(kVersion);
}

// Each .arg call fills the lowest-numbered placeholder still left, so the calls must stay in the
// order %1 to %7: kMostVariants goes to %1, the figure range to %2 and %3, and so on. The
// day-question count shown as %7 is derived as kQuestionCount minus kNightQuestionCount.
QString AtlasHelpText() {
    return QStringLiteral(
               "Usage: lumora-atlas [OPTION]...\n"
               "Writes a printable study atlas of Lumora's figures: a title page, the contents, six\n"
               "figures to an A4 page, each drawn as the trainer shows it with its description and\n"
               "the rule that requires its lights or shapes, and a \"what do I see?\" index of the\n"
               "lights and shapes. Lamps that flash are drawn lit and ringed. With --exam it writes\n"
               "examination papers instead.\n"
               "\n"
               "  --lang en|ru|both    the language of the texts; both gives English and Russian\n"
               "                       (default: en)\n"
               "  --figures LIST       the figures of the atlas, numbers and ranges from %2 to %3,\n"
               "                       such as 1-20,155 (default: all %4)\n"
               "  --exam               examination papers: %5 questions, %6 night figures then %7\n"
               "                       day figures, five descriptions A to E each, and the key on\n"
               "                       its own last page\n"
               "  --seed N             the paper set to write, a whole number; the same seed gives\n"
               "                       the same papers (default: one is chosen and printed)\n"
               "  --variants K         K different papers, each followed by its key, 1 to %1\n"
               "                       (default: 1)\n"
               "  --format pdf|text    a PDF, or UTF-8 plain text (default: pdf)\n"
               "  --style paper|night  the pictures of a PDF: paper draws them on white with the\n"
               "                       horizon as a line, each lamp a disc with its colour's\n"
               "                       letter beside it (W, R, G, Y; in Russian Б, Кр, Зл, Ж), so\n"
               "                       that they survive a grey printer and the photocopier;\n"
               "                       night draws them as the trainer shows them, for screens\n"
               "                       and colour printers (default: paper)\n"
               "  -o, --output FILE    the file to write (default: lumora-atlas.pdf, or\n"
               "                       lumora-exam.pdf with --exam; .txt with --format text);\n"
               "                       - writes to standard output, and a pipe or a device such\n"
               "                       as /dev/null is written through, never replaced\n"
               "  -f, --force          replace FILE if it is a regular file that exists\n"
               "  -h, --help           show this help and exit\n"
               "  --version            show the version and exit\n"
               "\n"
               "The text edition: each figure starts with a line 'Figure N', then its description,\n"
               "its rules, what is seen and, where the picture shows less than its rule asks, a\n"
               "note; the index starts with a line 'Index'; a question starts\n"
               "with 'Question N', then what is seen and five lines 'A) text'; the key starts with\n"
               "'Key' and has a line 'N. L — Figure F' for each question. With --lang both every\n"
               "block is given in English and then in Russian.\n"
               "\n"
               "Exit status: 0 when the file was written, 1 when it could not be written (a\n"
               "regular file is then left as it was), 2 when the command line is wrong or FILE\n"
               "exists without --force.\n"
               "\n"
               "Examples: lumora-atlas --lang both --figures 1-20,155 --output lights.pdf\n"
               "          lumora-atlas --exam --variants 30 --seed 2024 --output class.pdf\n")
        .arg(kMostVariants)
        .arg(kFirstFigure)
        .arg(kLastFigure)
        .arg(kFigureCount)
        .arg(kQuestionCount)
        .arg(kNightQuestionCount)
        .arg(kQuestionCount - kNightQuestionCount);
}

// Checks go in a fixed order and the first failure ends the parse, so only one error is ever
// reported. Help and version are answered before any value is checked: "--help --lang xx" shows
// the help and is not refused.
AtlasCommand ParseAtlasCommand(const QStringList& arguments) {
    AtlasCommand command;
    // Marks the command as refused and returns a copy of it; any options already filled in go
    // along with it, but the action tells the caller not to use them.
    auto refuse = [&command](const QString& why) {
        command.action = AtlasCommand::Action::kRefuse;
        command.error = why;
        return command;
    };

    // Option descriptions are left empty because the help text is the hand-written AtlasHelpText,
    // not the parser's own.
    QCommandLineParser parser;
    // In this mode a single dash followed by a word is read as one long option: "-lang en" works
    // like "--lang en", but "-fo" is the unknown option "fo" and not -f with -o.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("LANG"));
    const QCommandLineOption figures(QStringLiteral("figures"), QString(), QStringLiteral("LIST"));
    const QCommandLineOption exam(QStringLiteral("exam"), QString());
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    const QCommandLineOption variants(QStringLiteral("variants"), QString(), QStringLiteral("K"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption style(QStringLiteral("style"), QString(), QStringLiteral("STYLE"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                    QStringLiteral("FILE"));
    const QCommandLineOption force({QStringLiteral("f"), QStringLiteral("force")}, QString());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    parser.addOptions({lang, figures, exam, seed, variants, format, style, output, force, help, version});
    // Unknown options and options with a missing value fail here, and Qt's error text becomes the
    // message.
    if (!parser.parse(arguments)) {
        return refuse(parser.errorText());
    }
    if (parser.isSet(help)) {
        command.action = AtlasCommand::Action::kHelp;
        return command;
    }
    if (parser.isSet(version)) {
        command.action = AtlasCommand::Action::kVersion;
        return command;
    }
    // Any word that is not an option is refused, and the message names the first such word.
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }
    AtlasOptions& options = command.options;

    if (parser.isSet(lang)) {
        // Trimming and lower-casing accept " EN " as "en". The error message quotes the raw value
        // as it was typed.
        const QString value = parser.value(lang).trimmed().toLower();
        // A single language code is tried first, and only then the word "both".
        const std::optional<Language> language = LanguageOfCode(value.toStdString());
        if (language) {
            options.languages = OnlyIn(*language);
        } else if (value == QLatin1String("both")) {
            options.languages = AtlasLanguages::kBoth;
        } else {
            return refuse(QStringLiteral("--lang: '%1' is not one of %2, both")
                              .arg(parser.value(lang), QString::fromStdString(LanguageCodes(", "))));
        }
    }

    // Format and style are read before the output name because DefaultOutput depends on the
    // format.
    if (parser.isSet(format)) {
        const QString value = parser.value(format).trimmed().toLower();
        if (value == QLatin1String("pdf")) {
            options.format = AtlasFormat::kPdf;
        } else if (value == QLatin1String("text")) {
            options.format = AtlasFormat::kText;
        } else {
            return refuse(QStringLiteral("--format: '%1' is not one of pdf, text").arg(parser.value(format)));
        }
    }

    if (parser.isSet(style)) {
        const QString value = parser.value(style).trimmed().toLower();
        if (value == QLatin1String("paper")) {
            options.style = PrintStyle::kPaper;
        } else if (value == QLatin1String("night")) {
            options.style = PrintStyle::kNight;
        } else {
            return refuse(
                QStringLiteral("--style: '%1' is not one of paper, night").arg(parser.value(style)));
        }
    }

    // --exam rules out --figures, and without --exam both --seed and --variants are refused, so
    // each mode accepts only its own options.
    options.exam = parser.isSet(exam);
    if (options.exam && parser.isSet(figures)) {
        return refuse(
            QStringLiteral("--exam and --figures do not go together: a paper draws its own figures"));
    }
    if (!options.exam) {
        // names().constFirst() gives the option's first name, so the message reads, for example,
        // "--seed is for examination papers; add --exam".
        for (const QCommandLineOption& exam_only : {seed, variants}) {
            if (parser.isSet(exam_only)) {
                return refuse(QStringLiteral("--%1 is for examination papers; add --exam")
                                  .arg(exam_only.names().constFirst()));
            }
        }
    }
    if (parser.isSet(seed)) {
        const QString value = parser.value(seed).trimmed();
        bool ok = false;
        // Anything AllDigits rejects leaves ok false. A digit string too large for an unsigned
        // 64-bit value also fails the conversion: twenty nines are refused.
        const qulonglong number = AllDigits(value) ? value.toULongLong(&ok) : 0;
        // The upper bound in the message is the largest std::uint64_t, to match the conversion
        // above.
        if (!ok) {
            return refuse(QStringLiteral("--seed: '%1' is not a whole number from 0 to %2")
                              .arg(parser.value(seed))
                              .arg(std::numeric_limits<std::uint64_t>::max()));
        }
        options.seed = number;
    }
    if (parser.isSet(variants)) {
        const QString value = parser.value(variants).trimmed();
        bool ok = false;
        // A digit string that overflows int leaves ok false. "0" converts cleanly but is then
        // refused by the range check below.
        const int number = AllDigits(value) ? value.toInt(&ok) : 0;
        // The accepted range is 1 to kMostVariants inclusive, the same bounds the help text shows.
        if (!ok || number < 1 || number > kMostVariants) {
            return refuse(QStringLiteral("--variants: '%1' is not a number from 1 to %2")
                              .arg(parser.value(variants))
                              .arg(kMostVariants));
        }
        options.variants = number;
    }

    // Selection errors come from ParseFigureSelection and are prefixed with the option name.
    // Figures are only filled in here when the atlas is asked for; an exam leaves options.figures
    // untouched.
    if (parser.isSet(figures)) {
        FigureSelection selection = ParseFigureSelection(parser.value(figures));
        if (!selection.error.isEmpty()) {
            return refuse(QStringLiteral("--figures: ") + selection.error);
        }
        options.figures = std::move(selection.figures);
    } else if (!options.exam) {
        // With no --figures, the atlas takes every figure from kFirstFigure to kLastFigure in
        // ascending order.
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            options.figures.push_back(figure);
        }
    }

    // The default is set first and then replaced by an explicit --output. "-" passes here as an
    // ordinary name; its meaning is left to the writer.
    options.output = DefaultOutput(options.exam, options.format);
    if (parser.isSet(output)) {
        options.output = parser.value(output);
        // An explicitly empty name, as in -o "", is refused rather than falling back to the
        // default.
        if (options.output.isEmpty()) {
            return refuse(QStringLiteral("--output: an empty file name"));
        }
    }
    // Only whether --force was given is recorded. Whether an existing file may then be replaced is
    // decided when the output is written.
    options.force = parser.isSet(force);
    return command;
}

}  // namespace lumora
