#include "Classes/util/random/XorShiftRandom.h"

#include "Classes/util/random/RandomNumbers.h"
#include "Classes/util/text/TextSplit.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

XorShiftRandom::XorShiftRandom()
{
    for (std::uint32_t& word : m_state) {
        word = static_cast<std::uint32_t>(randomInt(1, 0x7fffffff));
        if (randomInt(0, 1) == 1) word = 0u - word;
    }
}

XorShiftRandom::XorShiftRandom(std::uint32_t s0, std::uint32_t s1, std::uint32_t s2, std::uint32_t s3)
    : m_state{s0, s1, s2, s3}
{
}

XorShiftRandom& XorShiftRandom::setState(std::uint32_t s0, std::uint32_t s1, std::uint32_t s2, std::uint32_t s3)
{
    m_state[0] = s0;
    m_state[1] = s1;
    m_state[2] = s2;
    m_state[3] = s3;
    return *this;
}

bool XorShiftRandom::setStateFromText(const std::string& text, const char* delimiters)
{
    const std::vector<std::string> pieces = tokenize(text, delimiters);
    if (pieces.size() < 4) return false;
    std::uint32_t words[4];
    for (int i = 0; i < 4; ++i) {
        // A piece that is not an unsigned decimal number within 32 bits reads as 0.
        const std::string& piece = pieces[static_cast<std::size_t>(i)];
        char* end = nullptr;
        errno = 0;
        const unsigned long long value = piece.empty() || piece[0] == '-' ? 0 : std::strtoull(piece.c_str(), &end, 10);
        words[i] = (errno != 0 || value > 0xFFFFFFFFull) ? 0u : static_cast<std::uint32_t>(value);
    }
    setState(words[0], words[1], words[2], words[3]);
    return true;
}

std::uint32_t XorShiftRandom::next()
{
    const std::uint32_t w = m_state[0];
    const std::uint32_t x = m_state[1];
    const std::uint32_t t = x ^ (x << 11);
    const std::uint32_t result = w ^ (w >> 19) ^ t ^ (t >> 8);
    m_state[1] = m_state[2];
    m_state[2] = m_state[3];
    m_state[3] = w;
    m_state[0] = result;
    return result;
}

int XorShiftRandom::nextInt(int min, int max)
{
    const std::uint32_t d = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    const std::uint32_t range = d == 0xFFFFFFFFu ? 0xFFFFFFFFu : d + 1;
    return static_cast<int>(static_cast<std::uint32_t>(min) + next() % range);
}
