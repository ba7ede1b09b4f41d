#pragma once
// The records threaded through the phases of an instance's node tree: initialisation (profile,
// carve, initialise), update and draw.
//
// Other write-ups of these records use other field names: pass_tag (holder), command_cursor
// (packetCursor), vertex_buffer / vertex_capacity / vertex_used (target / targetSize /
// targetUsed), camera_matrix (inverseViewMatrix), eye_point (referencePoint),
// per_primitive_commands (sortPrimitives), v15_behaviour / v16_behaviour (isV15 / isV16) and
// delta_time (deltaFrame).

#include "Classes/effect/bm/gxd/DrawPacket.h"
#include "Classes/effect/bm/math/Matrix44.h"

#include <cstdint>

namespace ml {
namespace bm {

namespace framework {
struct AnimationEntity;
struct ResourceHolder;
} // namespace framework

// Pieces of an instance's block are carved in multiples of 16 bytes from 16-byte aligned
// cursors, in profiling and initialisation alike, so no record is ever misaligned.
constexpr std::uint32_t kCarveAlignment = 16;
constexpr std::uint32_t CarveSize(std::uint64_t bytes)
{
    return std::uint32_t((bytes + kCarveAlignment - 1) & ~std::uint64_t(kCarveAlignment - 1));
}

// What a mass-particle node asks the framework for: its block and its two models.
struct MassParticleRequest {
    const void* resource = nullptr;
    const void* model1 = nullptr;
    const void* model2 = nullptr;
    void* spare = nullptr; // the GPU particle object, once a back end makes one
};

struct InitializeContext {
    Matrix44 matrix;
    float countScale = 1.0f;
    framework::AnimationEntity* effect = nullptr;
    framework::ResourceHolder* holder = nullptr;
    std::uint16_t parentCount = 1;
    std::uint8_t sortPrimitives = 0;
    std::uint8_t isV15 = 0;
    std::uint8_t isV16 = 0;
    unsigned char* cursor = nullptr;
    unsigned char* frameworkCursor = nullptr;
    std::uint32_t bytesLeft = 0;
    std::uint32_t frameworkBytesLeft = 0;
    MassParticleRequest* massParticleCursor = nullptr;
    std::uint32_t packetCount = 0;
    std::int32_t vertexBytes = 0;
    std::int32_t emitterGlRecordCount = 0;
    std::int32_t massParticleCount = 0;
    std::int32_t primitiveTotal = 0;
    std::int32_t emitterCount = 0;
    std::int32_t nullPrimitiveTotal = 0;

    InitializeContext() { SetIdentity(matrix); }

    // A piece of `bytes` from the node area, or null when it does not fit.
    void* Take(std::uint64_t bytes)
    {
        const std::uint32_t size = CarveSize(bytes);
        if (cursor == nullptr || bytes > bytesLeft || size > bytesLeft) return nullptr;
        void* at = cursor;
        cursor += size;
        bytesLeft -= size;
        return at;
    }
    // The same from the framework's area.
    void* TakeFramework(std::uint64_t bytes)
    {
        const std::uint32_t size = CarveSize(bytes);
        if (frameworkCursor == nullptr || bytes > frameworkBytesLeft || size > frameworkBytesLeft) return nullptr;
        void* at = frameworkCursor;
        frameworkCursor += size;
        frameworkBytesLeft -= size;
        return at;
    }
};

enum UpdateCounter { kCountQuad, kCountParticle, kCountSimpleParticle, kCountUnused, kCountModel, kCountStripe, kCountNull, kUpdateCounters };

struct UpdateContext {
    framework::AnimationEntity* effect = nullptr;
    float userFactor = 1.0f;
    float deltaFrame = 0;
    float globalScale = 1.0f;
    Matrix44 viewMatrix;
    Matrix44 billboardMatrix;
    Vector4 targetPosition{0, 0, 0, 1};
    float userWeight = 1.0f;
    std::uint8_t stopGeneration = 0;
    std::int32_t counters[kUpdateCounters] = {};

    UpdateContext()
    {
        SetIdentity(viewMatrix);
        SetIdentity(billboardMatrix);
    }
};

namespace prim {
struct Root;
}

struct DrawContext {
    framework::AnimationEntity* effect = nullptr;
    const framework::ResourceHolder* holder = nullptr;
    gxd::DrawPacket* packetCursor = nullptr;
    gxd::DrawPacket* packetEnd = nullptr; // the instance's packet capacity ends here
    unsigned char* target = nullptr;
    const Matrix44* inverseViewMatrix = nullptr;
    const Matrix44* viewMatrix = nullptr;
    const Matrix44* projectionMatrix = nullptr;
    prim::Root* root = nullptr;
    Vector4 referencePoint{0, 0, 0, 1};
    std::uint32_t targetSize = 0;
    std::uint32_t targetUsed = 0;
    std::uint8_t sortPrimitives = 0;
};

} // namespace bm
} // namespace ml
