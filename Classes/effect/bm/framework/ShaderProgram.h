#pragma once
// Shader programs of the effects: the two uniform tables every shader reads (scene and
// material constants, in a fixed order), the per-draw constant blocks, and the choice of a
// combination row (vertex shader, fragment shader, third part, vertex layout) from the material
// settings of a primitive's parameter block.

#include "Classes/effect/bm/gxd/Device.h"
#include "Classes/effect/bm/math/Matrix44.h"

#include <cstdint>

namespace ml {
namespace bm {
namespace framework {

struct FrameworkSystem;
struct Animation;
struct Request;

constexpr std::uint32_t kCombinationRows = 4489; // the last one all -1
// Where the game finds the pack, relative to its resource root.
constexpr const char* kShaderPackFile = "bm/bmshaderpack.bin";

struct ShaderCombination {
    std::int32_t vertex;
    std::int32_t fragment;
    std::int32_t third;
    std::int32_t layout;
};

// The table that comes with the shader pack: both are written by one generator at build time
// (tools/bmshaders), so the indices always name sources of that pack.
const ShaderCombination* ShaderCombinationTable();

// viewMat, projMat, worldMat, tex1Mat, tex2Mat, offset, diffuseColor, lightDir, lightColor,
// ambientLightColor, emissionColor, falloffParam, falloffColor1, falloffColor2.
void BuildSceneUniformTable(gxd::UniformTable& table);
// colorScale, fogColor, fogArea, invProjMat, specular, softParam, distDMapMid.
void BuildMaterialUniformTable(gxd::UniformTable& table);

// Fills the system record's constant blocks for one animation's draw (matrices transposed).
void FillConstantBlocks(FrameworkSystem& system, const Animation& anim, const Matrix44& projection, const Matrix44& inverseView);

// Primitive kinds of a program request: the node kind minus 2.
enum PrimitiveKind : std::int32_t { kPrimQuad = 0, kPrimParticle = 1, kPrimSimpleParticle = 2, kPrimMassParticle = 3, kPrimModel = 4, kPrimStripe = 5 };

// The combination row for a request's parameter block (and model mesh), -1 for kinds without one.
std::int32_t SelectShaderCombination(const Request& request);

// The program of the request's row from the pack: shared when one of its key exists (one more
// reference), else compiled, linked and listed. The key goes back into the request. Null when
// the row has no program, the pack lacks a source or GL refuses it.
gxd::Program* CreateShaderProgram(const void* shaderPack, gxd::Device& device, Request& request, const ShaderCombination* rows,
                                  std::uint32_t rowCount);

} // namespace framework
} // namespace bm
} // namespace ml
