#pragma once
// The game's reproducible generator: 128-bit xorshift with shifts 11, 8 and 19. Its four
// state words can be read, stored (suspend records) and set again, so a resumed battle draws
// the same sequence. The state is kept as [w, x, y, z], w the most recent output.

#include <cstdint>
#include <string>

class XorShiftRandom {
public:
    // Each word randomInt(1, 0x7fffffff), negated when randomInt(0, 1) is 1: never zero.
    XorShiftRandom();
    XorShiftRandom(std::uint32_t s0, std::uint32_t s1, std::uint32_t s2, std::uint32_t s3);
    virtual ~XorShiftRandom() = default;

    // The four state words in stored order.
    virtual const std::uint32_t* getState() const { return m_state; }

    // Overwrites the four words; answers the generator.
    XorShiftRandom& setState(std::uint32_t s0, std::uint32_t s1, std::uint32_t s2, std::uint32_t s3);
    // The text form: unsigned decimal words joined by the delimiters. With four pieces or more
    // the first four become the state; with fewer nothing changes. Answers whether it changed.
    bool setStateFromText(const std::string& text, const char* delimiters);

    // One step; the new w.
    std::uint32_t next();
    // min + next() mod (max - min + 1), unsigned; the full range uses the modulus 2^32 - 1.
    int nextInt(int min, int max);
    // The battle code's name for nextInt.
    int nextInRange(int low, int high) { return nextInt(low, high); }

private:
    std::uint32_t m_state[4];
};
