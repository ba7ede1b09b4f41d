// Model files: the input is a file's bytes. What the check takes is read through every mesh
// accessor, each index followed to its vertex and each triangle's running area read.

#include "fuzz/FuzzSupport.h"

#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/fileformat/ModelFile.h"

#include <cstring>
#include <vector>

using namespace ml::bm;
using namespace ml::bm::fileformat::m3r;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetLogHook([](const char*) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> copy(data, data + size);
    if (!CheckModelFile(copy.data(), copy.size())) return 0;
    const unsigned char* model = copy.data();
    float sum = 0;
    for (std::uint32_t m = 0; m <= GetMeshCount(model); ++m) {
        float rgba[4];
        GetMeshColor(model, m, rgba);
        sum += rgba[0] + GetMeshArea(model, m);
        for (int layer = 0; layer < 2; ++layer)
            if (const char* name = GetMeshTextureName(model, m, layer)) sum += float(std::strlen(name));
        const unsigned char* vertices = GetMeshVertices(model, m);
        const unsigned char* indices = GetMeshIndexData(model, m);
        const std::uint32_t stride = GetMeshStride(model, m), width = GetMeshIndexSize(model, m);
        for (std::int32_t i = 0; i < GetMeshIndexCount(model, m); ++i) {
            const std::uint32_t index = width == 4 ? LoadField<std::uint32_t>(indices, 4 * std::size_t(i))
                                                   : LoadField<std::uint16_t>(indices, 2 * std::size_t(i));
            sum += LoadField<float>(vertices, std::size_t(index) * stride + 20);
            if (i % 3 == 2) sum += LoadField<float>(GetMeshAreaTable(model, m), std::size_t(i / 3) * 4);
        }
        if (GetMeshVertexCount(model, m) > 0) sum += LoadField<float>(vertices, std::size_t(GetMeshVertexCount(model, m) - 1) * stride);
    }
    volatile float kept = sum;
    (void)kept;
    return 0;
}
