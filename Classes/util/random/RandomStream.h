#pragma once
// A named, reproducible random stream: an XorShiftRandom whose four words come from one 64-bit
// seed expanded with splitmix64. The battle keeps two of them ("sys" in place of the C
// library's random(), "os" in place of the system's cryptographic source) so that a battle
// seeded with one number draws the same values every time. Every value of a stream comes from
// its one draw function; debug builds count the draws, so a test or a trace can tell how far a
// stream has gone.

#include "Classes/util/random/XorShiftRandom.h"

#include <cstdint>

// The splitmix64 sequence: each next() adds the golden-ratio increment and mixes.
struct SplitMix64 {
    std::uint64_t state;
    std::uint64_t next();
};

// Four words for an XorShiftRandom from the sequence: the upper halves of successive outputs,
// skipping zero halves, so no word is zero and the generator can never be stuck at zero.
void fillNonZeroWords(SplitMix64& sequence, std::uint32_t words[4]);

class RandomStream {
public:
    // `name` is a literal kept by pointer ("sys", "os").
    explicit RandomStream(const char* name);

    const char* getName() const { return m_name; }

    // Restarts the stream from the seed: the same seed gives the same sequence.
    void seed(std::uint64_t seed);

    // The one draw function: the next 32-bit value of the stream.
    std::uint32_t draw();

    // The generator, for saving its state or hashing it.
    const XorShiftRandom& getGenerator() const { return m_generator; }

#ifndef NDEBUG
    // Draws since the last seed (debug builds only).
    std::uint64_t getDrawCount() const { return m_drawCount; }
#endif

private:
    const char* m_name;
    XorShiftRandom m_generator;
#ifndef NDEBUG
    std::uint64_t m_drawCount = 0;
#endif
};
