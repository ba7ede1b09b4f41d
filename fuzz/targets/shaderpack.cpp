// Shader packs: the input is the pack's bytes. What the check takes has every source of every
// section read whole.

#include "fuzz/FuzzSupport.h"

#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/ShaderPack.h"

#include <vector>

using namespace ml::bm;
using namespace ml::bm::fileformat::shaderpack;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetLogHook([](const char*) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> copy(data, data + size);
    if (!CheckShaderPack(copy.data(), copy.size())) return 0;
    unsigned sum = 0;
    for (int s = 0; s < kSectionCount; ++s)
        for (std::uint32_t i = 0; i <= GetShaderCount(copy.data(), Section(s)); ++i) {
            std::uint32_t length = 0;
            const char* source = GetShaderSource(copy.data(), Section(s), i, &length);
            for (std::uint32_t c = 0; source != nullptr && c < length; ++c) sum += static_cast<unsigned char>(source[c]);
        }
    volatile unsigned kept = sum;
    (void)kept;
    return 0;
}
