#pragma once
// The emitters' generator: Marsaglia's xorshift128 over four 32-bit words, seeded by the
// runtime's own multiplier so that a fixed seed reproduces an effect exactly.

#include <cstdint>

namespace ml {

class random {
public:
    random() { Seed(0); }
    explicit random(std::uint32_t seed) { Seed(seed); }

    // x = v ^ (v >> 30); s0 = 427229986 x; s(i) = 427229986 (s(i-1) ^ (s(i-1) >> 30)) + i.
    void Seed(std::uint32_t seed);

    // One step; answers the new last word.
    std::uint32_t Next();

    // One step as a float in [0, 1): the top 23 bits of the draw as the mantissa of [1, 2), less 1.
    float Unit();

    // One step, then c - d + (step mod 2d) on unsigned words; c itself when 2d is 0.
    std::int32_t Range(std::int32_t c, std::int32_t d);

    std::uint32_t state[4];
};

} // namespace ml
