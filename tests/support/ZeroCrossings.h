// The frequency of a tone in signed PCM samples, from its rising zero
// crossings, each placed by linear interpolation between the two samples
// around it. Shared by the tone tests and the sound-server analyser.
#pragma once

#include <cstddef>
#include <vector>

namespace lumora::test {

// Over the samples [first, end); 0 when fewer than two crossings lie there.
inline double ZeroCrossingFrequency(const std::vector<int>& samples, std::size_t first, std::size_t end,
                                    int sample_rate) {
    std::vector<double> crossings;
    for (std::size_t i = first + 1; i < end && i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            const double fraction =
                static_cast<double>(-samples[i - 1]) / static_cast<double>(samples[i] - samples[i - 1]);
            crossings.push_back(static_cast<double>(i - 1) + fraction);
        }
    }
    if (crossings.size() < 2) {
        return 0;
    }
    const double periods = static_cast<double>(crossings.size() - 1);
    return periods * sample_rate / (crossings.back() - crossings.front());
}

}  // namespace lumora::test
