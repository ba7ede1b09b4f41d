// Every program the combination table names compiles and links on the GL at hand: the slow
// test of the effect shaders, kept in a program of its own.

#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/ShaderPack.h"
#include "Classes/effect/bm/framework/ShaderProgram.h"
#include "Classes/effect/bm/gxd/Device.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fw = ml::bm::framework;
namespace sp = ml::bm::fileformat::shaderpack;

std::vector<unsigned char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int LayoutOfRange(std::uint32_t row)
{
    struct Range {
        std::uint32_t last;
        int layout;
    };
    static const Range ranges[] = {{447, 0},   {511, 1},   {767, 2},   {831, 3},   {895, 2},   {2687, 4},
                                   {2943, 5},  {3967, 2},  {4223, 3},  {4479, 2},  {4483, 6},  {4487, 7}};
    for (const Range& r : ranges)
        if (row <= r.last) return r.layout;
    return -1;
}

TEST(ShaderPackGenerator, TheTableFollowsItsRangesAndNamesSourcesOfThePack)
{
    const std::vector<unsigned char> pack = ReadAll(BM_SHADER_PACK);
    ASSERT_TRUE(sp::CheckShaderPack(pack.data(), pack.size()));
    const std::uint32_t vertices = sp::GetShaderCount(pack.data(), sp::kVertexShaders);
    const std::uint32_t fragments = sp::GetShaderCount(pack.data(), sp::kFragmentShaders);
    const std::uint32_t parts = sp::GetShaderCount(pack.data(), sp::kProgramParts);
    const fw::ShaderCombination* rows = fw::ShaderCombinationTable();
    for (std::uint32_t i = 0; i + 1 < fw::kCombinationRows; ++i) {
        const fw::ShaderCombination& r = rows[i];
        ASSERT_EQ(r.layout, LayoutOfRange(i)) << "row " << i;
        ASSERT_GE(r.vertex, 0) << i;
        ASSERT_LT(std::uint32_t(r.vertex), vertices) << i;
        ASSERT_GE(r.fragment, 0) << i;
        ASSERT_LT(std::uint32_t(r.fragment), fragments) << i;
        const bool simple = i >= 4480;
        ASSERT_EQ(r.third, simple ? (i >= 4484 ? 2 : 1) : 0) << i;
        ASSERT_LT(std::uint32_t(r.third), parts) << i;
    }
    const fw::ShaderCombination& last = rows[fw::kCombinationRows - 1];
    EXPECT_TRUE(last.vertex == -1 && last.fragment == -1 && last.third == -1 && last.layout == -1);
    // Identical sources are stored once.
    for (sp::Section section : {sp::kVertexShaders, sp::kFragmentShaders}) {
        std::set<std::string> seen;
        for (std::uint32_t i = 0; i < sp::GetShaderCount(pack.data(), section); ++i) {
            std::uint32_t length = 0;
            const char* source = sp::GetShaderSource(pack.data(), section, i, &length);
            EXPECT_TRUE(seen.insert(std::string(source, length)).second) << "section " << section << " entry " << i;
        }
    }
}

TEST(ShaderPackGenerator, RegeneratingWritesTheSameBytes)
{
    testsupport::TempDir dir;
    const std::string command = std::string("\"") + BM_SHADER_GENERATOR + "\" \"" + dir.path() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadAll(dir.file("bm/bmshaderpack.bin")), ReadAll(BM_SHADER_PACK));
    EXPECT_EQ(ReadAll(dir.file("ShaderCombinations.cpp")), ReadAll(BM_SHADER_TABLE));
}

class HeapAllocator : public ml::gxd::MemoryAllocatorInterface {
public:
    void* Allocate(const AllocateRequest& r) override { return ::operator new(r.size, std::align_val_t(16)); }
    void Free(const FreeRequest& r) override { ::operator delete(r.pointer, std::align_val_t(16)); }
};

std::vector<std::string> s_log;
void KeepLog(const char* line) { s_log.push_back(line); }

using ShaderPackPrograms = testsupport::GLTest;

TEST_F(ShaderPackPrograms, EveryPairARowNamesCompilesAndLinks)
{
    const std::vector<unsigned char> pack = ReadAll(BM_SHADER_PACK);
    ASSERT_TRUE(sp::CheckShaderPack(pack.data(), pack.size()));
    HeapAllocator allocator;
    ml::gxd::Device* device = ml::gxd::Device::Create(&allocator);
    ml::gxd::UniformTable scene, material;
    fw::BuildSceneUniformTable(scene);
    fw::BuildMaterialUniformTable(material);
    device->SetUniformTables(scene, material);

    std::map<std::pair<int, int>, std::uint32_t> pairs; // -> first row naming it
    const fw::ShaderCombination* rows = fw::ShaderCombinationTable();
    for (std::uint32_t i = 0; i + 1 < fw::kCombinationRows; ++i) pairs.emplace(std::make_pair(rows[i].vertex, rows[i].fragment), i);
    s_log.clear();
    ml::bm::LogHook previous = ml::bm::SetLogHook(KeepLog);
    std::size_t failures = 0;
    for (const auto& [pair, row] : pairs) {
        ml::gxd::ProgramDescriptor d;
        d.key = ml::opt_hash_key{row, true};
        d.vertexSource = sp::GetShaderSource(pack.data(), sp::kVertexShaders, std::uint32_t(pair.first), &d.vertexLength);
        d.fragmentSource = sp::GetShaderSource(pack.data(), sp::kFragmentShaders, std::uint32_t(pair.second), &d.fragmentLength);
        d.layout = ml::gxd::GetVertexLayout(rows[row].layout);
        d.scene = scene;
        d.material = material;
        ml::gxd::Program* p = device->CreateProgram(d);
        if (p == nullptr) {
            if (++failures <= 3) ADD_FAILURE() << "row " << row << ": " << (s_log.empty() ? "" : s_log.back());
            continue;
        }
        // Position and colour are there in every layout.
        EXPECT_GE(p->attributes[0].location, 0) << row;
        device->ReleaseProgram(p);
    }
    ml::bm::SetLogHook(previous);
    EXPECT_EQ(failures, 0u) << "of " << pairs.size() << " programs";
    ml::gxd::Device::Destroy(device);
}

} // namespace
