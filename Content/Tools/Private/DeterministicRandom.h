#pragma once

#include <cstdint>

namespace VoidmereContent
{

// The generator's own noise source: a 32-bit xorshift with a fixed seed per asset, so that every run draws
// the same shapes and the same noise. It stays apart from the game's random sequence on purpose.
class FDeterministicRandom
{
public:
    explicit FDeterministicRandom(const uint32_t Seed) : State(Seed != 0 ? Seed : 0x9E3779B9u) {}

    uint32_t NextBits()
    {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return State;
    }

    // Uniform in [0, 1), from the top 24 bits so that the value is exact in a float as well.
    double NextUnit() { return static_cast<double>(NextBits() >> 8) * (1.0 / 16777216.0); }

    double NextRange(const double Min, const double Max) { return Min + (Max - Min) * NextUnit(); }

    double NextSigned() { return NextRange(-1.0, 1.0); }

private:
    uint32_t State;
};

} // namespace VoidmereContent
