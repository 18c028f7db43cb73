// The window and menu captions in both languages, the language tables' round
// trips, and the texts of the About and licence agreement boxes with their
// exact line structure.
#include <QtTest>
#include <set>
#include <string_view>
#include "TestMain.h"

#include "content/Version.h"
#include "trainer/Captions.h"
#include "trainer/InfoBoxes.h"
#include "trainer/Menus.h"

namespace test_captions {

using namespace lumora;

// Each private slot is one Qt test; a slot ending in _data supplies the rows that QtTest runs
// through the slot of the same name without the suffix.
class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void menuCaption_data();
    void menuCaption();
    void languagesApart();
    void windowCaptions();
    void aboutBox_data();
    void aboutBox();
    void licenceBox_data();
    void licenceBox();
};

void TestCaptions::menuCaption_data() {
    QTest::addColumn<MenuItem>("item");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("mnuMode") << MenuItem::kMode << "Mode" << QStringLiteral("Режим");
    QTest::newRow("mnuView") << MenuItem::kPreview << "Preview" << QStringLiteral("Просмотр");
    QTest::newRow("mnuTest") << MenuItem::kExamination << "Examination" << QStringLiteral("Экзамен");
    // The separator has no caption in either language, so both expected strings are empty.
    QTest::newRow("mnuLin") << MenuItem::kSeparator << ""
                            << "";
    QTest::newRow("mnuExit") << MenuItem::kExit << "Exit" << QStringLiteral("Выход");
    QTest::newRow("mnuLang") << MenuItem::kLanguage << "Language" << QStringLiteral("Язык");
    QTest::newRow("mnuEngl") << MenuItem::kEnglish << "English" << QStringLiteral("Английский");
    QTest::newRow("mnuRus") << MenuItem::kRussian << "Russian" << QStringLiteral("Русский");
    QTest::newRow("mnuSound") << MenuItem::kSound << "Sound" << QStringLiteral("Звук");
    QTest::newRow("mnuOn") << MenuItem::kSoundOn << "On" << QStringLiteral("Вкл.");
    QTest::newRow("mnuOff") << MenuItem::kSoundOff << "Off" << QStringLiteral("Выкл.");
    QTest::newRow("mnuHelp") << MenuItem::kHelp << "Help" << QStringLiteral("Помощь");
    QTest::newRow("mnuAbout") << MenuItem::kAbout << "About the program" << QStringLiteral("О программе");
    QTest::newRow("mnuLicence") << MenuItem::kLicence << "Licence" << QStringLiteral("Лицензия");
    // The row count is checked at compile time, so a menu item added to kMenuTable without a row
    // here stops the build.
    static_assert(kMenuTable.size() == 14, "one row per menu item");
}

// Every row is checked in both languages, so a caption missing or left untranslated in one table
// fails.
void TestCaptions::menuCaption() {
    QFETCH(MenuItem, item);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    QCOMPARE(MenuCaption(item, Language::kEnglish), english);
    QCOMPARE(MenuCaption(item, Language::kRussian), russian);
}

// Every language has a code and a Language menu item of its own, and each
// leads back to it: a table's row copied for a new language and left
// unchanged fails here.
void TestCaptions::languagesApart() {
    // insert().second is false when the value is already in the set, so two languages sharing a
    // code or a menu item fail the check.
    std::set<std::string_view> codes;
    std::set<MenuItem> items;
    for (Language language : kLanguages) {
        const std::string_view code = LanguageCode(language);
        QVERIFY(codes.insert(code).second);
        QVERIFY(LanguageOfCode(code) == language);
        const MenuItem item = LanguageItem(language);
        QVERIFY(items.insert(item).second);
        // A language's item must hang under the Language menu and be checkable, so it can show
        // which language is chosen.
        QCOMPARE(MenuRowOf(item).menu, MenuItem::kLanguage);
        QVERIFY(MenuRowOf(item).checkable);
        QVERIFY(LanguageOfItem(item) == language);
    }
    // Lookups that match no language must give an empty optional: an empty code, a full language
    // name, the Language menu itself and an unrelated checkable item all map to none.
    QVERIFY(!LanguageOfCode("").has_value());
    QVERIFY(!LanguageOfCode("english").has_value());
    QVERIFY(!LanguageOfItem(MenuItem::kLanguage).has_value());
    QVERIFY(!LanguageOfItem(MenuItem::kSoundOn).has_value());
}

