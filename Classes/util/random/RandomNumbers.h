#pragma once
// The shared random draws: `randomInt` over the system's cryptographic generator (effects,
// animation start frames, default seeding of XorShiftRandom), `seededRandomInt` and its family
// over the C library's random(), which battle code seeds so its draws repeat, and the time
// seeding of rand().
//
// While a battle runs, its state installs a source hook (setRandomSourceHook): every draw of
// these functions then comes from the battle's own streams instead of the process-wide
// sources, so that a battle seeded with one number repeats exactly and nothing of one battle's
// draws leaks into another's or into the rest of the game. No battle code calls random(),
// rand(), arc4random or <random> itself.

#include <cstdint>
#include <functional>

// The streams that replace the process-wide sources while installed.
class RandomSourceHook {
public:
    virtual ~RandomSourceHook() = default;
    // In place of one draw of the system's cryptographic source (randomInt).
    virtual std::uint32_t drawSystemSource() = 0;
    // In place of one random(): a value from 0 to 2^31 - 1.
    virtual std::uint32_t drawCLibrary() = 0;
    // In place of srandom(seed).
    virtual void seedCLibrary(std::uint32_t seed) = 0;
};

// Installs the hook (null removes it). Main thread only; the hook is not owned.
void setRandomSourceHook(RandomSourceHook* hook);
RandomSourceHook* getRandomSourceHook();

// A value from the smaller to the larger bound, both included (bounds in either order). The
// generator is drawn ten times and the last draw kept.
int randomInt(int a, int b);

// One value of random(), 0 to 2^31 - 1 (or of the installed hook's C-library stream).
long systemRandom();
// srandom(seed) (or the hook's reseed), then five values discarded.
void seedSystemRandom(std::uint32_t seed);
// The smaller bound + one systemRandom() mod (span), bounds in either order; advances by one.
int seededRandomInt(int a, int b);
// The battle code's name for seededRandomInt.
inline int randomInRange(int a, int b)
{
    return seededRandomInt(a, b);
}
// A float with three decimals between the bounds: both bounds × 1000 truncated, one
// systemRandom() mod (span + 1) added to the lower, divided by 1000.
float randomFloat3(float a, float b);
// True when percent >= (systemRandom() mod 99001 + 1000) / 1000: 100 or more always succeeds,
// below 1 never; the resolution is 0.001 points.
bool rollPercentChance(float percent);

// Seeds rand() with the device clock's whole seconds.
void seedRandWithTime();

// Tests: every draw of the system generator comes from the source until it is cleared (null).
// An installed hook comes first.
void setRandomSourceForTesting(std::function<std::uint32_t()> source);
