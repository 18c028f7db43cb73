// Measures the tones in a capture of signed 16-bit little-endian mono PCM and
// checks them against what the trainer's beep should be, for the
// sound-server test.
// Usage: tone_analyse FILE RATE TONES HZ HZ_TOLERANCE_PERCENT MS MS_TOLERANCE
// Prints one line per tone found (frequency, length, peak, longest dropout)
// and exits 0 when there are TONES tones and each lies within the tolerances.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "ZeroCrossings.h"

namespace {

// Below this magnitude a sample counts as silence (about 3 % of full scale).
constexpr int kSilence = 1000;
// Sound separated by less silence than this belongs to one tone.
constexpr double kMergeMs = 5.0;
// A tone may pass through silence only near its zero crossings.
constexpr double kLongestDropoutMs = 1.0;

struct Tone {
    size_t first = 0;
    size_t last = 0;  // inclusive
};

std::vector<int> ReadSamples(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    std::vector<int> samples;
    samples.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        samples.push_back(
            static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8))));
    }
    return samples;
}

std::vector<Tone> FindTones(const std::vector<int>& samples, int rate) {
    const auto merge = static_cast<size_t>(kMergeMs * rate / 1000.0);
    std::vector<Tone> tones;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < kSilence) {
            continue;
        }
        if (!tones.empty() && i - tones.back().last <= merge) {
            tones.back().last = i;
        } else {
            tones.push_back({i, i});
        }
    }
    return tones;
}

// Longest run of silent samples inside the tone, in milliseconds.
double LongestDropout(const std::vector<int>& samples, const Tone& tone, int rate) {
    size_t longest = 0;
    size_t run = 0;
    for (size_t i = tone.first; i <= tone.last; ++i) {
        run = std::abs(samples[i]) < kSilence ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return 1000.0 * static_cast<double>(longest) / rate;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s FILE RATE TONES HZ HZ_TOLERANCE_PERCENT MS MS_TOLERANCE\n", argv[0]);
        return 2;
    }
    const int rate = std::atoi(argv[2]);
    const size_t expected_tones = static_cast<size_t>(std::atoi(argv[3]));
    const double hz = std::atof(argv[4]);
    const double hz_tolerance = hz * std::atof(argv[5]) / 100.0;
    const double ms = std::atof(argv[6]);
    const double ms_tolerance = std::atof(argv[7]);
    if (rate <= 0) {
        std::fprintf(stderr, "bad rate %s\n", argv[2]);
        return 2;
    }

    const std::vector<int> samples = ReadSamples(argv[1]);
    const std::vector<Tone> tones = FindTones(samples, rate);
    std::printf("captured %.1f ms, %zu tone(s)\n", 1000.0 * static_cast<double>(samples.size()) / rate,
                tones.size());

    bool ok = tones.size() == expected_tones;
    for (const Tone& tone : tones) {
        const double frequency =
            lumora::test::ZeroCrossingFrequency(samples, tone.first, tone.last + 1, rate);
        const double length_ms = 1000.0 * static_cast<double>(tone.last - tone.first + 1) / rate;
        const double dropout_ms = LongestDropout(samples, tone, rate);
        int peak = 0;
        for (size_t i = tone.first; i <= tone.last; ++i) {
            peak = std::max(peak, std::abs(samples[i]));
        }
        const bool tone_ok = std::abs(frequency - hz) <= hz_tolerance &&
                             std::abs(length_ms - ms) <= ms_tolerance && dropout_ms <= kLongestDropoutMs;
        std::printf("tone at %.1f ms: %.2f Hz, %.2f ms long, peak %d, longest dropout %.2f ms%s\n",
                    1000.0 * static_cast<double>(tone.first) / rate, frequency, length_ms, peak, dropout_ms,
                    tone_ok ? "" : "  <- out of tolerance");
        ok = ok && tone_ok;
    }
    if (tones.size() != expected_tones) {
        std::printf("expected %zu tone(s)\n", expected_tones);
    }
    return ok ? 0 : 1;
}
