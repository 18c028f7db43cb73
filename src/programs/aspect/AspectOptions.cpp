// The command line of lumora-aspect.
#include "aspectcli/AspectOptions.h"

#include <QCommandLineParser>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "aspect/DrillReport.h"
#include "aspect/ViewReport.h"
#include "base/Utf8.h"
#include "content/Version.h"

namespace lumora {

namespace {

// The modes, and which of them each option belongs to. --help and --version
// stand alone; an option given without its mode is refused by name.
enum Mode : unsigned { kKindsMode = 1u << 0, kViewMode = 1u << 1, kQuizMode = 1u << 2 };

// Each row is one option. ParseAspectCommand builds its QCommandLineOption vector in the table's
// order, so a row's index in kOptions is also its option's index in that vector. The mode checks
// reach `modes` and `mode_switch` through that shared index.
struct OptionRow {
    const char* name;
    // The value's name as Qt shows it. A null pointer adds the option as a switch that takes no
    // value, which is how --kinds and --quiz are added.
    const char* value;  // nullptr for a switch
    // A bit set of Mode values. An option given while no bit of its set is the chosen mode is
    // refused. --format and --lang carry two bits, so they are taken with both --view and --quiz.
    unsigned modes;     // the modes it belongs to
    // Set for --kinds, --view and --quiz: giving such an option chooses its mode, and at most one
    // of them may be given at once.
    bool mode_switch;   // it chooses its mode
};

// clang-format off
constexpr std::array kOptions{
    OptionRow{"kinds", nullptr, kKindsMode, true},
    OptionRow{"view", "KIND", kViewMode, true},
    OptionRow{"aspect", "DEG", kViewMode, false},
    OptionRow{"length", "M", kViewMode, false},
    OptionRow{"breadth", "M", kViewMode, false},
    OptionRow{"range", "NM", kViewMode, false},
    OptionRow{"eye", "M", kViewMode, false},
    OptionRow{"quiz", nullptr, kQuizMode, true},
    OptionRow{"seed", "N", kQuizMode, false},
    OptionRow{"questions", "K", kQuizMode, false},
    OptionRow{"format", "FORMAT", kViewMode | kQuizMode, false},
    OptionRow{"lang", "LANG", kViewMode | kQuizMode, false},
};
// clang-format on

QString Name(const OptionRow& row) {
    // The row's name without dashes; every message puts "--" in front itself.
    return QString::fromLatin1(row.name);
}

}  // namespace

QString AspectVersionText() {
    // No newline here: main adds it when it prints the line.
    return QStringLiteral("lumora-aspect ") + QLatin1String(kVersion);
}

// One line per entry of VesselKinds(), in that order, each ending in a newline, so a script can
// split the output at newlines and then at the tab.
QString KindsText() {
    QString text;
    for (const VesselKindInfo& kind : VesselKinds()) {
        text += Utf8(kind.id) + QLatin1Char('\t') + Utf8(kind.english) + QLatin1Char('\n');
    }
    return text;
}

// The places %1 to %7 are filled in order from the range, eye and question limits. The one literal
// percent sign is written %%, which arg() leaves alone because no digit follows it, and the final
// replace turns it back into a single %.
QString AspectHelpText() {
    return QStringLiteral(
               "Usage: lumora-aspect --kinds\n"
               "       lumora-aspect --view KIND --aspect DEG [--length M] [--breadth M] [--range NM]\n"
               "                     [--eye M] [--format text|json] [--lang en|ru]\n"
               "       lumora-aspect --quiz [--seed N] [--questions K] [--format text|json] [--lang en|ru]\n"
               "Shows a vessel's navigation lights as an observer sees them from any bearing and\n"
               "range, after Rules 21 and 22 and Annex I of the Regulations (COLREG 1972), and\n"
               "writes exercises on them: what she is, her aspect, and what own ship does by\n"
               "Rules 13 to 18.\n"
               "\n"
               "  --kinds              list the kinds of vessel: ID, a tab, the name\n"
               "  --view KIND          what is seen of a vessel of KIND (an ID of --kinds)\n"
               "  --aspect DEG         the observer's bearing from her bow, 0 to 360 clockwise\n"
               "                       (her starboard side is 0 to 180)\n"
               "  --length M           her length in metres, within the kind's limits\n"
               "                       (default: the kind's usual length)\n"
               "  --breadth M          her breadth in metres, above 0 and at most half the\n"
               "                       length (default: 1 m and 15%% of the length)\n"
               "  --range NM           the observer's distance from her midship in nautical\n"
               "                       miles, from her length up to %1 (default: %2)\n"
               "  --eye M              the observer's eye above the water, 0 to %3 m (default: %4)\n"
               "  --quiz               an exercise: targets on a collision course, three questions\n"
               "                       on each (as text for a teacher to print, with the key)\n"
               "  --seed N             the exercise's seed, a whole number: the same seed gives\n"
               "                       the same exercise (default: drawn by chance)\n"
               "  --questions K        the number of questions, %5 to %6 (default: %7)\n"
               "  --format text|json   text for a reader or one line of JSON (default: text)\n"
               "  --lang en|ru         the language of the words (default: en)\n"
               "  -h, --help           show this help and exit\n"
               "  --version            show the version and exit\n"
               "\n"
               "A lamp is seen while it stands in its arc (Rule 21; its edges as Annex I section 9\n"
               "allows: full intensity to 5 degrees inside an after limit, half at the limit, cut\n"
               "off 3 degrees outside; a sidelight cut off 2 degrees outside its forward limit) and\n"
               "while the light it gives at the eye is at least 2e-7 lux, for a lamp built to the\n"
               "least intensity of its Rule 22 range by the law of Annex I section 8.\n"
               "\n"
               "Exit status: 0 on success, 2 when the command line is wrong.\n"
               "\n"
               "Examples: lumora-aspect --view power --length 60 --aspect 90 --format json\n"
               "          lumora-aspect --view trawling-making-way --aspect 315 --range 2 --lang ru\n"
               "          lumora-aspect --quiz --seed 7\n")
        .arg(kLongestRange)
        .arg(kUsualRange)
        .arg(kHighestEye)
        .arg(kUsualEye)
        .arg(kFewestQuestions)
        .arg(kMostQuestions)
        .arg(kUsualQuestions)
        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// Checks run in a fixed order: Qt's own parse, then --help and --version, then stray arguments,
// the mode, options outside the mode, and last the values of the mode's own options. The first
// failure returns at once as kRefuse with a one-line reason, and the fields set before it stay in
// the returned command.
AspectCommand ParseAspectCommand(const QStringList& arguments) {
    AspectCommand command;
    // Marks the command refused and returns a copy of it, so each check can end in `return
    // refuse(...)`. The command is captured by reference, so the format or language already read
    // are in the copy.
    auto refuse = [&command](const QString& why) {
        command.action = AspectCommand::Action::kRefuse;
        command.error = why;
        return command;
    };

    QCommandLineParser parser;
    // In this mode "-view" reads as the long option view, not as the single-letter switches -v -i
    // -e -w.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Filled in kOptions order so that options[i] stands for kOptions[i]; the lookups below depend
    // on it. No descriptions are given, because the help text is written by hand.
    std::vector<QCommandLineOption> options;
    for (const OptionRow& row : kOptions) {
        options.emplace_back(Name(row), QString(), row.value ? QString::fromLatin1(row.value) : QString());
        parser.addOption(options.back());
    }
    // These are added outside the table: they belong to no mode and are answered before the mode
    // checks.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    parser.addOptions({help, version});
    // Qt refuses unknown options and an option missing its value, and its error text becomes the
    // reason.
    if (!parser.parse(arguments)) {
        return refuse(parser.errorText());
    }
    // Help is tested before version and before any mode check, so --help given with other known
    // options only prints the help.
    if (parser.isSet(help)) {
        command.action = AspectCommand::Action::kHelp;
        return command;
    }
    if (parser.isSet(version)) {
        command.action = AspectCommand::Action::kVersion;
        return command;
    }
    // The program takes no positional arguments; only the first stray one is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }
    // Finds a row by name and returns the option at the same index in `options`. A name missing
    // from the table falls back to options.front(), the --kinds switch.
    auto option = [&](const char* name) -> const QCommandLineOption& {
        for (std::size_t i = 0; i < kOptions.size(); ++i) {
            if (qstrcmp(kOptions[i].name, name) == 0) {
                return options[i];
            }
        }
        return options.front();  // every name asked for is in the table
    };

    // The mode: the one mode switch given; every option given must belong to it.
    unsigned mode = 0;
    // Holds the first mode switch found so that a second one can be refused with both names, for
    // example "--view and --quiz do not go together".
    const OptionRow* mode_row = nullptr;
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        if (kOptions[i].mode_switch && parser.isSet(options[i])) {
            if (mode_row != nullptr) {
                return refuse(QStringLiteral("--%1 and --%2 do not go together")
                                  .arg(Name(*mode_row), Name(kOptions[i])));
            }
            mode_row = &kOptions[i];
            mode = kOptions[i].modes;
        }
    }
    // Each option given is tested against the chosen mode's bit. With no switch given, mode is 0,
    // so an option such as --aspect 90 without --view is refused here and does not open the
    // window.
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        if (parser.isSet(options[i]) && (kOptions[i].modes & mode) == 0) {
            // Gathers the mode switches whose bits overlap the option's bits, for the message:
            // --seed gives "--seed is for --quiz", and --format gives "--format is for --view,
            // --quiz".
            QStringList owners;
            for (const OptionRow& row : kOptions) {
                if (row.mode_switch && (row.modes & kOptions[i].modes) != 0) {
                    owners << QStringLiteral("--") + Name(row);
                }
            }
            return refuse(
                QStringLiteral("--%1 is for %2").arg(Name(kOptions[i]), owners.join(QStringLiteral(", "))));
        }
    }
    // Here no table option was given at all, since the loop above refused any option without a
    // mode; main takes kWindow as the window.
    if (mode == 0) {
        command.action = AspectCommand::Action::kWindow;
        return command;
    }
    // --kinds owns no other options, and the loop above has already refused any others.
    if (mode == kKindsMode) {
        command.action = AspectCommand::Action::kKinds;
        return command;
    }

