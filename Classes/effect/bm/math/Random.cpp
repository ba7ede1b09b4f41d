#include "Classes/effect/bm/math/Random.h"

#include <cstring>

namespace ml {

namespace {
constexpr std::uint32_t kSeedMultiplier = 427229986u;
}

void random::Seed(std::uint32_t seed)
{
    state[0] = kSeedMultiplier * (seed ^ (seed >> 30));
    for (std::uint32_t i = 1; i < 4; ++i) state[i] = kSeedMultiplier * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
}

std::uint32_t random::Next()
{
    const std::uint32_t t = state[0] ^ (state[0] << 11);
    state[0] = state[1];
    state[1] = state[2];
    state[2] = state[3];
    state[3] = state[3] ^ (state[3] >> 19) ^ t ^ (t >> 8);
    return state[3];
}

float random::Unit()
{
    const std::uint32_t bits = (Next() >> 9) | 0x3F800000u;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value - 1.0f;
}

std::int32_t random::Range(std::int32_t c, std::int32_t d)
{
    const std::uint32_t r = Next();
    const std::uint32_t span = 2u * std::uint32_t(d);
    if (span == 0) return c;
    return std::int32_t(std::uint32_t(c) - std::uint32_t(d) + r % span);
}

} // namespace ml
