// The samples of the trainer's beep: a sine of 850 Hz for 40 ms, as 16-bit
// PCM ready for a sound device. Plain computation, no sound output here.
#pragma once

#include <QByteArray>

namespace lumora {

inline constexpr int kSignalFrequencyHz = 850;
inline constexpr int kSignalDurationMs = 40;

// Peak level of the tone as a fraction of full scale.
inline constexpr double kToneAmplitude = 0.5;
// Length of the fade-in and of the fade-out that keep the tone free of clicks.
inline constexpr int kToneFadeMs = 2;

// Signed 16-bit little-endian mono PCM: exactly duration_ms * sample_rate / 1000
// samples of a sine at frequency_hz starting at phase 0, peak kToneAmplitude of
// full scale, with a raised-cosine fade of kToneFadeMs at both ends (shortened
// to half the tone when the tone is shorter than two fades). Empty when any
// argument is not positive.
QByteArray ToneSamples(int frequency_hz, int duration_ms, int sample_rate);

}  // namespace lumora