    // --view and --quiz.
    const QCommandLineOption& format = option("format");
    // Case and surrounding blanks are ignored, so " JSON " is taken, but a refusal quotes the
    // value as typed. Without --format the command keeps kText.
    if (parser.isSet(format)) {
        const QString value = parser.value(format).trimmed().toLower();
        if (value == QLatin1String("text")) {
            command.format = AspectFormat::kText;
        } else if (value == QLatin1String("json")) {
            command.format = AspectFormat::kJson;
        } else {
            return refuse(
                QStringLiteral("--format: '%1' is not one of text, json").arg(parser.value(format)));
        }
    }
    const QCommandLineOption& lang = option("lang");
    if (parser.isSet(lang)) {
        // The code is trimmed and lowered before the lookup. The list in the refusal comes from
        // LanguageCodes, so it names every code the lookup knows.
        const std::optional<Language> language =
            LanguageOfCode(parser.value(lang).trimmed().toLower().toStdString());
        if (!language) {
            return refuse(QStringLiteral("--lang: '%1' is not one of %2")
                              .arg(parser.value(lang), QString::fromStdString(LanguageCodes(", "))));
        }
        command.language = *language;
    }

    // Only --seed and --questions remain to be read for --quiz; this branch returns, so the --view
    // checks below never run in this mode.
    if (mode == kQuizMode) {
        const QCommandLineOption& seed = option("seed");
        if (parser.isSet(seed)) {
            // The read is stored straight into the optional and then tested, so a failed read
            // leaves it empty and refuses. Any 64-bit value is taken, 0 included.
            command.quiz.seed = ReadWhole(parser.value(seed));
            if (!command.quiz.seed) {
                return refuse(QStringLiteral("--seed: '%1' is not a whole number from 0 to %2")
                                  .arg(parser.value(seed))
                                  .arg(std::numeric_limits<std::uint64_t>::max()));
            }
        }
        const QCommandLineOption& questions = option("questions");
        if (parser.isSet(questions)) {
            const std::optional<std::uint64_t> count = ReadWhole(parser.value(questions));
            // The count is read as a 64-bit number and bounded before the cast to int, so a value
            // too large for int is refused rather than converted.
            if (!count || *count < kFewestQuestions || *count > kMostQuestions) {
                return refuse(QStringLiteral("--questions: '%1' is not a number of questions from %2 to %3")
                                  .arg(parser.value(questions))
                                  .arg(kFewestQuestions)
                                  .arg(kMostQuestions));
            }
            command.quiz.questions = static_cast<int>(*count);
        }
        command.action = AspectCommand::Action::kQuiz;
        return command;
    }

