#include "Classes/util/random/RandomNumbers.h"

#include "Classes/util/MainThread.h"
#include "Classes/util/SaturatingMath.h"
#include "platform/clock/DeviceClock.h"

#include <cstdlib>

namespace {

std::function<std::uint32_t()>& randomNumbersTestSource()
{
    static std::function<std::uint32_t()> source;
    return source;
}

RandomSourceHook*& randomSourceHook()
{
    static RandomSourceHook* hook = nullptr;
    return hook;
}

std::uint32_t randomNumbersDraw()
{
    if (RandomSourceHook* hook = randomSourceHook()) return hook->drawSystemSource();
    const std::function<std::uint32_t()>& source = randomNumbersTestSource();
    if (source) return source();
    return ::arc4random();
}

// The lower bound plus draw mod (high - low + 1), all unsigned: a span past INT_MAX still
// reduces correctly, and the full range (span 0) takes the draw as it is.
int reduceIntoRange(int a, int b, std::uint32_t draw)
{
    const int low = a < b ? a : b;
    const int high = a < b ? b : a;
    const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1u;
    const std::uint32_t offset = span == 0 ? draw : draw % span;
    return static_cast<int>(static_cast<std::uint32_t>(low) + offset);
}

}  // namespace

void setRandomSourceHook(RandomSourceHook* hook)
{
    ASSERT_MAIN_THREAD("setRandomSourceHook");
    randomSourceHook() = hook;
}

RandomSourceHook* getRandomSourceHook()
{
    return randomSourceHook();
}

int randomInt(int a, int b)
{
    std::uint32_t draw = 0;
    for (int i = 0; i < 10; ++i) draw = randomNumbersDraw();
    return reduceIntoRange(a, b, draw);
}

long systemRandom()
{
    if (RandomSourceHook* hook = randomSourceHook()) return static_cast<long>(hook->drawCLibrary() & 0x7FFFFFFFu);
    return ::random();
}

void seedSystemRandom(std::uint32_t seed)
{
    if (RandomSourceHook* hook = randomSourceHook())
        hook->seedCLibrary(seed);
    else
        ::srandom(seed);
    for (int i = 0; i < 5; ++i) systemRandom();
}

int seededRandomInt(int a, int b)
{
    return reduceIntoRange(a, b, static_cast<std::uint32_t>(systemRandom()));
}

float randomFloat3(float a, float b)
{
    const std::int64_t first = truncToInt32(static_cast<double>(a) * 1000.0);
    const std::int64_t second = truncToInt32(static_cast<double>(b) * 1000.0);
    const std::int64_t low = first < second ? first : second;
    const std::int64_t span = (first < second ? second : first) - low + 1;
    const std::int64_t value = low + static_cast<std::int64_t>(systemRandom()) % span;
    return static_cast<float>(static_cast<double>(value) / 1000.0);
}

bool rollPercentChance(float percent)
{
    const long n = systemRandom() % 99001 + 1000;
    return static_cast<double>(percent) >= static_cast<double>(n) / 1000.0;
}

void seedRandWithTime()
{
    std::srand(static_cast<unsigned>(platform::DeviceClock::now()));
}

void setRandomSourceForTesting(std::function<std::uint32_t()> source)
{
    randomNumbersTestSource() = std::move(source);
}
