// Tests of the description table: the exact texts that the window shows and the
// examination compares, their form, their uniqueness within a class and the
// agreement of the English and Russian rows.
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTest>
#include "TestMain.h"

#include <climits>
#include <string_view>

#include "content/Descriptions.h"
#include "content/Figures.h"

namespace lumora::test_catalogue {
namespace {

// Wraps a UTF-16 literal view in a QString by reading its char16_t units as QChar and passing the
// length explicitly, so the view needs no terminator. For example, u" Судно на якоре." becomes a
// 16-character QString that keeps its leading blank.
QString Text(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// Maps only kRussian to "ru" and every other value to "en". The short names label data rows and
// failure messages, for example "ru 128".
QString LanguageName(Language language) {
    return language == Language::kRussian ? "ru" : "en";
}

// The Russian rows that are fixed word for word.
struct FixedRow {
    // The figure number, in the same numbering that FigureText takes.
    int figure;
    // A view of a literal with static storage, so the constexpr table refers to the text without
    // holding a copy. Every row begins with one blank, as the form test requires of all texts.
    std::u16string_view russian;
};
// clang-format off
constexpr FixedRow kFixedRussianRows[] = {
    {1, u" Судно с механическим двигателем на ходу. Вид с носа."},
    {2, u" Судно с механическим двигателем на ходу. Вид с правого борта."},
    {3, u" Судно с механическим двигателем на ходу. Вид с левого борта."},
    {4, u" Судно с механическим двигателем, длиной менее 50 м., на ходу. Вид с носа."},
    {7, u" Судно с механическим двигателем, занятое буксировкой. Длина буксира не превышает 200 м. Вид с носа."},
    {8, u" Судно с механическим двигателем буксирует другое судно. Длина буксира не превышает 200 м. Вид с правого борта."},
    {17, u" Судно с механическим двигателем, занятое буксировкой. Вид с кормы."},
    {18, u" Судно с механическим двигателем, длиной менее 50 м., буксирует малозаметное, полупогруженное судно или объект, длиной менее 100 м. Длина буксира не превышает 200 м. Вид с правого борта."},
    {30, u" Судно с механическим двигателем, буксирует лагом другое судно. Вид с носа."},
    {32, u" Судно с механическим двигателем, толкает вперёд другое судно. Вид с носа."},
    {42, u" Судно, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира не превышает 200 м. Вид с носа."},
    {52, u" Парусное судно на ходу или судно на вёслах. Вид с правого борта."},
    {56, u" Судно, длиной менее 50 м., занятое тралением. Не имеет хода относительно воды."},
    {62, u" Судно, занятое тралением, выметывает снасти. Имеет ход относительно воды. Вид с правого борта."},
    {66, u" Судно, занятое тралением, выбирает снасти. Имеет ход относительно воды. Вид с правого борта."},
    {79, u" Судно, занятое тралением. Снасть зацепилась за препятствие."},
    {81, u" Судно, занятое ловом рыбы. Не имеет хода относительно воды. Снасти простираются по горизонтали менее чем на 150 м."},
    {91, u" Судно, лишенное возможности управляться. Не имеет хода относительно воды."},
    {96, u" Судно, ограниченное в возможности маневрировать. Не имеет хода относительно воды."},
    {107, u" Судно, занятое работами по устранению минной опасности. Стоит на якоре."},
    {112, u" Судно при выполнении лоцманских обязяанностей. Не имеет хода относительно воды."},
    {119, u" Судно на якоре."},
    {120, u" Судно на мели."},
    {123, u" Судно, стеснённое своей осадкой, на ходу. Вид с носа."},
    {128, u" Судно, стеснённое своей осадкой, на ходу. Вид с левого бота."},
    {129, u" Судно, занятое дноуглубительными работами или подводными операциями. Имеет ход относительно воды. Вид с носа."},
    {136, u" Судно, производящее лов рыбы кошельковым неводом. Не имеет хода относительно воды."},
    {142, u" Судно на воздушной подушке находящееся в неводоизмещающем состоянии, на ходу. Вид с носа."},
    {149, u" Экраноплан при взлёте, посадке или полёте вблизи поверхности. Вид с носа."},
    {155, u" Судно на якоре."},
    {156, u" Судно под парусом и в то же время приводимое в движение механической установкой."},
    {157, u" Судно, занятое ловом рыбы."},
    {158, u" Судно, занятое ловом рыбы. Выметанные снасти простираются в море по горизонтали более чем на 150 м. от судна."},
    {159, u" Судно с механическим двигателем, занятое буксировкой или буксируемое судно при длине буксира более 200 м."},
    {160, u" Судно, лишенное возможности управляться."},
    {161, u" Судно, стеснённое своей осадкой."},
    {162, u" Судно на мели."},
    {163, u" Судно, занятое работами по устранению минной опасности."},
    {164, u" Судно, ограниченное в возможности маневрировать."},
    {165, u" Судно с механическим двигателем, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира превышает 200 м."},
    {166, u" Судно, занятое дноуглубительными работами или подводными операциями."},
};
// clang-format on

// The night figures that name no view: making no way, at anchor, aground, net fast.
const QSet<int> kNightFiguresWithoutView = {56,  57,  79,  80,  81,  82,  91,  96, 106,
                                            107, 112, 117, 118, 119, 120, 121, 136};

// kNone stands for a text whose last sentence names no view; the other four values are the ends of
// a vessel that a night picture can be seen from.
enum class View { kNone, kBow, kStarboard, kPort, kStern };

// Only a view sentence at the very end counts, because of the $ anchor. Both "view." and "viev."
// are accepted, so " A vessel engaged in fishing with purse seine gear. Making way. Bow viev."
// gives kBow.
View EnglishView(const QString& text) {
    static const QRegularExpression kPattern(" (Bow|Starboard|Port|Stern) vie[wv]\\.$");
    const QRegularExpressionMatch match = kPattern.match(text);
    if (!match.hasMatch()) {
        return View::kNone;
    }
    const QString word = match.captured(1);
    // The capture group admits only four words, so the final branch can only be "Stern".
    return word == "Bow"         ? View::kBow
           : word == "Starboard" ? View::kStarboard
           : word == "Port"      ? View::kPort
                                 : View::kStern;
}

// Tests the endings in turn and returns the first that fits. Both port endings, "борта" and
// "бота", give kPort, so either spelling agrees with an English "Port view.".
View RussianView(const QString& text) {
    if (text.endsWith(u" Вид с носа.")) {
        return View::kBow;
    }
    if (text.endsWith(u" Вид с правого борта.")) {
        return View::kStarboard;
    }
    // For example, figure 128's " Вид с левого бота." is still read as a port view here; which
    // figures may use that ending is pinned separately.
    if (text.endsWith(u" Вид с левого борта.") || text.endsWith(u" Вид с левого бота.")) {
        return View::kPort;
    }
    if (text.endsWith(u" Вид с кормы.")) {
        return View::kStern;
    }
    return View::kNone;
}

}  // namespace

// Each _data slot fills the table that QTest feeds, row by row, to the slot of the same name
// without the suffix. The other slots run once and walk the figure range themselves.
class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheseTextsExactly_data();
    void ShowsTheseTextsExactly();
    void FixedRussianRowsAreExact();
    void EveryTextHasTheFormOfADescription();
    void NoTextForNumbersThatNameNoFigure_data();
    void NoTextForNumbersThatNameNoFigure();
    void TextsAreUniqueWithinAClass_data();
    void TextsAreUniqueWithinAClass();
    void OnlyTheListedTextsAreSharedAcrossClasses();
    void ViewSentenceAgreesInBothLanguages();
    void NightRowsUseTheFixedRussianParts_data();
    void NightRowsUseTheFixedRussianParts();
    void RussianRowsHoldNoLatinLetters();
    void ChangingAReturnedTextLeavesTheTableAlone();
    void ClassesSplitBetween154And155();
};

// Pins exact texts, including the double blanks in English figures 20, 22 and 25, the distinct
// English texts of 120 and 162, and the identical texts of 119 and 155.
void CatalogueTest::ShowsTheseTextsExactly_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    // One expected text for a figure in one language. The text is held as a UTF-16 view and turned
    // into a QString only when the row is added.
    struct Case {
        int figure;
        Language language;
        std::u16string_view text;
    };
    // clang-format off
    const Case cases[] = {
        {1, Language::kEnglish, u" A power-driven vessel underway. Bow view."},
        {3, Language::kEnglish, u" A power-driven vessel underway. Port view."},
        {20, Language::kEnglish, u" A power-driven vessel of less then 50 metres in length tows inconspicuous, partly submerged vessel or object of less then 100 metres in length. The length of a tow  exceeds 200 metres. Starboard view."},
        {22, Language::kEnglish, u" A power-driven vessel of less then 50 metres in length tows inconspicuous, partly submerged vessel or object of more then 100 metres in length. The length of a tow  exceeds 200 metres. Starboard view."},
        {25, Language::kEnglish, u" A power-driven vessel tows inconspicuous, partly submerged vessel or object of less then 100 metres in length. The length of a tow does not  exceed 200 metres. Port view."},
        {119, Language::kEnglish, u" A vessel at anchor."},
        {155, Language::kEnglish, u" A vessel at anchor."},
        {120, Language::kEnglish, u" A vessel at aground."},
        {162, Language::kEnglish, u" A vessel aground."},
        {128, Language::kEnglish, u" A vessel constrained her draught underway. Port view."},
        {137, Language::kEnglish, u" A vessel engaged in fishing with purse seine gear. Making way. Bow viev."},
        {154, Language::kEnglish, u" Wing-In-Ground craft when fly up, landing or flies near to the surfase. Port view."},
        {166, Language::kEnglish, u" A vessel engaged in dredging or underwater operations."},
        {1, Language::kRussian, u" Судно с механическим двигателем на ходу. Вид с носа."},
        {119, Language::kRussian, u" Судно на якоре."},
        {155, Language::kRussian, u" Судно на якоре."},
        {120, Language::kRussian, u" Судно на мели."},
        {162, Language::kRussian, u" Судно на мели."},
        {128, Language::kRussian, u" Судно, стеснённое своей осадкой, на ходу. Вид с левого бота."},
        {5, Language::kRussian, u" Судно с механическим двигателем, длиной менее 50 м., на ходу. Вид с правого борта."},
        {9, Language::kRussian, u" Судно с механическим двигателем буксирует другое судно. Длина буксира не превышает 200 м. Вид с левого борта."},
        {10, Language::kRussian, u" Судно с механическим двигателем, занятое буксировкой. Длина буксира превышает 200 м. Вид с носа."},
        {13, Language::kRussian, u" Судно с механическим двигателем, длиной менее 50 м., буксирует другое судно. Длина буксира не превышает 200 м. Вид с правого борта."},
        {58, Language::kRussian, u" Судно, занятое тралением. Имеет ход относительно воды. Вид с правого борта."},
        {102, Language::kRussian, u" Судно с механическим двигателем, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Вид с кормы."},
        {112, Language::kRussian, u" Судно при выполнении лоцманских обязяанностей. Не имеет хода относительно воды."},
        {113, Language::kRussian, u" Судно при выполнении лоцманских обязанностей на ходу. Вид с кормы."},
        {133, Language::kRussian, u" Судно, длиной менее 50 м., занятое дноуглубительными работами или подводными операциями. Имеет ход относительно воды. Вид с левого бота."},
        {141, Language::kRussian, u" Судно на воздушной подушке, длиной менее 50 м., находящееся в неводоизмещающем состоянии, на ходу. Вид с носа."},
        {148, Language::kRussian, u" Экраноплан, длиной менее 50 м., при взлёте, посадке или полёте вблизи поверхности. Вид с носа."},
        {154, Language::kRussian, u" Экраноплан при взлёте, посадке или полёте вблизи поверхности. Вид с левого борта."},
        {165, Language::kRussian, u" Судно с механическим двигателем, занятое такой буксировочной операцией, которая значительно ограничивает возможность отклониться от своего курса. Длина буксира превышает 200 м."},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Row names join the language and figure, such as "en 119" and "en 155". No two rows share
        // a name, because the same figure never appears twice for one language.
        QTest::addRow("%s %d", qPrintable(LanguageName(c.language)), c.figure)
            << c.figure << c.language << Text(c.text);
    }
}