    // --view.
    ViewRequest& view = command.view;
    // --view is set whenever this line is reached, because mode is kViewMode only when its switch
    // was given. The lookup uses the trimmed ID, while the refusal quotes the value as typed.
    const QString kind_id = parser.value(option("view")).trimmed();
    view.kind = FindVesselKind(kind_id.toStdString());
    if (view.kind == nullptr) {
        return refuse(QStringLiteral("--view: '%1' is not a kind of vessel (see lumora-aspect --kinds)")
                          .arg(parser.value(option("view"))));
    }
    // The kind's usual, shortest and longest lengths drive the default length and the check on
    // --length.
    const VesselKindInfo& kind = *view.kind;

    const QCommandLineOption& aspect = option("aspect");
    // --aspect has no default, and it is the only option that --view requires.
    if (!parser.isSet(aspect)) {
        return refuse(QStringLiteral("--view needs --aspect DEG, the observer's bearing from her bow"));
    }
    const std::optional<double> degrees = ReadDecimal(parser.value(aspect));
    // 0 and 360 are both accepted and name the same bearing. ReadDecimal takes only plain
    // decimals, so this comparison never sees nan or an infinity.
    if (!degrees || *degrees < 0 || *degrees > 360) {
        return refuse(QStringLiteral("--aspect: '%1' is not a number of degrees from 0 to 360")
                          .arg(parser.value(aspect)));
    }
    view.observer.aspect = *degrees;

