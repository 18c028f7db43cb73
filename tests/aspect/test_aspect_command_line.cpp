// lumora-aspect's command line and words: the options it takes and refuses,
// the number reader, the aspect in a navigator's words, the lamps seen in
// words, and the JSON of --view read back.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include "TestMain.h"

#include "aspect/AspectWords.h"
#include "aspect/DrillReport.h"
#include "aspect/ViewReport.h"
#include "aspectcli/AspectOptions.h"

namespace test_aspect_command_line {

using namespace lumora;

namespace {

// Prepends a program name so that the list reads like a full command line as the parser sees it,
// with the test's options after it.
AspectCommand Parse(const QStringList& arguments) {
    return ParseAspectCommand(QStringList{QStringLiteral("lumora-aspect")} + arguments);
}

// Splits a literal on spaces and drops empty parts, so a doubled space in a test line never
// becomes an empty argument.
QStringList Words(const char* line) {
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

// Each private slot runs as one QtTest case; a slot with the _data suffix fills the rows that its
// namesake runs once per row, and the moc file included at the end supplies the Qt meta-object
// code.
class TestAspectCommandLine : public QObject {
    Q_OBJECT

private slots:
    void modes() {
        // With no option at all the command opens the window; --help, --version and --kinds each
        // stand alone as their own action.
        QCOMPARE(Parse({}).action, AspectCommand::Action::kWindow);
        QCOMPARE(Parse({"--help"}).action, AspectCommand::Action::kHelp);
        QCOMPARE(Parse({"--version"}).action, AspectCommand::Action::kVersion);
        QCOMPARE(Parse({"--kinds"}).action, AspectCommand::Action::kKinds);

        // Every option of --view is given at once, with a fractional aspect and range, and each is
        // read back into its field; --lang ru picks Russian.
        const AspectCommand view =
            Parse(Words("--view trawling --aspect 45.5 --length 30 --breadth 7 --range 1.5 "
                        "--eye 8 --format json --lang ru"));
        QCOMPARE(view.action, AspectCommand::Action::kView);
        QCOMPARE(view.view.kind->kind, VesselKind::kTrawling);
        QCOMPARE(view.view.observer.aspect, 45.5);
        QCOMPARE(view.view.length, 30.0);
        QCOMPARE(view.view.breadth, 7.0);
        QCOMPARE(view.view.observer.range, 1.5);
        QCOMPARE(view.view.observer.eye, 8.0);
        QCOMPARE(view.format, AspectFormat::kJson);
        QCOMPARE(view.language, Language::kRussian);

        // What is not given: the kind's usual length, the breadth for it,
        // the usual range and eye, text in English.
        const AspectCommand plain = Parse(Words("--view power --aspect 0"));
        QCOMPARE(plain.view.length, plain.view.kind->usual);
        QCOMPARE(plain.view.breadth, BreadthForLength(plain.view.kind->usual));
        QCOMPARE(plain.view.observer.range, kUsualRange);
        QCOMPARE(plain.view.observer.eye, kUsualEye);
        QCOMPARE(plain.format, AspectFormat::kText);
        QCOMPARE(plain.language, Language::kEnglish);
        const AspectCommand quiz =
            Parse(Words("--quiz --seed 18446744073709551615 --questions 100 --format json "
                        "--lang ru"));
        QCOMPARE(quiz.action, AspectCommand::Action::kQuiz);
        // The largest value a 64-bit unsigned integer can hold is accepted as a seed; the refusals
        // below show that one more is refused.
        QCOMPARE(quiz.quiz.seed, std::optional<std::uint64_t>(18446744073709551615u));
        QCOMPARE(quiz.quiz.questions, 100);
        QCOMPARE(quiz.format, AspectFormat::kJson);
        QCOMPARE(quiz.language, Language::kRussian);
        const AspectCommand plain_quiz = Parse(Words("--quiz"));
        QCOMPARE(plain_quiz.action, AspectCommand::Action::kQuiz);
        // Without --seed the seed field carries no value at all, rather than zero.
        QVERIFY(!plain_quiz.quiz.seed);
        QCOMPARE(plain_quiz.quiz.questions, kUsualQuestions);
        // Together with 100 accepted above and 0 and 101 refused below, this pins both ends of the
        // question count.
        QCOMPARE(Parse(Words("--quiz --questions 1")).quiz.questions, 1);
    }

    // Anything wrong is refused with one line that names what is wrong.
    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("named");
        // Each row pairs a command line with a fragment that its one-line error must contain; most
        // fragments quote the option and the offending text as the parser echoes them.
        const struct {
            const char* line;
            const char* named;
        } kRows[] = {
            {"--view boat --aspect 10", "'boat' is not a kind"},
            {"--view power", "--aspect"},
            {"--view power --aspect abc", "--aspect: 'abc'"},
            {"--view power --aspect 361", "--aspect: '361'"},
            {"--view power --aspect -1", "--aspect: '-1'"},
            {"--view power --aspect nan", "--aspect: 'nan'"},
            {"--view power --aspect 1e2", "--aspect: '1e2'"},
            {"--view power --aspect 10 --range -2", "--range: '-2'"},
            {"--view power --aspect 10 --range 0", "--range: '0'"},
            {"--view power --aspect 10 --range 101", "--range: '101'"},
            {"--view power --aspect 10 --length 400 --range 0.1", "closer than her own length"},
            {"--view power --aspect 10 --length 6", "--length: '6'"},
            {"--view power --aspect 10 --length 401", "--length: '401'"},
            {"--view nuc --aspect 10 --length 11", "--length: '11'"},
            {"--view power --aspect 10 --length 60 --breadth 31", "--breadth: '31'"},
            {"--view power --aspect 10 --breadth 0", "--breadth: '0'"},
            {"--view power --aspect 10 --eye -3", "--eye: '-3'"},
            {"--view power --aspect 10 --format xml", "--format: 'xml'"},
            {"--view power --aspect 10 --lang de", "--lang: 'de'"},
            {"--kinds --view power", "do not go together"},
            {"--aspect 10", "--aspect is for --view"},
            {"--kinds --format json", "--format is for --view"},
            {"--drill", "Unknown option 'drill'"},
            {"--quiz --seed -1", "--seed: '-1'"},
            {"--quiz --seed 1.5", "--seed: '1.5'"},
            {"--quiz --seed 18446744073709551616", "--seed: '18446744073709551616'"},
            {"--quiz --seed x", "--seed: 'x'"},
            {"--quiz --questions 0", "--questions: '0'"},
            {"--quiz --questions 101", "--questions: '101'"},
            {"--quiz --questions ten", "--questions: 'ten'"},
            {"--quiz --questions 5 --format csv", "--format: 'csv'"},
            {"--quiz --lang fr", "--lang: 'fr'"},
            {"--quiz --aspect 10", "--aspect is for --view"},
            {"--view power --aspect 10 --seed 3", "--seed is for --quiz"},
            {"--quiz --view power", "do not go together"},
            {"--view power --aspect 10 extra", "unexpected argument 'extra'"},
        };
        // Each row's line doubles as its test name in the report.
        for (const auto& row : kRows) {
            QTest::addRow("%s", row.line) << QString::fromUtf8(row.line) << QString::fromUtf8(row.named);
        }
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(QString, named);
        // Splits on single spaces without skipping empty parts, so every row must keep exactly one
        // space between words.
        const AspectCommand command = Parse(line.split(QLatin1Char(' ')));
        QCOMPARE(command.action, AspectCommand::Action::kRefuse);
        // On failure the whole error is printed, to show what the parser named instead.
        QVERIFY2(command.error.contains(named), qPrintable(command.error));
        // A refusal is a single line, with no newline anywhere in the message.
        QVERIFY(!command.error.contains(QLatin1Char('\n')));
    }

    void readDecimal() {
        // Surrounding spaces, a leading dot and a trailing dot are all accepted; the wrong forms
        // below cover a decimal comma, exponents, inf and nan, hex, a doubled sign, extra dots,
        // trailing letters and digits outside ASCII.
        QCOMPARE(ReadDecimal(u"45"), std::optional<double>(45));
        QCOMPARE(ReadDecimal(u" -2.5 "), std::optional<double>(-2.5));
        QCOMPARE(ReadDecimal(u".5"), std::optional<double>(0.5));
        QCOMPARE(ReadDecimal(u"7."), std::optional<double>(7));
        for (const char* wrong : {"", " ", "1,5", "1e3", "inf", "nan", "0x10", "--1", "1.2.3", "12a", "١٢"}) {
            QVERIFY2(!ReadDecimal(QString::fromUtf8(wrong)), wrong);
        }
        // A thousand nines, far beyond the range of a double, must be refused rather than read as
        // some value.
        QVERIFY(!ReadDecimal(QString(1000, QLatin1Char('9'))));
    }

    void readWhole() {
        // Leading zeros and surrounding spaces are accepted, and the top of the 64-bit range reads
        // exactly.
        QCOMPARE(ReadWhole(u"0"), std::optional<std::uint64_t>(0));
        QCOMPARE(ReadWhole(u" 42 "), std::optional<std::uint64_t>(42));
        QCOMPARE(ReadWhole(u"007"), std::optional<std::uint64_t>(7));
        QCOMPARE(ReadWhole(u"18446744073709551615"), std::optional<std::uint64_t>(18446744073709551615u));
        // Signs, decimals, exponents, one past the 64-bit top, inner spaces, hex, and non-ASCII or
        // fullwidth digits are all refused.
        for (const char* wrong : {"", " ", "-1", "+1", "1.0", "1e3", "18446744073709551616",
                                  "99999999999999999999", "0x10", "1 2", "١٢", "１"}) {
            QVERIFY2(!ReadWhole(QString::fromUtf8(wrong)), wrong);
        }
        // A thousand zeros are refused although their value is 0 and "007" is accepted, so the
        // length of the text alone can make the reader refuse.
        QVERIFY(!ReadWhole(QString(1000, QLatin1Char('0'))));
    }

    // The JSON of --quiz, read back: its keys in their order, numbers as
    // numbers, answers as 0-based indices into their options, the aspect
    // question null where it is not asked.
    void quizJsonReadsBack() {
        // Seed 7 with 30 questions gives enough questions for both forms of the aspect question to
        // appear; the count of nulls is checked below.
        const AspectCommand command = Parse(Words("--quiz --seed 7 --questions 30 --format json"));
        const QString json = QuizOutput(command);
        // The whole document sits on one line: there is exactly one newline, and it is the last
        // character.
        QVERIFY(json.endsWith(QLatin1Char('\n')) && json.count(QLatin1Char('\n')) == 1);
        QJsonParseError error;
        const QJsonObject quiz = QJsonDocument::fromJson(json.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The top level holds only the seed and the question list.
        QCOMPARE(quiz.keys().size(), 2);
        QCOMPARE(quiz[QLatin1String("seed")].toInteger(), 7);
        // The prefix pins the key order and the space after each colon, which a parsed object
        // would not show.
        QVERIFY(json.startsWith(QStringLiteral("{\"seed\": 7, \"questions\": [")));
        const QJsonArray questions = quiz[QLatin1String("questions")].toArray();
        QCOMPARE(questions.size(), 30);
        // Rebuilds the drill from the same seed and count; the test relies on that giving the same
        // questions, so each JSON entry can be checked against the question it came from.
        const Drill drill = MakeDrill(7, 30);
        int nulls = 0;
        for (qsizetype i = 0; i < questions.size(); ++i) {
            const QJsonObject q = questions[i].toObject();
            const DrillQuestion& made = drill.questions[static_cast<std::size_t>(i)];
            // Eleven keys: kind plus the ten whose order is checked at the end.
            QCOMPARE(q.keys().size(), 11);
            for (const char* key : {"length", "bearing", "aspect", "range", "own_speed", "speed"}) {
                // Numeric fields must be JSON numbers, not strings.
                QVERIFY2(q[QLatin1String(key)].isDouble(), key);
            }
            QCOMPARE(q[QLatin1String("kind")].toString().toStdString(), KindInfo(made.encounter.kind).id);
            QCOMPARE(q[QLatin1String("bearing")].toDouble(), made.encounter.bearing);
            QCOMPARE(q[QLatin1String("lights")].toArray().size(), static_cast<qsizetype>(made.seen.size()));
            const QJsonObject what = q[QLatin1String("what")].toObject();
            QCOMPARE(what[QLatin1String("options")].toArray().size(), kWhatOptions);
            // The answer is a 0-based index into the options, and the option it picks is the
            // kind's own id.
            QCOMPARE(what[QLatin1String("options")][what[QLatin1String("answer")].toInt()].toString(),
                     q[QLatin1String("kind")].toString());
            const QJsonValue aspect = q[QLatin1String("aspect_question")];
            // The aspect question is null exactly where the drill asked none.
            QCOMPARE(aspect.isNull(), !made.aspect.has_value());
            if (aspect.isNull()) {
                ++nulls;
            } else {
                const QJsonArray options = aspect[QLatin1String("options")].toArray();
                QCOMPARE(options.size(), kAspectOptions);
                QVERIFY(options[0].isDouble());
                QCOMPARE(aspect[QLatin1String("answer")].toInt(), made.aspect->answer);
            }
            const QJsonObject action = q[QLatin1String("action")].toObject();
            const QString right =
                action[QLatin1String("options")][action[QLatin1String("answer")].toInt()].toString();
            // The right option's text, mapped back through FindAction, must give the action that
            // the English ruling decides for the encounter.
            QCOMPARE(FindAction(right.toStdString()), Decide(made.encounter, Language::kEnglish).action);
        }
        // With seed 7 some questions carry an aspect question and some do not, so both forms of
        // the key are exercised.
        QVERIFY(nulls > 0 && nulls < 30);
        QVERIFY(json.contains(QStringLiteral("\"aspect_question\": null")));
        // Key order inside a question: each key must be found after the one before it, starting
        // from the first "kind", so a reordered key fails with its own name.
        const qsizetype kind_at = json.indexOf(QStringLiteral("\"kind\""));
        qsizetype at = kind_at;
        for (const char* key : {"length", "bearing", "aspect", "range", "own_speed", "speed", "lights",
                                "what", "aspect_question", "action"}) {
            const qsizetype next = json.indexOf(QStringLiteral("\"%1\":").arg(QLatin1String(key)), at);
            QVERIFY2(next > at, key);
            at = next;
        }
    }

    // The text for a teacher: each question, then the key with the rule of
    // each answer and what it asks next, then the score by question kind.
    void quizText() {
        // Without a count the drill has kUsualQuestions questions, which both counts below expect.
        const Drill drill = MakeDrill(7);
        const QString english = DrillText(drill, Language::kEnglish);
        const QString russian = DrillText(drill, Language::kRussian);
        QCOMPARE(english.count(QStringLiteral("Question ")), kUsualQuestions);
        QCOMPARE(english.count(QStringLiteral("  1. What is she?")), kUsualQuestions);
        // The key follows the last question, and the score follows the key.
        QVERIFY(english.indexOf(QStringLiteral("\nKey\n")) >
                english.lastIndexOf(QStringLiteral("Question ")));
        QVERIFY(english.indexOf(QStringLiteral("Score by question kind")) >
                english.indexOf(QStringLiteral("\nKey\n")));
        // Each question's rule and next step, decided on their own, must appear in the text; the
        // strings are UTF-8 bytes turned into QString.
        for (const DrillQuestion& q : drill.questions) {
            const Ruling ruling = Decide(q.encounter, Language::kEnglish);
            QVERIFY(english.contains(
                QString::fromUtf8(ruling.rule.data(), static_cast<qsizetype>(ruling.rule.size()))));
            QVERIFY(english.contains(
                QString::fromUtf8(ruling.next.data(), static_cast<qsizetype>(ruling.next.size()))));
            const Ruling ru = Decide(q.encounter, Language::kRussian);
            QVERIFY(
                russian.contains(QString::fromUtf8(ru.next.data(), static_cast<qsizetype>(ru.next.size()))));
        }
        // The Russian text carries its own heading and no English question word.
        QVERIFY(russian.contains(QStringLiteral("Ответы")));
        QVERIFY(!russian.contains(QStringLiteral("Question")));
    }

    void aspectInWords_data() {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        // Aspects past 180 read as red, counted back from 360: 240 gives Red 120 and 337.5 gives
        // Red 22.5, with a decimal comma in Russian.
        QTest::newRow("ahead") << 0.0 << "right ahead"
                               << "прямо по носу";
        // 360 reads the same as 0: right ahead.
        QTest::newRow("360") << 360.0 << "right ahead"
                             << "прямо по носу";
        QTest::newRow("astern") << 180.0 << "right astern"
                                << "прямо по корме";
        QTest::newRow("green 45") << 45.0 << "Green 45"
                                  << "45° правого борта";
        QTest::newRow("red 120") << 240.0 << "Red 120"
                                 << "120° левого борта";
        QTest::newRow("green 90") << 90.0 << "Green 90"
                                  << "90° правого борта";
        QTest::newRow("half") << 337.5 << "Red 22.5"
                              << "22,5° левого борта";
        // An aspect 0.04 short of 360 still reads right ahead rather than as a tiny red angle.
        QTest::newRow("just off ahead") << 359.96 << "right ahead"
                                        << "прямо по носу";
    }
    void aspectInWords() {
        QFETCH(double, aspect);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QCOMPARE(AspectWords(aspect, Language::kEnglish), english);
        QCOMPARE(AspectWords(aspect, Language::kRussian), russian);
    }

    void seenInWords() {
        // The first observer value is the aspect: from 0 both sidelights show with the masthead
        // lights, and from 180 the sternlight.
        const ViewReport ahead = MakeViewReport(*FindVesselKind("power"), 60, 10, {0, 1, 15});
        QCOMPARE(SeenWords(ahead.seen, Language::kEnglish),
                 QStringLiteral("two white masthead lights, green sidelight, red sidelight"));
        QCOMPARE(SeenWords(ahead.seen, Language::kRussian),
                 QStringLiteral("два белых топовых огня, зелёный бортовой огонь, красный бортовой огонь"));
        const ViewReport hover = MakeViewReport(*FindVesselKind("air-cushion"), 30, 10, {180, 1, 15});
        QCOMPARE(SeenWords(hover.seen, Language::kEnglish),
                 QStringLiteral("flashing yellow all-round light, white sternlight"));
        QCOMPARE(SeenWords(hover.seen, Language::kRussian),
                 QStringLiteral("жёлтый проблесковый круговой огонь, белый кормовой огонь"));
        const ViewReport ship = MakeViewReport(*FindVesselKind("anchored"), 150, 20, {90, 1, 15});
        // Only a part of the anchored vessel's list is checked, and only in Russian.
        QVERIFY(SeenWords(ship.seen, Language::kRussian)
                    .contains(QStringLiteral("три белых огня освещения палубы")));
        // An empty list reads as "no lights".
        QCOMPARE(SeenWords({}, Language::kEnglish), QStringLiteral("no lights"));
    }

    // The JSON of --view, read back: its keys in their order, numbers as
    // numbers, one entry per lamp seen.
    void viewJsonReadsBack() {
        // Options come in any order: --length before --aspect is read as in the other tests.
        AspectCommand command = Parse(Words("--view towing --length 60 --aspect 180 --format json"));
        QCOMPARE(command.action, AspectCommand::Action::kView);
        const QString json = ViewOutput(command);
        QVERIFY(json.endsWith(QLatin1Char('\n')));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject view = document.object();
        // The document starts with {"kind": so the first key is found at index 1; the check allows
        // that once, and after it every key must lie past the one before.
        qsizetype at = 0;
        for (const char* key : {"kind", "length", "breadth", "aspect", "range", "eye", "lights", "seen"}) {
            const qsizetype next = json.indexOf(QStringLiteral("\"%1\":").arg(QLatin1String(key)));
            QVERIFY2(next > at || (at == 0 && next == 1), key);
            at = next;
            QVERIFY(view.contains(QLatin1String(key)));
        }
        // Exactly the eight keys listed, and no others.
        QCOMPARE(view.size(), 8);
        QCOMPARE(view[QLatin1String("kind")].toString(), QStringLiteral("towing"));
        QCOMPARE(view[QLatin1String("length")].toDouble(), 60.0);
        QCOMPARE(view[QLatin1String("aspect")].toDouble(), 180.0);
        // From astern, at 180, a towing vessel shows only these two lights.
        QCOMPARE(view[QLatin1String("seen")].toString(),
                 QStringLiteral("yellow towing light, white sternlight"));
        const QJsonArray lights = view[QLatin1String("lights")].toArray();
        QCOMPARE(lights.size(), 2);
        const QJsonObject towing = lights[0].toObject();
        // Each lamp entry has six keys: role, colour, flashing, intensity, and its x and y.
        QCOMPARE(towing.keys().size(), 6);
        QCOMPARE(towing[QLatin1String("role")].toString(), QStringLiteral("towing"));
        QCOMPARE(towing[QLatin1String("colour")].toString(), QStringLiteral("yellow"));
        QCOMPARE(towing[QLatin1String("flashing")].toBool(), false);
        QCOMPARE(towing[QLatin1String("intensity")].toDouble(), 1.0);
        QVERIFY(towing[QLatin1String("x")].isDouble() && towing[QLatin1String("y")].isDouble());
        // The towing light is listed first and sits higher than the sternlight.
        QVERIFY(towing[QLatin1String("y")].toDouble() > lights[1].toObject()[QLatin1String("y")].toDouble());

        // A tiny negative value comes out as a plain 0, with no minus sign.
        QCOMPARE(JsonNumber(-0.0001), QStringLiteral("0"));
        QCOMPARE(JsonNumber(12.5), QStringLiteral("12.5"));
        QCOMPARE(JsonString(QStringLiteral("a\"b\\\n")), QStringLiteral("\"a\\\"b\\\\\\u000a\""));
    }

    void kindsList() {
        const QStringList lines = KindsText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One line per vessel kind, each an id and a name split by one tab.
        QCOMPARE(lines.size(), static_cast<qsizetype>(VesselKinds().size()));
        QCOMPARE(lines.first(), QStringLiteral("power\tPower-driven vessel underway"));
        QStringList ids;
        for (const QString& line : lines) {
            QCOMPARE(line.count(QLatin1Char('\t')), 1);
            ids << line.section(QLatin1Char('\t'), 0, 0);
        }
        // The ids appear in the order of VesselKinds, so adding, removing or moving a kind changes
        // this line.
        QCOMPARE(ids.join(QLatin1Char(' ')),
                 QStringLiteral(
                     "power air-cushion sailing towing towing-long pushing towed towing-restricted nuc "
                     "nuc-making-way ram ram-making-way constrained trawling trawling-making-way fishing "
                     "fishing-making-way pilot anchored aground"));
    }
};

LUMORA_TEST(TestAspectCommandLine)

}  // namespace test_aspect_command_line

#include "test_aspect_command_line.moc"