// Both lookups must return the same text for the same figure and language, so the table and the
// description function cannot drift apart.
void CatalogueTest::ShowsTheseTextsExactly() {
    QFETCH(int, figure);
    QFETCH(Language, language);
    QFETCH(QString, text);
    QCOMPARE(FigureText(figure, language), text);
    QCOMPARE(DescribeFigure(figure, language), text);
}

// The message prints the text actually returned, so a mismatch shows the differing row itself and
// not just the figure number.
void CatalogueTest::FixedRussianRowsAreExact() {
    for (const FixedRow& row : kFixedRussianRows) {
        QVERIFY2(
            FigureText(row.figure, Language::kRussian) == Text(row.russian),
            qPrintable(
                QString("figure %1: %2").arg(row.figure).arg(FigureText(row.figure, Language::kRussian))));
    }
}

// Walks every figure in both languages. A size above 2 rules out texts that hold only the leading
// blank and the final period, such as " .".
void CatalogueTest::EveryTextHasTheFormOfADescription() {
    for (Language language : {Language::kEnglish, Language::kRussian}) {
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            const QString text = FigureText(figure, language);
            const QString where = QString("%1 %2: \"%3\"").arg(LanguageName(language)).arg(figure).arg(text);
            QVERIFY2(text.size() > 2, qPrintable(where));
            // Exactly one leading blank: " A" passes, while "  A" and "A" fail.
            QVERIFY2(text.startsWith(' ') && !text.startsWith("  "), qPrintable(where));
            QVERIFY2(text.endsWith('.'), qPrintable(where));
            QVERIFY2(!text.contains('\r') && !text.contains('\n'), qPrintable(where));
            // Double blanks are kept where the English texts have always had them.
            const bool double_blank_expected =
                language == Language::kEnglish && (figure == 20 || figure == 22 || figure == 25);
            // The check works both ways. Those three English rows must keep their double blank,
            // and no other row, English or Russian, may contain one.
            QVERIFY2(text.contains("  ") == double_blank_expected, qPrintable(where));
        }
    }
}

