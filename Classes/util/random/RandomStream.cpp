#include "Classes/util/random/RandomStream.h"

std::uint64_t SplitMix64::next()
{
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void fillNonZeroWords(SplitMix64& sequence, std::uint32_t words[4])
{
    for (int i = 0; i < 4; ++i) {
        std::uint32_t word = 0;
        while (word == 0) word = static_cast<std::uint32_t>(sequence.next() >> 32);
        words[i] = word;
    }
}

// Seeded at once with a fixed state, so a stream never draws from the system's source.
RandomStream::RandomStream(const char* name) : m_name(name), m_generator(1, 2, 3, 4)
{
    seed(0);
}

void RandomStream::seed(std::uint64_t seed)
{
    SplitMix64 sequence{seed};
    std::uint32_t words[4];
    fillNonZeroWords(sequence, words);
    m_generator.setState(words[0], words[1], words[2], words[3]);
#ifndef NDEBUG
    m_drawCount = 0;
#endif
}

std::uint32_t RandomStream::draw()
{
#ifndef NDEBUG
    ++m_drawCount;
#endif
    return m_generator.next();
}
