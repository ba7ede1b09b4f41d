#include "Classes/effect/bm/fileformat/ShaderPack.h"
#include "tests/Classes/effect/bm/fileformat/RefusalLog.h"
#include "tests/support/EffectFileWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace ml::bm;
using namespace ml::bm::fileformat::shaderpack;
using namespace testsupport;

namespace {
const std::vector<std::string> kSections[3] = {{"void main(){}", "attribute vec4 p;"}, {"precision mediump float;"}, {}};
} // namespace

TEST(ShaderPack, SectionsFollowEachOtherAndSourcesKeepTheirStoredLength)
{
    const EffectBytes pack = writeShaderPack(kSections);
    ASSERT_TRUE(CheckShaderPack(pack.data(), pack.size()));
    EXPECT_EQ(GetShaderCount(pack.data(), kVertexShaders), 2u);
    EXPECT_EQ(GetShaderCount(pack.data(), kFragmentShaders), 1u);
    EXPECT_EQ(GetShaderCount(pack.data(), kProgramParts), 0u);
    std::uint32_t length = 0;
    const char* source = GetShaderSource(pack.data(), kVertexShaders, 1, &length);
    EXPECT_EQ(std::string(source, length), "attribute vec4 p;");
    source = GetShaderSource(pack.data(), kFragmentShaders, 0, &length);
    EXPECT_EQ(std::string(source, length), "precision mediump float;");
    EXPECT_EQ(GetShaderSource(pack.data(), kFragmentShaders, 1, &length), nullptr);
    EXPECT_EQ(length, 0u);
}

TEST(ShaderPack, EveryFaultIsRefusedWithOneLine)
{
    const EffectBytes sample = writeShaderPack(kSections);
    struct Fault {
        const char* name;
        std::function<void(EffectBytes&)> apply;
    };
    const Fault faults[] = {
        {"empty", [](EffectBytes& b) { b.clear(); }},
        {"third head missing", [](EffectBytes& b) { b.resize(b.size() - 16); }},
        {"table shorter than its entries", [](EffectBytes& b) { patchBytes<std::uint32_t>(b, 0, 3); }},
        {"data length past the end", [](EffectBytes& b) { patchBytes<std::uint32_t>(b, 8, 1u << 30); }},
        {"source past its data area", [](EffectBytes& b) { patchBytes<std::uint32_t>(b, 16 + 12 + 8, 40); }},
        {"source offset past its data area", [](EffectBytes& b) { patchBytes<std::uint32_t>(b, 16 + 4, 0xFFFFFFF0u); }},
        {"larger than 8 MiB", [](EffectBytes& b) { b.resize((8u << 20) + 1); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        EffectBytes bytes = sample;
        fault.apply(bytes);
        RefusalLog log;
        EXPECT_FALSE(CheckShaderPack(bytes.data(), bytes.size()));
        EXPECT_EQ(RefusalLog::lines().size(), 1u);
    }
}