// Covers numbers that name no figure: kNoFigure, one past the last figure, -1, and both extremes
// of int. Each is tried in both languages.
void CatalogueTest::NoTextForNumbersThatNameNoFigure_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<Language>("language");
    for (Language language : {Language::kEnglish, Language::kRussian}) {
        for (int figure : {kNoFigure, kLastFigure + 1, -1, INT_MIN, INT_MAX}) {
            QTest::addRow("%s %d", qPrintable(LanguageName(language)), figure) << figure << language;
        }
    }
}

void CatalogueTest::NoTextForNumbersThatNameNoFigure() {
    QFETCH(int, figure);
    QFETCH(Language, language);
    // Each lookup must give an empty text and not fail or read past the table. This holds for
    // FigureText and DescribeFigure alike.
    QVERIFY(FigureText(figure, language).isEmpty());
    QVERIFY(DescribeFigure(figure, language).isEmpty());
}

// Splits the figures into two classes: night, from kFirstFigure to kLastNightFigure, and day, from
// kFirstDayFigure to kLastFigure. Uniqueness is required only within each class.
void CatalogueTest::TextsAreUniqueWithinAClass_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    for (Language language : {Language::kEnglish, Language::kRussian}) {
        QTest::addRow("%s night", qPrintable(LanguageName(language)))
            << language << kFirstFigure << kLastNightFigure;
        QTest::addRow("%s day", qPrintable(LanguageName(language)))
            << language << kFirstDayFigure << kLastFigure;
    }
}

