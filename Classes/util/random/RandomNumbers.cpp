#include "Classes/util/random/RandomNumbers.h"

#include "platform/clock/DeviceClock.h"

#include <cstdlib>

namespace {

std::function<std::uint32_t()>& randomNumbersTestSource()
{
    static std::function<std::uint32_t()> source;
    return source;
}

std::uint32_t randomNumbersDraw()
{
    const std::function<std::uint32_t()>& source = randomNumbersTestSource();
    if (source) return source();
    return ::arc4random();
}

}  // namespace

int randomInt(int a, int b)
{
    const int low = a < b ? a : b;
    const int high = a < b ? b : a;
    const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1u;
    std::uint32_t draw = 0;
    for (int i = 0; i < 10; ++i) draw = randomNumbersDraw();
    const std::uint32_t offset = span == 0 ? draw : draw % span;
    return static_cast<int>(static_cast<std::uint32_t>(low) + offset);
}

int seededRandomInt(int a, int b)
{
    const int low = a < b ? a : b;
    const int high = a < b ? b : a;
    const std::int32_t span = static_cast<std::int32_t>(static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1u);
    const long draw = ::random();
    const std::int64_t offset = span == 0 ? draw : draw % static_cast<std::int64_t>(span);
    return static_cast<int>(static_cast<std::uint32_t>(low) + static_cast<std::uint32_t>(offset));
}

void seedRandWithTime()
{
    std::srand(static_cast<unsigned>(platform::DeviceClock::now()));
}

void setRandomSourceForTesting(std::function<std::uint32_t()> source)
{
    randomNumbersTestSource() = std::move(source);
}
