// The number that a stored "language" or "soun" text stands for: rounding a
// half to the even one, the range 0..255, and texts that are no number.
#include <QtTest>
#include <optional>
#include "TestMain.h"

#include "base/SettingValue.h"

namespace test_setting_value {

using namespace lumora;

class TestSettingValue : public QObject {
    Q_OBJECT

private slots:
    void number_data();
    void number();
};

void TestSettingValue::number_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("expected");
    // An empty optional is the expected result for every rejected text.
    const std::optional<int> none;

    // What the program itself writes, and the defaults.
    QTest::newRow("0") << "0" << std::optional(0);
    QTest::newRow("1") << "1" << std::optional(1);
    QTest::newRow("2") << "2" << std::optional(2);

    // Rounding to the nearest, a half to the even one, exact on the digits.
    QTest::newRow("0.5") << "0.5" << std::optional(0);
    QTest::newRow("1.5") << "1.5" << std::optional(2);
    // A half goes to the even neighbour: 1.5 and 2.5 both give 2, while 3.5 gives 4.
    QTest::newRow("2.5") << "2.5" << std::optional(2);
    QTest::newRow("3.5") << "3.5" << std::optional(4);
    QTest::newRow("0.4999") << "0.4999" << std::optional(0);
    // Read as a double this text becomes exactly 0.5, which would round to 0. Expecting 1 shows
    // that the decimal digits themselves decide the rounding.
    QTest::newRow("0.5 and a tiny bit") << "0.50000000000000000000001" << std::optional(1);
    QTest::newRow("2.50 trailing zeros") << "2.5000" << std::optional(2);
    QTest::newRow("1.6") << "1.6" << std::optional(2);
    QTest::newRow(".5") << ".5" << std::optional(0);
    QTest::newRow(".6") << ".6" << std::optional(1);
    QTest::newRow("1.") << "1." << std::optional(1);

    // The range 0..255, after rounding.
    QTest::newRow("255") << "255" << std::optional(255);
    QTest::newRow("255.4") << "255.4" << std::optional(255);
    // 254.5 rounds to the even 254, which is in range. 255.5 rounds to the even 256, which is out
    // of range, so it gives none.
    QTest::newRow("254.5") << "254.5" << std::optional(254);
    QTest::newRow("255.5") << "255.5" << none;
    QTest::newRow("256") << "256" << none;
    QTest::newRow("1000") << "1000" << none;
    // The value is far beyond any int, so it must give none rather than overflow.
    QTest::newRow("300 nines") << QString(300, u'9') << none;
    QTest::newRow("300 digits with a fraction") << QString(150, u'9') + "." + QString(149, u'9') << none;
    // Length alone does not reject a text: 300 leading zeros still read as 1.
    QTest::newRow("leading zeros") << QString(300, u'0') + "1" << std::optional(1);
    QTest::newRow("-1") << "-1" << none;
    // -0.6 rounds to -1, which is below the range. -0.5 rounds to the even 0, which is accepted.
    QTest::newRow("-0.6") << "-0.6" << none;
    // Negative texts that round to 0 are 0.
    QTest::newRow("-0.4") << "-0.4" << std::optional(0);
    QTest::newRow("-0.5") << "-0.5" << std::optional(0);
    QTest::newRow("-0") << "-0" << std::optional(0);
    QTest::newRow("+1") << "+1" << std::optional(1);

    // Blanks around are allowed, inside not.
    QTest::newRow("blanks around") << " 1 " << std::optional(1);
    QTest::newRow("tabs around") << "\t0\t" << std::optional(0);
    QTest::newRow("blank inside") << "1 0" << none;
    QTest::newRow("blank after the sign") << "- 1" << none;

    // Not numbers.
    QTest::newRow("empty") << "" << none;
    QTest::newRow("blanks only") << "   " << none;
    QTest::newRow("word") << "abc" << none;
    QTest::newRow("number and word") << "1abc" << none;
    QTest::newRow("sign only") << "-" << none;
    QTest::newRow("point only") << "." << none;
    QTest::newRow("two points") << "1.2.3" << none;
    QTest::newRow("comma decimal") << "1,5" << none;
    QTest::newRow("exponent 1e9") << "1e9" << none;
    // 1e2 would be 100, inside the range, yet exponents are refused outright.
    QTest::newRow("exponent 1e2") << "1e2" << none;
    QTest::newRow("hexadecimal") << "0x1" << none;
    QTest::newRow("nan") << "nan" << none;
    QTest::newRow("inf") << "inf" << none;
    QTest::newRow("-inf") << "-inf" << none;
    QTest::newRow("control character") << QStringLiteral("1\x01") << none;
    // A valid digit followed by any other character still fails.
    QTest::newRow("NUL after digit") << QString(QStringLiteral("1")) + QChar(0) << none;
    QTest::newRow("replacement characters") << QString(3, QChar::ReplacementCharacter) << none;
    // Only the ASCII digits 0-9 count, even where another character reads as one.
    QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0661)) << none;
    QTest::newRow("full-width digit") << QString(QChar(0xFF11)) << none;
}

void TestSettingValue::number() {
    QFETCH(QString, text);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(SettingNumber(text), expected);
}

LUMORA_TEST(TestSettingValue)

}  // namespace test_setting_value

#include "test_setting_value.moc"