void CatalogueTest::TextsAreUniqueWithinAClass() {
    QFETCH(Language, language);
    QFETCH(int, first);
    QFETCH(int, last);
    // Maps each text to the first figure that showed it. On a repeat, the message can then name
    // both figures.
    QHash<QString, int> seen;
    for (int figure = first; figure <= last; ++figure) {
        const QString text = FigureText(figure, language);
        QVERIFY2(!seen.contains(text),
                 qPrintable(
                     QString("figures %1 and %2 share \"%3\"").arg(seen.value(text)).arg(figure).arg(text)));
        seen.insert(text, figure);
    }
}

// Compares every night text with every day text in each language. The set of matching pairs must
// equal the expected set exactly, so a new match fails and so does a lost one. Figures 120 and 162
// share a text only in Russian, because the English rows differ.
void CatalogueTest::OnlyTheListedTextsAreSharedAcrossClasses() {
    const QSet<QPair<int, int>> expected_english = {{119, 155}};
    const QSet<QPair<int, int>> expected_russian = {{119, 155}, {120, 162}};
    for (Language language : {Language::kEnglish, Language::kRussian}) {
        QSet<QPair<int, int>> shared;
        for (int night = kFirstFigure; night <= kLastNightFigure; ++night) {
            for (int day = kFirstDayFigure; day <= kLastFigure; ++day) {
                if (FigureText(night, language) == FigureText(day, language)) {
                    shared.insert({night, day});
                }
            }
        }
        QCOMPARE(shared, language == Language::kEnglish ? expected_english : expected_russian);
    }
    // The set check alone would accept the pair sharing any text at all. These lines pin the
    // shared text itself.
    QCOMPARE(FigureText(119, Language::kEnglish), QString(" A vessel at anchor."));
    QCOMPARE(FigureText(119, Language::kRussian), QStringLiteral(" Судно на якоре."));
    QCOMPARE(FigureText(120, Language::kRussian), QStringLiteral(" Судно на мели."));
}

