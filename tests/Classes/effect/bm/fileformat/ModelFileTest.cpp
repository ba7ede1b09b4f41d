#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/fileformat/ModelFile.h"
#include "tests/Classes/effect/bm/fileformat/RefusalLog.h"
#include "tests/support/EffectFileWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace ml::bm;
using namespace ml::bm::fileformat::m3r;
using namespace testsupport;


TEST(ModelFile, BuilderModelChecksAndReadsThroughTheMeshAccessors)
{
    M3rMesh first = m3rStrip(2, true);
    first.rgba[0] = 255;
    first.rgba[1] = 0;
    first.rgba[2] = 51;
    first.rgba[3] = 102;
    first.texture2 = "moss";
    M3rMesh second = m3rStrip(1);
    second.texture1.clear();
    const M3rImage image = writeM3r({first, second});
    const unsigned char* m = image.bytes.data();
    ASSERT_TRUE(CheckModelFile(m, image.bytes.size()));

    EXPECT_EQ(GetMeshCount(m), 2u);
    EXPECT_EQ(GetModelHeader(m), m + 16);
    EXPECT_EQ(GetModelMesh(m, 1), m + image.meshTable + 88);
    EXPECT_EQ(GetMeshStride(m, 0), 32u);
    EXPECT_EQ(GetMeshStride(m, 1), 24u);
    EXPECT_STREQ(GetMeshTextureName(m, 0, 0), "stone");
    EXPECT_STREQ(GetMeshTextureName(m, 0, 1), "moss");
    EXPECT_EQ(GetMeshTextureName(m, 1, 0), nullptr);
    EXPECT_EQ(GetMeshVertexCount(m, 0), 6u);
    EXPECT_EQ(GetMeshIndexCount(m, 0), 12);
    EXPECT_EQ(GetMeshIndexSize(m, 0), 2u);
    EXPECT_EQ(LoadField<float>(GetMeshVertices(m, 0), 32 * 5), 2.0f); // x of the last vertex
    EXPECT_EQ(LoadField<std::uint16_t>(GetMeshIndexData(m, 1), 2), 2u);
    EXPECT_FLOAT_EQ(GetMeshArea(m, 0), 2.0f);
    EXPECT_FLOAT_EQ(LoadField<float>(GetMeshAreaTable(m, 0), 4 * 2), 1.5f);
    float rgba[4];
    GetMeshColor(m, 0, rgba);
    EXPECT_FLOAT_EQ(rgba[2], 0.2f);
    EXPECT_FLOAT_EQ(rgba[3], 0.4f);

    // Mesh accessors check their index; no model gives white.
    EXPECT_EQ(GetModelMesh(m, 2), nullptr);
    EXPECT_EQ(GetMeshVertices(m, 2), nullptr);
    EXPECT_EQ(GetMeshIndexData(m, 7), nullptr);
    EXPECT_EQ(GetMeshVertexCount(m, 2), 0u);
    EXPECT_EQ(GetMeshTextureName(m, 2, 0), nullptr);
    GetMeshColor(nullptr, 0, rgba);
    EXPECT_FLOAT_EQ(rgba[0], 1.0f);
    EXPECT_FLOAT_EQ(rgba[3], 1.0f);
}

TEST(ModelFile, MoreThan65535VerticesTakeFourByteIndices)
{
    M3rMesh big;
    for (std::uint32_t v = 0; v < 65537; ++v) big.positions.insert(big.positions.end(), {float(v % 7), float(v / 7), 0});
    big.indices = {0, 1, 65536};
    const M3rImage image = writeM3r({big});
    const unsigned char* m = image.bytes.data();
    ASSERT_TRUE(CheckModelFile(m, image.bytes.size()));
    EXPECT_EQ(GetMeshIndexSize(m, 0), 4u);
    EXPECT_EQ(LoadField<std::uint32_t>(GetMeshIndexData(m, 0), 8), 65536u);
}

TEST(ModelFile, EveryFaultIsRefusedWithOneLine)
{
    const M3rImage sample = writeM3r({m3rStrip(2)});
    const std::size_t mesh = sample.meshRecords[0];
    const std::size_t size = sample.bytes.size();
    struct Fault {
        const char* name;
        std::function<void(EffectBytes&)> apply;
    };
    const Fault faults[] = {
        {"truncated header", [](EffectBytes& b) { b.resize(40); }},
        {"mesh table past the end", [](EffectBytes& b) { b[48] = 200; }},
        {"area offset past the end", [=](EffectBytes& b) { patchBytes<std::uint32_t>(b, 28, std::uint32_t(size + 1)); }},
        {"stride below 24", [=](EffectBytes& b) { patchBytes<std::uint32_t>(b, mesh + 32, 20); }},
        {"stride above 256", [=](EffectBytes& b) { patchBytes<std::uint32_t>(b, mesh + 32, 260); }},
        {"vertices past the end", [=](EffectBytes& b) { patchBytes<std::uint32_t>(b, mesh + 36, 60000); }},
        {"negative vertex offset", [=](EffectBytes& b) { patchBytes<std::int32_t>(b, mesh + 40, -4); }},
        {"index count not a multiple of 3", [=](EffectBytes& b) { patchBytes<std::int32_t>(b, mesh + 44, 10); }},
        {"negative index count", [=](EffectBytes& b) { patchBytes<std::int32_t>(b, mesh + 44, -3); }},
        {"indices past the end", [=](EffectBytes& b) { patchBytes<std::int32_t>(b, mesh + 48, std::int32_t(size)); }},
        {"index not below the vertex count", [=](EffectBytes& b) {
             patchBytes<std::uint16_t>(b, peekBytes<std::uint32_t>(b, 24) + 4, 6);
         }},
        {"infinite area", [=](EffectBytes& b) { patchBytes<float>(b, mesh + 52, std::numeric_limits<float>::infinity()); }},
        {"negative triangle area", [=](EffectBytes& b) { patchBytes<float>(b, peekBytes<std::uint32_t>(b, 32), -1.0f); }},
        {"area table past the end", [=](EffectBytes& b) { patchBytes<std::int32_t>(b, mesh + 56, std::int32_t(size)); }},
        {"texture name past the end", [=](EffectBytes& b) { patchBytes<std::int32_t>(b, mesh + 20, std::int32_t(size)); }},
        {"texture name with a slash", [=](EffectBytes& b) { b[peekBytes<std::uint32_t>(b, 16) + 2] = '/'; }},
        {"texture name with dots", [=](EffectBytes& b) {
             b[peekBytes<std::uint32_t>(b, 16) + 1] = '.';
             b[peekBytes<std::uint32_t>(b, 16) + 2] = '.';
         }},
        {"larger than 32 MiB", [](EffectBytes& b) { b.resize((32u << 20) + 1); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        EffectBytes bytes = sample.bytes;
        fault.apply(bytes);
        RefusalLog log;
        EXPECT_FALSE(CheckModelFile(bytes.data(), bytes.size()));
        EXPECT_EQ(RefusalLog::lines().size(), 1u);
    }
}
