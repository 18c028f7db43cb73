// The beep's samples: pitch, length, level and the click-free fades.
#include <QtTest>
#include "TestMain.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ZeroCrossings.h"
#include "window/Tone.h"

namespace test_tone {

using namespace lumora;

namespace {

constexpr double kFullScale = 32767.0;

// Decodes signed 16-bit little-endian PCM byte by byte, whatever the host order.
std::vector<int> Decode(const QByteArray& pcm) {
    std::vector<int> samples;
    samples.reserve(static_cast<size_t>(pcm.size() / 2));
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2) {
        const auto low = static_cast<std::uint8_t>(pcm[i]);
        const auto high = static_cast<std::uint8_t>(pcm[i + 1]);
        samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8))));
    }
    return samples;
}

// Largest magnitude among the samples from from_ms up to (not including) to_ms.
int PeakBetween(const std::vector<int>& samples, int sample_rate, double from_ms, double to_ms) {
    const auto first = static_cast<size_t>(from_ms * sample_rate / 1000.0);
    const auto last = std::min(samples.size(), static_cast<size_t>(to_ms * sample_rate / 1000.0));
    int peak = 0;
    for (size_t i = first; i < last; ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

}  // namespace

class TestTone : public QObject {
    Q_OBJECT

private slots:
    void PitchLengthAndLevel_data();
    void PitchLengthAndLevel();
    void FadesInAndOut_data();
    void FadesInAndOut();
    void ToneShorterThanTwoFadesStaysClean();
    void NoSamplesForMeaninglessArguments_data();
    void NoSamplesForMeaninglessArguments();
};

void TestTone::PitchLengthAndLevel_data() {
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("duration_ms");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("expected_frequency");
    QTest::addColumn<int>("expected_samples");

    QTest::newRow("signal at 48000 Hz") << kSignalFrequencyHz << kSignalDurationMs << 48000 << 850.0 << 1920;
    QTest::newRow("signal at 44100 Hz") << kSignalFrequencyHz << kSignalDurationMs << 44100 << 850.0 << 1764;
    QTest::newRow("440 Hz, 100 ms at 22050 Hz") << 440 << 100 << 22050 << 440.0 << 2205;
    QTest::newRow("1000 Hz, 50 ms at 16000 Hz") << 1000 << 50 << 16000 << 1000.0 << 800;
    // 41 ms at 44100 Hz is 1808.1 samples: the count rounds down.
    QTest::newRow("850 Hz, 41 ms at 44100 Hz") << 850 << 41 << 44100 << 850.0 << 1808;
}

void TestTone::PitchLengthAndLevel() {
    QFETCH(int, frequency);
    QFETCH(int, duration_ms);
    QFETCH(int, rate);
    QFETCH(double, expected_frequency);
    QFETCH(int, expected_samples);

    const QByteArray pcm = ToneSamples(frequency, duration_ms, rate);
    QCOMPARE(pcm.size(), 2 * expected_samples);
    const std::vector<int> samples = Decode(pcm);

    const double measured = test::ZeroCrossingFrequency(samples, 0, samples.size(), rate);
    QVERIFY2(std::abs(measured - expected_frequency) <= 0.01 * expected_frequency,
             qPrintable(QStringLiteral("measured %1 Hz").arg(measured)));

    // Half of full scale at the crest, and nothing near clipping.
    const int peak = *std::max_element(samples.begin(), samples.end(),
                                       [](int a, int b) { return std::abs(a) < std::abs(b); });
    QVERIFY2(std::abs(std::abs(peak) - 0.5 * kFullScale) <= 0.02 * 0.5 * kFullScale,
             qPrintable(QStringLiteral("peak %1").arg(peak)));
    for (int sample : samples) {
        QVERIFY(std::abs(sample) <= 0.5 * kFullScale + 1);
    }
}

void TestTone::FadesInAndOut_data() {
    QTest::addColumn<int>("rate");
    QTest::newRow("48000 Hz") << 48000;
    QTest::newRow("44100 Hz") << 44100;
}

void TestTone::FadesInAndOut() {
    QFETCH(int, rate);
    std::vector<int> samples = Decode(ToneSamples(kSignalFrequencyHz, kSignalDurationMs, rate));
    QVERIFY(!samples.empty());
    const int full = static_cast<int>(0.5 * kFullScale);

    // The same checks at the start and, on the reversed samples, at the end.
    for (const char* end : {"start", "end"}) {
        QVERIFY2(std::abs(samples.front()) <= 0.01 * kFullScale, end);
        // The envelope rises over about 2 ms: still low after 0.5 ms, about
        // half way at 1 ms, and at full level from 2.5 ms on.
        QVERIFY2(PeakBetween(samples, rate, 0.0, 0.5) <= 0.2 * full, end);
        QVERIFY2(PeakBetween(samples, rate, 0.0, 1.0) <= 0.55 * full, end);
        QVERIFY2(PeakBetween(samples, rate, 1.0, 2.0) >= 0.5 * full, end);
        QVERIFY2(PeakBetween(samples, rate, 2.5, 5.0) >= 0.98 * full, end);
        std::reverse(samples.begin(), samples.end());
    }
    // Full level holds between the fades.
    QVERIFY(PeakBetween(samples, rate, 18.0, 21.0) >= 0.98 * full);
}

void TestTone::ToneShorterThanTwoFadesStaysClean() {
    // 3 ms: the fades meet in the middle instead of overlapping.
    const std::vector<int> samples = Decode(ToneSamples(kSignalFrequencyHz, 3, 48000));
    QCOMPARE(samples.size(), size_t{144});
    QVERIFY(std::abs(samples.front()) <= 0.01 * kFullScale);
    QVERIFY(std::abs(samples.back()) <= 0.01 * kFullScale);
    const int peak = PeakBetween(samples, 48000, 0.0, 3.0);
    QVERIFY2(peak > 0.2 * kFullScale && peak <= 0.5 * kFullScale + 1,
             qPrintable(QStringLiteral("peak %1").arg(peak)));
}

void TestTone::NoSamplesForMeaninglessArguments_data() {
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("duration_ms");
    QTest::addColumn<int>("rate");
    QTest::newRow("zero length") << 850 << 0 << 48000;
    QTest::newRow("negative length") << 850 << -40 << 48000;
    QTest::newRow("zero frequency") << 0 << 40 << 48000;
    QTest::newRow("zero rate") << 850 << 40 << 0;
    QTest::newRow("negative rate") << 850 << 40 << -48000;
}

void TestTone::NoSamplesForMeaninglessArguments() {
    QFETCH(int, frequency);
    QFETCH(int, duration_ms);
    QFETCH(int, rate);
    QVERIFY(ToneSamples(frequency, duration_ms, rate).isEmpty());
}

LUMORA_TEST(TestTone)

}  // namespace test_tone

#include "test_tone.moc"
