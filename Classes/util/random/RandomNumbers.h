#pragma once
// The shared random draws: `randomInt` over the system's cryptographic generator (effects,
// animation start frames, default seeding of XorShiftRandom), `seededRandomInt` over the C
// library's random(), which battle code seeds so its draws repeat, and the time seeding of
// rand().

#include <cstdint>
#include <functional>

// A value from the smaller to the larger bound, both included (bounds in either order). The
// generator is drawn ten times and the last draw kept.
int randomInt(int a, int b);
// The same over one draw of random(); advances that sequence by one.
int seededRandomInt(int a, int b);
// Seeds rand() with the device clock's whole seconds.
void seedRandWithTime();

// Tests: every draw of the system generator comes from the source until it is cleared (null).
void setRandomSourceForTesting(std::function<std::uint32_t()> source);
