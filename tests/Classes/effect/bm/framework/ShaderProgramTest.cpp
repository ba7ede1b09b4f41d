#include "Classes/effect/bm/framework/Framework.h"
#include "Classes/effect/bm/framework/ShaderProgram.h"
#include "Classes/effect/bm/gxd/Device.h"
#include "tests/support/EffectTestHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

namespace fw = ml::bm::framework;

// A parameter block of a primitive kind with the fields that pick a row.
struct Block {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(2400, 0);
    std::string name1 = "glow", name2 = "mask";

    void name(std::size_t at, const std::string* text)
    {
        const std::uint64_t p = text != nullptr ? reinterpret_cast<std::uintptr_t>(text->c_str()) : 0;
        std::memcpy(&bytes[at], &p, 8);
    }
    template <typename T> void put(std::size_t at, T v) { std::memcpy(&bytes[at], &v, sizeof v); }
};

struct Settings {
    bool name1 = false, name2 = false;
    std::int32_t shading = 0;
    bool alphaTest = false;
    std::int32_t alphaFunc = 0;
    bool soft = false;
    float fog = 0;
    std::int32_t v16 = 0, v32 = 0;
    bool modelDepth = false, model4 = false;
    std::int32_t model128 = 0;
};

std::int32_t RowFor(std::int32_t kind, const Settings& s)
{
    struct Offsets {
        std::size_t t1, t2, shading, alphaTest, alphaFunc, soft, fog, v16, v32;
    };
    const Offsets quad{1408, 1424, 2172, 1445, 2164, 1450, 1592, 2196, 2192};
    const Offsets particle{1152, 1168, 1844, 1185, 1836, 1190, 1332, 1868, 1864};
    const Offsets stripe{1184, 1200, 1900, 1218, 1892, 1223, 1364, 1924, 1920};
    const Offsets model{1200, 1216, 1876, 1233, 1868, 1237, 1348, 0, 0};
    Block b;
    fw::Request r;
    r.primitiveKind = kind;
    r.block = b.bytes.data();
    if (kind == fw::kPrimSimpleParticle) {
        b.name(256, s.name1 ? &b.name1 : nullptr);
        b.bytes[272] = s.alphaTest;
        b.put<std::int32_t>(592, s.alphaFunc);
        return fw::SelectShaderCombination(r);
    }
    const Offsets& o = kind == fw::kPrimQuad ? quad : kind == fw::kPrimParticle ? particle : kind == fw::kPrimStripe ? stripe : model;
    b.name(o.t1, s.name1 ? &b.name1 : nullptr);
    b.name(o.t2, s.name2 ? &b.name2 : nullptr);
    b.put(o.shading, s.shading);
    b.bytes[o.alphaTest] = s.alphaTest;
    b.put(o.alphaFunc, s.alphaFunc);
    b.bytes[o.soft] = s.soft;
    b.put(o.fog, s.fog);
    if (kind == fw::kPrimModel) {
        b.bytes[1236] = s.modelDepth;
        b.bytes[1238] = s.model4;
        b.put<std::int32_t>(1896, s.model128);
    } else {
        b.put(o.v16, s.v16);
        b.put(o.v32, s.v32);
    }
    return fw::SelectShaderCombination(r);
}

TEST(ShaderCombination, RowsFollowTheMaterialSettings)
{
    struct Case {
        std::int32_t kind;
        Settings s;
        std::int32_t row;
    };
    Settings plain;
    Settings textured;
    textured.name1 = true;
    Settings alphaLessOrEqualSoftFog = textured;
    alphaLessOrEqualSoftFog.alphaTest = true, alphaLessOrEqualSoftFog.alphaFunc = 3, alphaLessOrEqualSoftFog.soft = true;
    alphaLessOrEqualSoftFog.fog = 0.5f;
    Settings multiply = textured;
    multiply.shading = 1, multiply.name2 = true, multiply.v16 = 1, multiply.v32 = 1, multiply.fog = 2;
    Settings modeWithoutSecond = textured;
    modeWithoutSecond.shading = 6; // a second layer is missing: untextured, but the mode still counts
    Settings badFunc = plain;
    badFunc.alphaTest = true, badFunc.alphaFunc = 9;
    Settings modelAll = textured;
    modelAll.alphaTest = true, modelAll.alphaFunc = 4, modelAll.model4 = true, modelAll.modelDepth = true;
    modelAll.soft = true, modelAll.fog = 1, modelAll.model128 = 1, modelAll.shading = 5, modelAll.name2 = true;
    Settings simpleAlpha = textured;
    simpleAlpha.alphaTest = true, simpleAlpha.alphaFunc = 5;
    const Case cases[] = {
        {fw::kPrimQuad, plain, 0},
        {fw::kPrimQuad, textured, 448},
        {fw::kPrimParticle, alphaLessOrEqualSoftFog, 448 + 2 + 4 + 8},
        {fw::kPrimStripe, multiply, 448 + 8 + 16 + 32 + 192},
        {fw::kPrimQuad, modeWithoutSecond, 384},
        {fw::kPrimQuad, badFunc, 0},
        {fw::kPrimModel, plain, 896},
        {fw::kPrimModel, modelAll, (899 | 4) + 8 + 16 + 32 + 128 + 1280 + 1792},
        {fw::kPrimSimpleParticle, plain, 4480},
        {fw::kPrimSimpleParticle, textured, 4484},
        {fw::kPrimSimpleParticle, simpleAlpha, 4487},
        {fw::kPrimMassParticle, textured, -1},
        {7, textured, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(RowFor(c.kind, c.s), c.row) << "kind " << c.kind << " expected " << c.row;
}

using ShaderProgramTest = testsupport::EffectRuntimeTest;

TEST_F(ShaderProgramTest, EqualSettingsShareOneProgram)
{
    Block b;
    b.name(1408, &b.name1);
    fw::Request first, second;
    for (fw::Request* r : {&first, &second}) {
        r->kind = fw::RequestKind::ShaderProgram;
        r->primitiveKind = fw::kPrimQuad;
        r->block = b.bytes.data();
    }
    fw::RequestList list;
    list.Append(&first);
    list.Append(&second);
    fw::CreateGpuResources(list);
    ml::gxd::Device* device = fw::GetFrameworkSystem().device;
    ASSERT_NE(first.program, nullptr);
    EXPECT_EQ(second.program, first.program);
    EXPECT_EQ(first.program->refCount, 2);
    EXPECT_EQ(device->ProgramCount(), 1u);
    const fw::ShaderCombination& row = fw::ShaderCombinationTable()[448];
    EXPECT_EQ(first.programKey, (std::uint32_t(row.vertex) << 16) | std::uint32_t(row.fragment));
    EXPECT_GE(ml::gxd::Device::GetSceneUniformLocation(first.program, "viewMat"), 0);
    device->ReleaseProgram(first.program);
    device->ReleaseProgram(second.program);
    EXPECT_EQ(device->ProgramCount(), 0u);
}

} // namespace