    // Without --length the kind's usual length is used. A given length must lie within the kind's
    // limits, ends included.
    view.length = kind.usual;
    const QCommandLineOption& length = option("length");
    if (parser.isSet(length)) {
        const std::optional<double> metres = ReadDecimal(parser.value(length));
        if (!metres || *metres < kind.shortest || *metres > kind.longest) {
            return refuse(QStringLiteral("--length: '%1' is not a length from %2 to %3 m, as %4 takes")
                              .arg(parser.value(length))
                              .arg(kind.shortest)
                              .arg(kind.longest)
                              .arg(Utf8(kind.id)));
        }
        view.length = *metres;
    }

    // The default breadth is worked out from the final length, so it has to come after --length;
    // BreadthFits tests a given breadth against that same length.
    view.breadth = BreadthForLength(view.length);
    const QCommandLineOption& breadth = option("breadth");
    if (parser.isSet(breadth)) {
        const std::optional<double> metres = ReadDecimal(parser.value(breadth));
        if (!metres || !BreadthFits(view.length, *metres)) {
            return refuse(
                QStringLiteral("--breadth: '%1' is not a breadth above 0 and at most %2 m, half her length")
                    .arg(parser.value(breadth))
                    .arg(view.length / 2));
        }
        view.breadth = *metres;
    }

    // Here the range is tested only against its fixed bounds. Without --range, the Observer keeps
    // the range it starts with, and the next test applies either way.
    const QCommandLineOption& range = option("range");
    if (parser.isSet(range)) {
        const std::optional<double> miles = ReadDecimal(parser.value(range));
        if (!miles || *miles <= 0 || *miles > kLongestRange) {
            return refuse(QStringLiteral("--range: '%1' is not a range above 0 and at most %2 nautical miles")
                              .arg(parser.value(range))
                              .arg(kLongestRange));
        }
        view.observer.range = *miles;
    }
    // This floor depends on the length, so it is tested once the length and the range are both
    // settled, and it also catches a default range that is too close for a long vessel. The
    // suggested distance is rounded up to three decimals so that it passes: 0.0324 gives
    // ceil(32.4) / 1000 = 0.033.
    const double shortest = ShortestRange(view.length);
    if (view.observer.range < shortest) {
        return refuse(
            QStringLiteral("--range: %1 nautical miles is closer than her own length (%2 m) from her "
                           "midship; stand at least %3 off")
                .arg(view.observer.range)
                .arg(view.length)
                .arg(JsonNumber(std::ceil(shortest * 1000.0) / 1000.0)));
    }

    const QCommandLineOption& eye = option("eye");
    // 0 is allowed, an eye at the water. Without --eye, the Observer's starting value stays.
    if (parser.isSet(eye)) {
        const std::optional<double> metres = ReadDecimal(parser.value(eye));
        if (!metres || *metres < 0 || *metres > kHighestEye) {
            return refuse(QStringLiteral("--eye: '%1' is not a height from 0 to %2 m")
                              .arg(parser.value(eye))
                              .arg(kHighestEye));
        }
        view.observer.eye = *metres;
    }
    command.action = AspectCommand::Action::kView;
    return command;
}

// Expects the kView command that ParseAspectCommand returns, with its kind set. The report is made
// once and then written as JSON or as text in the chosen language.
QString ViewOutput(const AspectCommand& command) {
    const ViewRequest& view = command.view;
    const ViewReport report = MakeViewReport(*view.kind, view.length, view.breadth, view.observer);
    return command.format == AspectFormat::kJson ? ViewJson(report, command.language)
                                                 : ViewText(report, command.language);
}

// Without --seed, two draws from std::random_device are joined into one 64-bit seed, the first in
// the high 32 bits. value_or takes its fallback as an argument, so both draws are made even when a
// seed was given.
QString QuizOutput(const AspectCommand& command) {
    const std::uint64_t seed =
        command.quiz.seed.value_or((std::uint64_t{std::random_device{}()} << 32) | std::random_device{}());
    // Drill JSON is not given the language; only the text output uses it.
    const Drill drill = MakeDrill(seed, command.quiz.questions);
    return command.format == AspectFormat::kJson ? DrillJson(drill) : DrillText(drill, command.language);
}

}  // namespace lumora
