#pragma once
// Key-frame curves of the effect parameters, read in place from a relocated effect image.
//
// A curve record is 16 bytes inside a parameter block: the key count (u32), 4 unused bytes and
// the location of the first key (a pointer once the image is relocated). Keys follow each other
// without gaps, in ascending time. Records and key arrays sit at whatever byte offsets the file
// gives them, so a curve is read into a `Curve<N>` value (`Curve<N>::At`) and its keys are
// copied one by one; nothing here dereferences a cast of image bytes.
//
// Evaluations return pointers into storage shared by all evaluations of one kind; callers copy
// the values before the next evaluation. Everything runs on the thread that advances effects.

#include "Classes/effect/bm/math/Random.h"

#include <cstdint>

namespace ml {
namespace bm {

template <int N>
struct KeyFrame {
    std::uint32_t interpolation[N]; // per component: 0 step, 1 linear, 2 or 3 cubic Hermite
    float outTangent[N];            // slope where this key starts a segment
    float inTangent[N];             // slope where this key ends a segment
    float value[N];
    float time;
};
static_assert(sizeof(KeyFrame<1>) == 20, "a scalar key is 20 bytes in the file");
static_assert(sizeof(KeyFrame<3>) == 52, "a three-component key is 52 bytes in the file");

// The identity of a primitive to the random curves: its node's seed mixed with the primitive's
// activation serial, so a primitive sees the same deviated curve for its whole life and a run
// with fixed seeds sees the same deviations as the last one.
inline std::uint32_t PrimitiveCurveSeed(std::uint32_t nodeSeed, std::uint32_t activationSerial)
{
    return nodeSeed ^ (activationSerial * 0x9E3779B9u);
}

namespace curve {

// Per-component deviation (2u - 1) x range, one draw per component.
struct BasicRandom {};
// One draw per key, u x range on every component: never negative, components move together.
struct ChannelSyncRandom {};

// Blends one segment: the fraction of t between the keys' times (0 when their times differ by
// less than 0.000001), component j by k0's interpolation kind, over the values a (at k0) and b
// (at k1) and the keys' tangents.
template <int N>
void Interpolate(float t, const KeyFrame<N>& k0, const KeyFrame<N>& k1, const float (&a)[N], const float (&b)[N],
                 float (&out)[N]);

} // namespace curve

template <int N>
class Curve {
public:
    Curve() = default;
    Curve(std::uint32_t keyCount, const void* keys) : m_keyCount(keyCount), m_keys(static_cast<const unsigned char*>(keys)) {}

    // The curve record at `record` (16 bytes) of a relocated image.
    static Curve At(const void* record);

    std::uint32_t KeyCount() const { return m_keyCount; }
    KeyFrame<N> Key(std::uint32_t index) const;

    // The N values at t without deviation; every component 0 without keys.
    const float* Value(float t) const;

    // The N values at t with every key displaced by a deviation drawn from a fresh generator
    // seeded with (seed + key index); without keys, the deviation of a zero value with the
    // generator seeded by `seed`. The same seed, curve and t always give the same result.
    template <typename Policy>
    const float* RandomValue(float t, std::uint32_t seed, const float (&range)[N]) const;

private:
    // Index of the first key whose time is not below t, for t strictly inside the key times.
    std::uint32_t SegmentEnd(float t) const;

    std::uint32_t m_keyCount = 0;
    const unsigned char* m_keys = nullptr;
};

extern template class Curve<1>;
extern template class Curve<3>;
extern template const float* Curve<1>::RandomValue<curve::BasicRandom>(float, std::uint32_t, const float (&)[1]) const;
extern template const float* Curve<3>::RandomValue<curve::BasicRandom>(float, std::uint32_t, const float (&)[3]) const;
extern template const float* Curve<3>::RandomValue<curve::ChannelSyncRandom>(float, std::uint32_t, const float (&)[3]) const;

} // namespace bm
} // namespace ml