// For each figure, the view read from the English text must equal the view read from the Russian
// text. A view must be named exactly when the figure is a night figure outside
// kNightFiguresWithoutView.
void CatalogueTest::ViewSentenceAgreesInBothLanguages() {
    for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
        const QString english = FigureText(figure, Language::kEnglish);
        const QString russian = FigureText(figure, Language::kRussian);
        const QString where = QString("figure %1: \"%2\" / \"%3\"").arg(figure).arg(english, russian);
        const View view = EnglishView(english);
        QVERIFY2(RussianView(russian) == view, qPrintable(where));
        // Day figures never name a view. Night figures name one unless they are listed as making
        // no way, at anchor, aground or net fast.
        const bool named = IsNightFigure(figure) && !kNightFiguresWithoutView.contains(figure);
        QVERIFY2((view != View::kNone) == named, qPrintable(where));
        // A view is named once, as the last sentence.
        QVERIFY2(russian.count(u"Вид с") == (named ? 1 : 0), qPrintable(where));
        QVERIFY2(english.count(QRegularExpression(" vie[wv]\\.")) == (named ? 1 : 0), qPrintable(where));
        // The "viev." spelling belongs to the purse seiners making way; "бота" to two port views.
        QVERIFY2(english.endsWith(" viev.") == (figure >= 137 && figure <= 140), qPrintable(where));
        // Pins the "бота" ending to figures 128 and 133 only. Any other port view must end in
        // "борта".
        QVERIFY2(russian.endsWith(u" Вид с левого бота.") == (figure == 128 || figure == 133),
                 qPrintable(where));
    }
}

// The English column is a regular expression, while the Russian column is plain text. In the
// patterns, "\\." matches a literal period, " +" allows the double blanks of figures 20, 22 and
// 25, "th[ae]n" accepts both spellings, and "^" ties a subject to the start of the text.
void CatalogueTest::NightRowsUseTheFixedRussianParts_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("making way") << "Making way\\." << QStringLiteral("Имеет ход относительно воды.");
    QTest::newRow("making no way") << "Making no way\\."
                                   << QStringLiteral("Не имеет хода относительно воды.");
    QTest::newRow("at anchor") << "At anchor\\." << QStringLiteral("Стоит на якоре.");
    QTest::newRow("tow up to 200 m") << "The length of a tow does not +exceed 200 metres\\."
                                     << QStringLiteral("Длина буксира не превышает 200 м.");
    QTest::newRow("tow over 200 m") << "The length of a tow +exceeds 200 metres\\."
                                    << QStringLiteral("Длина буксира превышает 200 м.");
    // "lengt" is a stem, so the pattern matches "length" whatever follows it.
    QTest::newRow("under 50 m") << "of less th[ae]n 50 metres in lengt"
                                << QStringLiteral(", длиной менее 50 м.,");
    QTest::newRow("object under 100 m")
        << "object of less then 100 metres" << QStringLiteral("объект, длиной менее 100 м.");
    QTest::newRow("object over 100 m")
        << "object of more then 100 metres" << QStringLiteral("объект, длиной более 100 м.");
    QTest::newRow("gear under 150 m")
        << "Gear extending less then 150 metres" << QStringLiteral("по горизонтали менее чем на 150 м.");
    QTest::newRow("gear over 150 m") << "Gear extending more then 150 metres"
                                     << QStringLiteral("по горизонтали более чем на 150 м.");
    QTest::newRow("power-driven") << "^ A power-driven vessel"
                                  << QStringLiteral(" Судно с механическим двигателем");
    QTest::newRow("air-cushion") << "^ An air-cushion" << QStringLiteral(" Судно на воздушной подушке");
    QTest::newRow("wing-in-ground") << "^ Wing-In-Ground craft" << QStringLiteral(" Экраноплан");
}

