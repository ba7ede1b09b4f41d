#include "Classes/effect/bm/math/Curve.h"

#include "Classes/effect/bm/fileformat/ByteAccess.h"

#include <cmath>
#include <cstring>

namespace ml {
namespace bm {

namespace {

constexpr float kEpsilon = 0.000001f;

// Displaces the N values of one key; `seed` already holds the key's own seed.
template <int N>
void Deviate(curve::BasicRandom, std::uint32_t seed, const float (&range)[N], float (&values)[N])
{
    ml::random generator(seed);
    for (int j = 0; j < N; ++j) values[j] += (range[j] + range[j]) * generator.Unit() - range[j];
}

template <int N>
void Deviate(curve::ChannelSyncRandom, std::uint32_t seed, const float (&range)[N], float (&values)[N])
{
    ml::random generator(seed);
    const float u = generator.Unit();
    for (int j = 0; j < N; ++j) values[j] += u * range[j];
}

// Result storage, one per kind of evaluation.
template <int N, typename Tag>
float (&Storage())[N]
{
    static float values[N];
    return values;
}

struct PlainTag {};

} // namespace

namespace curve {

template <int N>
void Interpolate(float t, const KeyFrame<N>& k0, const KeyFrame<N>& k1, const float (&a)[N], const float (&b)[N],
                 float (&out)[N])
{
    const float span = k1.time - k0.time;
    const float f = std::fabs(span) < kEpsilon ? 0.0f : (t - k0.time) / span;
    for (int j = 0; j < N; ++j) {
        switch (k0.interpolation[j]) {
        case 0:
            out[j] = std::fabs(f - 1.0f) < kEpsilon ? b[j] : a[j];
            break;
        case 1:
            out[j] = a[j] + f * (b[j] - a[j]);
            break;
        case 2:
        case 3: {
            const float f2 = f * f, f3 = f2 * f;
            out[j] = (2 * f3 - 3 * f2 + 1) * a[j] + (3 * f2 - 2 * f3) * b[j] + (f3 - 2 * f2 + f) * k0.outTangent[j] +
                     (f3 - f2) * k1.inTangent[j];
            break;
        }
        default:
            out[j] = 0.0f;
        }
    }
}

template void Interpolate<1>(float, const KeyFrame<1>&, const KeyFrame<1>&, const float (&)[1], const float (&)[1],
                             float (&)[1]);
template void Interpolate<3>(float, const KeyFrame<3>&, const KeyFrame<3>&, const float (&)[3], const float (&)[3],
                             float (&)[3]);

} // namespace curve

template <int N>
Curve<N> Curve<N>::At(const void* record)
{
    return Curve(LoadField<std::uint32_t>(record, 0), LoadPointer(record, 8));
}

template <int N>
KeyFrame<N> Curve<N>::Key(std::uint32_t index) const
{
    KeyFrame<N> key;
    std::memcpy(&key, m_keys + std::size_t(index) * sizeof key, sizeof key);
    return key;
}

template <int N>
std::uint32_t Curve<N>::SegmentEnd(float t) const
{
    std::uint32_t low = 1, high = m_keyCount - 1;
    while (low < high) {
        const std::uint32_t mid = low + (high - low) / 2;
        if (Key(mid).time < t)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

template <int N>
const float* Curve<N>::Value(float t) const
{
    float(&out)[N] = Storage<N, PlainTag>();
    if (m_keyCount == 0) {
        for (float& v : out) v = 0.0f;
        return out;
    }
    const KeyFrame<N> first = Key(0);
    const KeyFrame<N> last = Key(m_keyCount - 1);
    if (t <= first.time || t >= last.time) {
        std::memcpy(out, t <= first.time ? first.value : last.value, sizeof out);
        return out;
    }
    const std::uint32_t end = SegmentEnd(t);
    const KeyFrame<N> k0 = Key(end - 1), k1 = Key(end);
    curve::Interpolate<N>(t, k0, k1, k0.value, k1.value, out);
    return out;
}

template <int N>
template <typename Policy>
const float* Curve<N>::RandomValue(float t, std::uint32_t seed, const float (&range)[N]) const
{
    float(&out)[N] = Storage<N, Policy>();
    if (m_keyCount == 0) {
        for (float& v : out) v = 0.0f;
        Deviate<N>(Policy{}, seed, range, out);
        return out;
    }
    const KeyFrame<N> first = Key(0);
    const KeyFrame<N> last = Key(m_keyCount - 1);
    if (t <= first.time || t >= last.time) {
        const bool atFirst = t <= first.time;
        std::memcpy(out, atFirst ? first.value : last.value, sizeof out);
        Deviate<N>(Policy{}, seed + (atFirst ? 0u : m_keyCount - 1), range, out);
        return out;
    }
    const std::uint32_t end = SegmentEnd(t);
    const KeyFrame<N> k0 = Key(end - 1), k1 = Key(end);
    float a[N], b[N];
    std::memcpy(a, k0.value, sizeof a);
    std::memcpy(b, k1.value, sizeof b);
    Deviate<N>(Policy{}, seed + (end - 1), range, a);
    Deviate<N>(Policy{}, seed + end, range, b);
    curve::Interpolate<N>(t, k0, k1, a, b, out);
    return out;
}

template class Curve<1>;
template class Curve<3>;
template const float* Curve<1>::RandomValue<curve::BasicRandom>(float, std::uint32_t, const float (&)[1]) const;
template const float* Curve<3>::RandomValue<curve::BasicRandom>(float, std::uint32_t, const float (&)[3]) const;
template const float* Curve<3>::RandomValue<curve::ChannelSyncRandom>(float, std::uint32_t, const float (&)[3]) const;

} // namespace bm
} // namespace ml
