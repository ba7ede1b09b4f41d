#include "Classes/effect/bm/fileformat/EffectFileLayout.h"

namespace ml {
namespace bm {
namespace fileformat {
namespace bmb {

namespace {

using K = DataRefKind;

constexpr std::uint16_t kQuadStrings[] = {1376, 1384, 1392, 1400, 1408, 1416, 1424};
constexpr DataRef kQuadData[] = {
    {1672, K::Curve1}, {1688, K::Curve1}, {1704, K::Curve1}, {1720, K::Curve1}, {1752, K::Curve3},
    {1768, K::Curve3}, {1784, K::Curve3}, {1800, K::Curve3}, {1816, K::Curve3}, {1832, K::Curve3},
    {1848, K::Curve3}, {1864, K::Curve3}, {1880, K::Curve3}, {1896, K::Curve3}, {1912, K::Curve3},
    {1928, K::Curve3}, {1944, K::Curve3}, {1960, K::Curve3}, {1976, K::Curve3}, {1992, K::Curve3},
    {2008, K::Curve3}, {2024, K::Curve3}, {2040, K::Curve3}, {2056, K::Curve3}, {2072, K::Curve3},
    {2088, K::Curve3}, {2104, K::Curve3}, {2120, K::Curve3}, {2136, K::Curve3}, {2240, K::Pattern},
    {2256, K::Pattern}};
constexpr std::uint16_t kQuadFrames[] = {1460, 1464, 1468, 1472, 1484, 1492, 1496};

constexpr std::uint16_t kParticleStrings[] = {1120, 1128, 1136, 1144, 1152, 1160, 1168};
constexpr DataRef kParticleData[] = {
    {1408, K::Curve1}, {1424, K::Curve1}, {1440, K::Curve1}, {1456, K::Curve1}, {1488, K::Curve3},
    {1504, K::Curve3}, {1520, K::Curve3}, {1536, K::Curve3}, {1552, K::Curve3}, {1568, K::Curve3},
    {1584, K::Curve3}, {1600, K::Curve3}, {1616, K::Curve3}, {1632, K::Curve3}, {1648, K::Curve3},
    {1664, K::Curve3}, {1680, K::Curve3}, {1696, K::Curve3}, {1712, K::Curve3}, {1728, K::Curve3},
    {1744, K::Curve3}, {1760, K::Curve3}, {1776, K::Curve3}, {1792, K::Curve3}, {1808, K::Curve3},
    {1912, K::Pattern}, {1928, K::Pattern}};
constexpr std::uint16_t kParticleFrames[] = {1200, 1204, 1208, 1212, 1224, 1232, 1236};

constexpr std::uint16_t kSimpleStrings[] = {224, 232, 240, 248, 256};
constexpr DataRef kSimpleData[] = {{456, K::Curve1}, {472, K::Curve3}, {488, K::Curve1}, {504, K::Curve3},
                                   {536, K::Curve3}, {552, K::Curve3}, {568, K::Curve3}};
constexpr std::uint16_t kSimpleFrames[] = {284, 288, 292, 296, 308, 316, 320};

constexpr std::uint16_t kMassStrings[] = {240, 248, 256, 264, 272, 280, 288};
constexpr DataRef kMassData[] = {{504, K::Curve3}, {544, K::Curve3}};
constexpr std::uint16_t kMassFrames[] = {312, 316, 320, 324, 336};

constexpr std::uint16_t kModelStrings[] = {1152, 1160, 1168, 1176, 1184, 1192, 1200, 1208, 1216};
constexpr DataRef kModelData[] = {
    {1440, K::Curve1}, {1456, K::Curve1}, {1472, K::Curve1}, {1488, K::Curve1}, {1520, K::Curve3},
    {1536, K::Curve3}, {1552, K::Curve3}, {1568, K::Curve3}, {1584, K::Curve3}, {1600, K::Curve3},
    {1616, K::Curve3}, {1632, K::Curve3}, {1648, K::Curve3}, {1664, K::Curve3}, {1680, K::Curve3},
    {1696, K::Curve3}, {1712, K::Curve3}, {1728, K::Curve3}, {1744, K::Curve3}, {1760, K::Curve3},
    {1776, K::Curve3}, {1792, K::Curve3}, {1808, K::Curve3}, {1824, K::Curve3}, {1840, K::Curve3}};
constexpr std::uint16_t kModelFrames[] = {1248, 1252, 1256, 1260, 1272, 1280, 1284};

constexpr std::uint16_t kStripeStrings[] = {1152, 1160, 1168, 1176, 1184, 1192, 1200};
constexpr DataRef kStripeData[] = {
    {1448, K::Curve1}, {1464, K::Curve1}, {1480, K::Curve1}, {1496, K::Curve1}, {1528, K::Curve3},
    {1544, K::Curve3}, {1560, K::Curve3}, {1576, K::Curve3}, {1592, K::Curve3}, {1608, K::Curve3},
    {1624, K::Curve3}, {1640, K::Curve3}, {1656, K::Curve3}, {1672, K::Curve3}, {1688, K::Curve3},
    {1704, K::Curve3}, {1720, K::Curve3}, {1736, K::Curve3}, {1752, K::Curve3}, {1768, K::Curve3},
    {1784, K::Curve3}, {1800, K::Curve3}, {1816, K::Curve3}, {1832, K::Curve3}, {1848, K::Curve3},
    {1864, K::Curve3}, {1968, K::Pattern}, {1984, K::Pattern}};
constexpr std::uint16_t kStripeFrames[] = {1232, 1236, 1240, 1244, 1256, 1264, 1268};

constexpr std::uint16_t kGravityStrings[] = {64};
constexpr DataRef kGravityData[] = {{112, K::Curve1}, {136, K::Curve3}};
constexpr std::uint16_t kForceStrings[] = {112};
constexpr DataRef kForceData[] = {{160, K::Curve3}, {176, K::Curve3}, {192, K::Curve3}, {224, K::Curve1}};
constexpr std::uint16_t kVortexStrings[] = {80};
constexpr DataRef kVortexData[] = {{136, K::Curve3}, {152, K::Curve3}, {192, K::Curve1}, {208, K::Curve1}};
constexpr std::uint16_t kAttractorStrings[] = {64};
constexpr DataRef kAttractorData[] = {{120, K::Curve1}, {136, K::Curve1}, {160, K::Curve3}};
constexpr std::uint16_t kDragStrings[] = {48};
constexpr DataRef kDragData[] = {{96, K::Curve1}};
constexpr std::uint16_t kCollisionStrings[] = {112};
constexpr DataRef kCollisionData[] = {{176, K::Curve3}, {192, K::Curve3}, {208, K::Curve3}};
constexpr std::uint16_t kTargetStrings[] = {112, 120, 128};
constexpr DataRef kTargetData[] = {{208, K::Curve3}};
constexpr std::uint16_t kReferenceStrings[] = {48, 56, 64};

constexpr std::uint16_t kGenericStrings[] = {416, 424, 432};
constexpr DataRef kGenericData[] = {{584, K::Curve1}, {600, K::Curve1}, {632, K::Curve3}, {648, K::Curve3},
                                    {664, K::Curve3}, {680, K::Curve3}, {696, K::Curve3}, {712, K::Curve3},
                                    {728, K::Curve3}};
constexpr std::uint16_t kGenericFrames[] = {456, 460, 464, 468, 480, 488, 492};

template <typename T, std::size_t N>
constexpr std::size_t Count(const T (&)[N])
{
    return N;
}

#define BM_LAYOUT(kind, size, strings, data, list, frames)                                                             \
    NodeLayout { kind, size, strings, Count(strings), data, Count(data), list, frames, Count(frames) }
#define BM_LAYOUT_NO_FRAMES(kind, size, strings, data)                                                                 \
    NodeLayout { kind, size, strings, Count(strings), data, Count(data), -1, nullptr, 0 }

const NodeLayout kLayouts[] = {
    BM_LAYOUT(-1, 756, kGenericStrings, kGenericData, -1, kGenericFrames),
    BM_LAYOUT(2, 2308, kQuadStrings, kQuadData, 1624, kQuadFrames),
    BM_LAYOUT(3, 1976, kParticleStrings, kParticleData, 1360, kParticleFrames),
    BM_LAYOUT(4, 604, kSimpleStrings, kSimpleData, 408, kSimpleFrames),
    BM_LAYOUT(5, 556, kMassStrings, kMassData, 448, kMassFrames),
    BM_LAYOUT(6, 1952, kModelStrings, kModelData, 1392, kModelFrames),
    BM_LAYOUT(7, 2040, kStripeStrings, kStripeData, 1400, kStripeFrames),
    BM_LAYOUT_NO_FRAMES(9, 144, kGravityStrings, kGravityData),
    BM_LAYOUT_NO_FRAMES(10, 240, kForceStrings, kForceData),
    BM_LAYOUT_NO_FRAMES(11, 220, kVortexStrings, kVortexData),
    BM_LAYOUT_NO_FRAMES(12, 172, kAttractorStrings, kAttractorData),
    BM_LAYOUT_NO_FRAMES(13, 104, kDragStrings, kDragData),
    BM_LAYOUT_NO_FRAMES(14, 224, kCollisionStrings, kCollisionData),
    BM_LAYOUT_NO_FRAMES(15, 216, kTargetStrings, kTargetData),
    NodeLayout{17, 73, kReferenceStrings, Count(kReferenceStrings), nullptr, 0, -1, nullptr, 0},
};

#undef BM_LAYOUT
#undef BM_LAYOUT_NO_FRAMES

} // namespace

const NodeLayout& LayoutOfKind(std::int32_t kind)
{
    // Kinds 2-7 at 1-6, fields 9-15 at 7-13, the reference node at 14.
    if (kind >= 2 && kind <= 7) return kLayouts[kind - 1];
    if (kind >= 9 && kind <= 15) return kLayouts[kind - 2];
    if (kind == 17) return kLayouts[14];
    return kLayouts[0];
}

const NodeLayout* AllLayouts(std::size_t* count)
{
    *count = Count(kLayouts);
    return kLayouts;
}

} // namespace bmb
} // namespace fileformat
} // namespace bm
} // namespace ml