void TestCaptions::windowCaptions() {
    const QString version = QLatin1String(kVersion);
    // The spacing is compared exactly: the opening caption has a space after "v" and the language
    // caption has none.
    QCOMPARE(OpeningCaption(), QStringLiteral("   Mervane.    Lumora v ") + version);
    QCOMPARE(LanguageCaption(), QStringLiteral("  Mervane.  Lumora v") + version);
}

void TestCaptions::aboutBox_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("authors");
    QTest::newRow("English") << Language::kEnglish << "the Lumora developers";
    QTest::newRow("Russian") << Language::kRussian << QStringLiteral("разработчики Lumora");
}

void TestCaptions::aboutBox() {
    QFETCH(Language, language);
    QFETCH(QString, authors);
    const InfoBox box = AboutBox(language);
    QCOMPARE(box.title, QStringLiteral(" Lumora v") + QLatin1String(kVersion));
    QCOMPARE(box.icon, BoxIcon::kInformation);
    // Lines in the About text are split by a bare carriage return, and no line feed may appear, so
    // splitting on '\r' gives exactly the five lines.
    QVERIFY(!box.text.contains(u'\n'));
    const QStringList lines = box.text.split(u'\r');
    QCOMPARE(lines.size(), 5);
    for (const QString& line : lines) {
        QVERIFY2(!line.trimmed().isEmpty(), qPrintable(box.text));
    }
    QVERIFY(lines[0].contains(QStringLiteral("Lumora")));
    QVERIFY(lines[0].endsWith(QLatin1String(kVersion)));
    QVERIFY(lines[2].contains(authors));
    QVERIFY(lines[3].contains(QStringLiteral("2026")));
    QVERIFY(lines[4].contains(QStringLiteral("MIT")));
    // The other language's box is a different text.
    const Language other = language == Language::kEnglish ? Language::kRussian : Language::kEnglish;
    // A box that ignored its language argument would return the same text for both languages and
    // fail here.
    QVERIFY(AboutBox(other).text != box.text);
}

void TestCaptions::licenceBox_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("as_is");
    QTest::newRow("English") << Language::kEnglish << " Licence agreement."
                             << "\"as is\"";
    QTest::newRow("Russian") << Language::kRussian << QStringLiteral(" Лицензионное соглашение.")
                             << QStringLiteral("«как есть»");
}

void TestCaptions::licenceBox() {
    QFETCH(Language, language);
    QFETCH(QString, title);
    QFETCH(QString, as_is);
    const InfoBox box = LicenceBox(language);
    QCOMPARE(box.title, title);
    QCOMPARE(box.icon, BoxIcon::kNone);
    // Unlike the About box, this text is split on "\r\n". Five pieces with an empty third one mean
    // two paragraphs of two lines each, with one blank line between them.
    const QStringList pieces = box.text.split(QStringLiteral("\r\n"));
    QCOMPARE(pieces.size(), 5);
    QCOMPARE(pieces[2], QString());
    for (int i : {0, 1, 3, 4}) {
        QVERIFY2(!pieces[i].trimmed().isEmpty(), qPrintable(box.text));
        QVERIFY(!pieces[i].contains(u'\r'));
        QVERIFY(!pieces[i].contains(u'\n'));
    }
    // The first line of each paragraph is indented by exactly five spaces: starting with five
    // spaces but not with six.
    for (int i : {0, 3}) {
        QVERIFY(pieces[i].startsWith(QStringLiteral("     ")));
        QVERIFY(!pieces[i].startsWith(QStringLiteral("      ")));
    }
    // The second line of each paragraph starts at the margin.
    QVERIFY(!pieces[1].startsWith(u' '));
    QVERIFY(!pieces[4].startsWith(u' '));
    QVERIFY(pieces[0].contains(QStringLiteral("MIT")));
    // The "as is" phrase must appear in the second paragraph's first line, in that language's own
    // quotation marks.
    QVERIFY(pieces[3].contains(as_is));
}

LUMORA_TEST(TestCaptions)

}  // namespace test_captions

#include "test_captions.moc"
