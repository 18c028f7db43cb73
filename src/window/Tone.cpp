// The samples of the trainer's beep.
#include "window/Tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace lumora {

QByteArray ToneSamples(int frequency_hz, int duration_ms, int sample_rate) {
    if (frequency_hz <= 0 || duration_ms <= 0 || sample_rate <= 0) {
        return {};
    }
    // Widened to 64 bits before the product so that a long tone at a high rate cannot overflow
    // int; 40 ms at 48000 Hz gives 1920 samples.
    const qint64 count = qint64{duration_ms} * sample_rate / 1000;
    // At 48000 Hz the fade is 96 samples; capping it at count / 2 keeps the fade-in and the
    // fade-out from overlapping on very short tones.
    const qint64 fade = std::min<qint64>(qint64{kToneFadeMs} * sample_rate / 1000, count / 2);
    const double peak = kToneAmplitude * 32767.0;
    const double step = 2.0 * std::numbers::pi * frequency_hz / sample_rate;

    QByteArray pcm(static_cast<qsizetype>(count * 2), Qt::Uninitialized);
    for (qint64 i = 0; i < count; ++i) {
        // Raised-cosine envelope over the first and the last `fade` samples.
        double envelope = 1.0;
        const qint64 from_edge = std::min(i, count - 1 - i);
        if (from_edge < fade) {
            envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(from_edge) / fade);
        }
        const double value = peak * envelope * std::sin(step * static_cast<double>(i));
        const auto sample = static_cast<std::int16_t>(std::lround(value));
        // Passing through the unsigned type keeps the two's-complement bits, which are then
        // written low byte first for little-endian order.
        const auto bits = static_cast<std::uint16_t>(sample);
        pcm[static_cast<qsizetype>(2 * i)] = static_cast<char>(bits & 0xFF);
        pcm[static_cast<qsizetype>(2 * i + 1)] = static_cast<char>(bits >> 8);
    }
    return pcm;
}

}  // namespace lumora
