// The one generator of uniform numbers in [0, 1) that the examination draws from.
#pragma once

#include <cstdint>
#include <random>

namespace lumora {

class Random {
public:
    virtual ~Random() = default;
    // A fresh uniform number r with 0 <= r < 1.
    virtual double Next() = 0;
    // Int(r * count) + base, as the examination draws its figures and places.
    int Draw(int count, int base) { return static_cast<int>(Next() * count) + base; }
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // 53 random bits scaled by 2^-53: never reaches 1.
    double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace lumora