// For every night figure, the Russian text holds the fixed part exactly when the English text
// matches the pattern. A part may therefore appear in neither language or in both, but never in
// only one.
void CatalogueTest::NightRowsUseTheFixedRussianParts() {
    QFETCH(QString, english);
    QFETCH(QString, russian);
    const QRegularExpression english_part(english);
    // An invalid pattern matches nothing. Without this check, every row would then simply require
    // the Russian part to be absent.
    QVERIFY(english_part.isValid());
    int rows_with_part = 0;
    for (int figure = kFirstFigure; figure <= kLastNightFigure; ++figure) {
        const QString english_text = FigureText(figure, Language::kEnglish);
        const QString russian_text = FigureText(figure, Language::kRussian);
        const bool has_part = english_text.contains(english_part);
        rows_with_part += has_part ? 1 : 0;
        QVERIFY2(
            russian_text.contains(russian) == has_part,
            qPrintable(QString("figure %1: \"%2\" / \"%3\"").arg(figure).arg(english_text, russian_text)));
    }
    // At least one night row must carry the part. Otherwise a pattern that matches no row would
    // pass without testing anything.
    QVERIFY(rows_with_part > 0);
}

// Three checks apply to each Russian text: no Latin letter at all; the whole text made only of
// blanks, the Unicode Cyrillic block, digits, periods and commas; and no double blank.
void CatalogueTest::RussianRowsHoldNoLatinLetters() {
    static const QRegularExpression kLatin("[A-Za-z]");
    // Anchored at both ends, so contains() succeeds only when the whole text fits. " Судно на
    // якоре." passes, while a hyphen or a colon anywhere fails it.
    static const QRegularExpression kCyrillic("^[ \\x{0400}-\\x{04FF}0-9.,]+$");
    for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
        const QString russian = FigureText(figure, Language::kRussian);
        QVERIFY2(!russian.contains(kLatin), qPrintable(QString("figure %1: %2").arg(figure).arg(russian)));
        QVERIFY2(russian.contains(kCyrillic), qPrintable(QString("figure %1: %2").arg(figure).arg(russian)));
        QVERIFY2(!russian.contains("  "), qPrintable(QString("figure %1: %2").arg(figure).arg(russian)));
    }
}

// Edits copies returned by FigureText, then fetches again, to show that the returned texts do not
// share writable storage with the table.
void CatalogueTest::ChangingAReturnedTextLeavesTheTableAlone() {
    // The UTF-8 bytes are taken before any edit, so the final comparison is against a value that
    // cannot have changed along with the table.
    const QByteArray original = FigureText(42, Language::kRussian).toUtf8();
    QString changed = FigureText(42, Language::kRussian);
    // Index 1 is the first letter after the leading blank. The append also changes the length.
    changed[1] = 'X';
    changed.append(" !");
    QString english = FigureText(42, Language::kEnglish);
    english.replace("vessel", "ship");
    QCOMPARE(FigureText(42, Language::kRussian).toUtf8(), original);
    QVERIFY(FigureText(42, Language::kEnglish).contains("vessel"));
    QVERIFY(!FigureText(42, Language::kEnglish).contains("ship"));
    // The text is a complete string of its own, usable where a terminated string is needed.
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(FigureText(1, Language::kEnglish).utf16())),
             QString(" A power-driven vessel underway. Bow view."));
}

// Figure 154 is the last night figure and 155 the first day figure. Numbers 154 and 155 each
// belong to exactly one class.
void CatalogueTest::ClassesSplitBetween154And155() {
    QVERIFY(IsNightFigure(154) && !IsDayFigure(154));
    QVERIFY(IsDayFigure(155) && !IsNightFigure(155));
    // 167 lies past figure 166, and neither it nor kNoFigure counts as a figure.
    QVERIFY(!IsFigure(kNoFigure) && !IsFigure(167));
    // The last figure of each class has text, so the ranges used by the other tests reach the end
    // of the table.
    QVERIFY(!FigureText(154, Language::kEnglish).isEmpty() && !FigureText(166, Language::kRussian).isEmpty());
}

}  // namespace lumora::test_catalogue

using lumora::test_catalogue::CatalogueTest;
LUMORA_TEST(CatalogueTest)
#include "test_catalogue.moc"
