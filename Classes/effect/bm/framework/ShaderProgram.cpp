#include "Classes/effect/bm/framework/ShaderProgram.h"

#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/fileformat/ModelFile.h"
#include "Classes/effect/bm/fileformat/ShaderPack.h"
#include "Classes/effect/bm/framework/Framework.h"

#include <cstring>
#include <initializer_list>

namespace ml {
namespace bm {
namespace framework {

namespace {

void Add(gxd::UniformTable& t, gxd::UniformType type, const char* name)
{
    gxd::UniformEntry& e = t.entries[t.count++];
    e.type = type;
    std::strncpy(e.name, name, sizeof e.name - 1);
    e.arrayCount = 1;
}

void PutMatrix(float* at, const Matrix44& m)
{
    Matrix44 t = m;
    Transpose(t);
    std::memcpy(at, t.m, sizeof t.m);
}

void PutVector(float* at, float x, float y, float z, float w) { at[0] = x, at[1] = y, at[2] = z, at[3] = w; }

// Offsets of the fields that pick a row, per primitive kind (quad, particle, simple particle,
// mass particle, model, stripe); 0 where a kind has no such field.
struct MaterialFields {
    std::uint16_t texture1, texture2, shadingMode, alphaTest, alphaFunc, softEdge, fogValue, variant16, variant32;
    std::uint16_t modelDepth, modelVariant4, modelVariant128;
};
constexpr MaterialFields kQuadFields{1408, 1424, 2172, 1445, 2164, 1450, 1592, 2196, 2192, 0, 0, 0};
constexpr MaterialFields kParticleFields{1152, 1168, 1844, 1185, 1836, 1190, 1332, 1868, 1864, 0, 0, 0};
constexpr MaterialFields kStripeFields{1184, 1200, 1900, 1218, 1892, 1223, 1364, 1924, 1920, 0, 0, 0};
constexpr MaterialFields kModelFields{1200, 1216, 1876, 1233, 1868, 1237, 1348, 0, 0, 1236, 1238, 1896};

bool NameSet(const unsigned char* block, std::uint16_t field)
{
    const unsigned char* name = LoadPointer(block, field);
    return name != nullptr && name[0] != 0;
}

std::int32_t ShadingAdd(std::int32_t mode, const std::int32_t (&adds)[6]) { return mode >= 1 && mode <= 6 ? adds[mode - 1] : 0; }

} // namespace

void BuildSceneUniformTable(gxd::UniformTable& t)
{
    t = gxd::UniformTable();
    for (const char* m : {"viewMat", "projMat", "worldMat", "tex1Mat", "tex2Mat"}) Add(t, gxd::kUniformMatrix, m);
    for (const char* v : {"offset", "diffuseColor", "lightDir", "lightColor", "ambientLightColor", "emissionColor", "falloffParam",
                          "falloffColor1", "falloffColor2"})
        Add(t, gxd::kUniformVector, v);
}

void BuildMaterialUniformTable(gxd::UniformTable& t)
{
    t = gxd::UniformTable();
    Add(t, gxd::kUniformVector, "colorScale");
    Add(t, gxd::kUniformVector, "fogColor");
    Add(t, gxd::kUniformVector, "fogArea");
    Add(t, gxd::kUniformMatrix, "invProjMat");
    Add(t, gxd::kUniformVector, "specular");
    Add(t, gxd::kUniformVector, "softParam");
    Add(t, gxd::kUniformVector, "distDMapMid");
}

void FillConstantBlocks(FrameworkSystem& s, const Animation& anim, const Matrix44& projection, const Matrix44& inverseView)
{
    float* c = s.sceneConstants;
    Matrix44 identity;
    SetIdentity(identity);
    PutMatrix(c + 0, s.viewMatrix);
    PutMatrix(c + 16, projection);
    PutMatrix(c + 32, identity);
    PutMatrix(c + 48, identity);
    PutMatrix(c + 64, identity);
    PutVector(c + 80, anim.offset[0], anim.offset[1], anim.offset[2], 0);
    PutVector(c + 84, 1, 1, 1, 1);
    PutVector(c + 88, s.lightDir[0], s.lightDir[1], s.lightDir[2], 0);
    PutVector(c + 92, s.lightColor[0], s.lightColor[1], s.lightColor[2], 0);
    PutVector(c + 96, s.ambientColor[0], s.ambientColor[1], s.ambientColor[2], 0);
    PutVector(c + 100, s.emissionColor[0], s.emissionColor[1], s.emissionColor[2], 0);
    PutVector(c + 104, inverseView.at(3, 0), inverseView.at(3, 1), inverseView.at(3, 2), 0);
    PutVector(c + 108, 0, 0, 0, 0);
    PutVector(c + 112, 0, 0, 0, 0);
    float* m = s.materialConstants;
    PutVector(m + 0, anim.color[0], anim.color[1], anim.color[2], anim.color[3]);
    PutVector(m + 4, s.fogColor[0], s.fogColor[1], s.fogColor[2], 1);
    PutVector(m + 8, 0, 0, 0, 0);
    Matrix44 inverseProjection = projection;
    Invert(inverseProjection);
    PutMatrix(m + 12, inverseProjection);
    PutVector(m + 28, 0, 0, 0, 0);
    PutVector(m + 32, 0, 0, 0, 0);
    PutVector(m + 36, 0, 0, 0, 0);
}

std::int32_t SelectShaderCombination(const Request& r)
{
    const unsigned char* b = r.block;
    if (b == nullptr) return -1;
    if (r.primitiveKind == kPrimSimpleParticle) {
        const bool named = NameSet(b, 256);
        const std::int32_t func = LoadField<std::int32_t>(b, 592);
        if (b[272] != 0 && func >= 0 && func <= 5) {
            static const std::int32_t rows[6] = {4481, 4481, 4482, 4482, 4483, 4483};
            return rows[func] | (named ? 4 : 0);
        }
        return named ? 4484 : 4480;
    }
    const MaterialFields* f = r.primitiveKind == kPrimQuad       ? &kQuadFields
                              : r.primitiveKind == kPrimParticle ? &kParticleFields
                              : r.primitiveKind == kPrimStripe   ? &kStripeFields
                              : r.primitiveKind == kPrimModel    ? &kModelFields
                                                                 : nullptr;
    if (f == nullptr) return -1;
    const bool name1 = NameSet(b, f->texture1);
    const std::int32_t mode = LoadField<std::int32_t>(b, f->shadingMode);
    bool hasTexture = name1 && (mode == 0 || NameSet(b, f->texture2));
    const bool alphaTest = b[f->alphaTest] != 0;
    const std::int32_t func = LoadField<std::int32_t>(b, f->alphaFunc);
    const bool funcKnown = func >= 0 && func <= 5;
    const bool soft = b[f->softEdge] != 0;
    const float fog = LoadField<float>(b, f->fogValue);
    if (r.primitiveKind == kPrimModel) {
        if (!hasTexture) hasTexture = fileformat::m3r::GetMeshTextureName(r.model, r.mesh, 0) != nullptr;
        static const std::int32_t funcs[6] = {897, 897, 898, 898, 899, 899};
        std::int32_t row = alphaTest && funcKnown ? funcs[func] : 896;
        if (b[f->modelVariant4] != 0) row |= 4;
        row += b[f->modelDepth] != 0 ? 8 : 0;
        row += soft ? 16 : 0;
        row += fog != 0.0f ? 32 : 0;
        row += LoadField<std::int32_t>(b, f->modelVariant128) == 1 ? 128 : 0;
        if (name1) row += ShadingAdd(mode, {768, 256, 512, 1024, 1280, 1536});
        return row + (hasTexture ? 1792 : 0);
    }
    static const std::int32_t alphas[6] = {1, 1, 2, 2, 3, 3};
    std::int32_t row = alphaTest && funcKnown ? alphas[func] : 0;
    if (soft) row |= 4;
    row += LoadField<std::int32_t>(b, f->variant16) == 1 ? 16 : 0;
    row += LoadField<std::int32_t>(b, f->variant32) == 1 ? 32 : 0;
    row += fog == 0.0f ? 0 : 8;
    if (name1) row += ShadingAdd(mode, {192, 64, 128, 256, 320, 384});
    return row + (hasTexture ? 448 : 0);
}

gxd::Program* CreateShaderProgram(const void* pack, gxd::Device& device, Request& request, const ShaderCombination* rows,
                                  std::uint32_t rowCount)
{
    namespace sp = fileformat::shaderpack;
    const std::int32_t index = SelectShaderCombination(request);
    if (index < 0 || rows == nullptr || std::uint32_t(index) >= rowCount) return nullptr;
    const ShaderCombination& row = rows[index];
    if (row.vertex < 0 || row.fragment < 0 || row.third < 0 || row.layout < 0) return nullptr;
    const std::uint32_t key = (std::uint32_t(row.vertex) << 16) | (std::uint32_t(row.fragment) & 0xFFFFu);
    if (gxd::Program* p = device.FindProgram(key)) {
        ++p->refCount;
        request.programKey = key;
        return p;
    }
    gxd::ProgramDescriptor d;
    d.key = opt_hash_key{key, true};
    d.vertexSource = sp::GetShaderSource(pack, sp::kVertexShaders, std::uint32_t(row.vertex), &d.vertexLength);
    d.fragmentSource = sp::GetShaderSource(pack, sp::kFragmentShaders, std::uint32_t(row.fragment), &d.fragmentLength);
    if (row.third != 0 && sp::GetShaderCount(pack, sp::kProgramParts) != 0)
        d.thirdPart = sp::GetShaderSource(pack, sp::kProgramParts, std::uint32_t(row.third), &d.thirdLength);
    if (d.vertexSource == nullptr || d.fragmentSource == nullptr) return nullptr;
    d.layout = gxd::GetVertexLayout(row.layout);
    d.scene = device.SceneUniformTable();
    d.material = device.MaterialUniformTable();
    gxd::Program* program = device.CreateProgram(d);
    if (program != nullptr) request.programKey = key;
    return program;
}

} // namespace framework
} // namespace bm
} // namespace ml
