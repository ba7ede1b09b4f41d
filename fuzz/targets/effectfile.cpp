// Effect files: the input is a file's bytes. What the check takes is relocated, then every node
// is visited through the child tables, every curve sampled, every name read and looked up, and
// the relocation asked again (a no-op on the same buffer).

#include "fuzz/FuzzSupport.h"

#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/fileformat/EffectFile.h"
#include "Classes/effect/bm/fileformat/EffectFileLayout.h"
#include "Classes/effect/bm/math/Curve.h"

#include <cstring>
#include <vector>

using namespace ml::bm;
using namespace ml::bm::fileformat::bmb;

namespace {

float effectFuzzVisit(const unsigned char* node, int encoding)
{
    float sum = 0;
    const NodeLayout& layout = LayoutOfKind(LoadField<std::int32_t>(node, kNodeKind));
    for (std::size_t i = 0; i < layout.stringCount; ++i)
        if (const unsigned char* name = LoadPointer(node, layout.strings[i]))
            sum += float(NameHash(reinterpret_cast<const char*>(name), encoding) & 0xFF);
    const float range1[1] = {0.5f};
    const float range3[3] = {0.5f, 1, 2};
    for (std::size_t i = 0; i < layout.dataCount; ++i) {
        const unsigned char* record = node + layout.data[i].offset - 8;
        for (float t : {-0.5f, 0.0f, 0.3f, 0.999f, 1.5f}) {
            if (layout.data[i].kind == DataRefKind::Curve1) {
                sum += Curve<1>::At(record).Value(t)[0];
                sum += Curve<1>::At(record).RandomValue<curve::BasicRandom>(t, 17, range1)[0];
            } else if (layout.data[i].kind == DataRefKind::Curve3) {
                sum += Curve<3>::At(record).Value(t)[2];
                sum += Curve<3>::At(record).RandomValue<curve::BasicRandom>(t, 17, range3)[1];
                sum += Curve<3>::At(record).RandomValue<curve::ChannelSyncRandom>(t, 17, range3)[0];
            }
        }
    }
    const unsigned char* table = LoadPointer(node, kNodeChildTable);
    const std::uint32_t children = LoadField<std::uint32_t>(node, kNodeIteratedChildren);
    for (std::uint32_t i = 0; i < children; ++i) sum += effectFuzzVisit(LoadPointer(table, 8 * i), encoding);
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetLogHook([](const char*) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> copy(data, data + size);
    if (!RelocateEffectFile(copy.data(), copy.size())) return 0;
    const int encoding = GetNameEncoding(copy.data());
    volatile float sum = effectFuzzVisit(GetNodeList(copy.data()), encoding);
    for (int t = kTextureNames; t <= kEffectNames; ++t) {
        NameIndex index;
        BuildNameIndex(copy.data(), NameTable(t), index);
        for (std::uint32_t i = 0; i < index.count; ++i) {
            const char* name = GetName(copy.data(), NameTable(t), std::int32_t(i));
            sum = sum + float(FindName(index, NameHash(name, encoding)) + std::strlen(name));
        }
    }
    sum = sum + float(HeaderPrerunFrames(copy.data()) + HeaderLifeFrames(copy.data()) + HeaderExtraValue(copy.data()));
    RelocateEffectFile(copy.data(), copy.size());
    (void)sum;
    return 0;
}
