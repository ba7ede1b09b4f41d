#pragma once
// The one door between the game and the effect runtime. The game registers its resource
// callbacks (memory, effect files, models, textures, the shader pack), initialises once in its
// GL context, and then creates, updates, tests, resets, draws and destroys animations by effect
// name. The runtime allocates only through the allocate and free callbacks and never touches a
// file. Main thread only: debug builds assert it at every entry point.

#include "Classes/effect/bm/framework/ResourceTree.h"
#include "Classes/effect/bm/math/Matrix44.h"
#include "Classes/effect/bm/node_tree/Context.h"

#include <cstdint>

namespace ml {
namespace gxd {
class Device;
}
namespace bm {

namespace prim {
struct Root;
}

// The process-wide seed counter of the emitters: incremented, then returned.
std::uint32_t NextRandomSeed();

namespace framework {

// --- callbacks: each receives one record and fills its out fields -----------------------------
struct AllocateRecord {
    std::uint32_t size;
    std::uint32_t alignment;
    void* out;
};
struct FreeRecord {
    void* pointer;
};
struct LoadTextureRecord {
    const char* name;
    std::uint8_t flag;
    std::uint32_t texture; // out: the GL texture, 0 = failure
    std::uintptr_t user;   // out
};
struct LoadFileRecord {
    const char* name;
    const void* data;      // out: the whole file, null = failure
    std::uint64_t size;    // out
    std::uintptr_t user;   // out
};
struct LoadShaderPackRecord {
    const void* data;
    std::uint64_t size;
    std::uintptr_t user;
};
struct UnloadTextureRecord {
    std::uint32_t texture;
    std::uintptr_t user;
};
struct UnloadFileRecord {
    const char* name;
    const void* data;
    std::uintptr_t user;
};
struct UnloadShaderPackRecord {
    const void* data;
    std::uint64_t size;
    std::uintptr_t user;
};

using AllocateCallback = void (*)(AllocateRecord&);
using FreeCallback = void (*)(FreeRecord&);
using LoadTextureCallback = void (*)(LoadTextureRecord&);
using LoadFileCallback = void (*)(LoadFileRecord&);
using LoadShaderPackCallback = void (*)(LoadShaderPackRecord&);
using UnloadTextureCallback = void (*)(UnloadTextureRecord&);
using UnloadFileCallback = void (*)(UnloadFileRecord&);
using UnloadShaderPackCallback = void (*)(UnloadShaderPackRecord&);

bool SetAllocateCallback(AllocateCallback f);
bool SetFreeCallback(FreeCallback f);
bool SetLoadTextureCallback(LoadTextureCallback f);
bool SetLoadEffectCallback(LoadFileCallback f);
bool SetLoadModelCallback(LoadFileCallback f);
bool SetLoadShaderPackCallback(LoadShaderPackCallback f);
bool SetUnloadTextureCallback(UnloadTextureCallback f);
bool SetUnloadEffectCallback(UnloadFileCallback f);
bool SetUnloadModelCallback(UnloadFileCallback f);
bool SetUnloadShaderPackCallback(UnloadShaderPackCallback f);

// A loaded effect file or model, shared by the animations that exist at the same time.
struct EffectFileEntry {
    EffectFileEntry* prev = nullptr;
    EffectFileEntry* next = nullptr;
    std::uint32_t hash = 0;
    std::int32_t refCount = 0;
    char name[128] = {};
    void* data = nullptr;
    std::uint64_t size = 0;
    std::uintptr_t user = 0;
};

struct LoadedBlob {
    const void* data = nullptr;
    std::uint64_t size = 0;
    std::uintptr_t user = 0;
};

struct FrameworkSystem {
    Matrix44 viewMatrix{};
    std::uint32_t screenWidth = 0, screenHeight = 0;
    float nearClip = 1.0f;
    float farClip = 10000.0f;
    float fovY = 45.0f;
    const Matrix44* projection = nullptr;
    float lightDir[3] = {0, -1, 0};
    float lightColor[3] = {0.6f, 0.6f, 0.6f};
    float ambientColor[3] = {0.3f, 0.3f, 0.3f};
    float emissionColor[3] = {0, 0, 0};
    float fogColor[3] = {0.1f, 0.1f, 0.1f};
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    std::uint32_t backBufferTexture = 0;
    std::uint32_t depthTexture = 0;
    std::int32_t lastUpdateStats[kUpdateCounters] = {};
    std::int32_t drawCalls = 0;
    EffectFileEntry* effectCache = nullptr; // circular lists; null while empty
    EffectFileEntry* modelCache = nullptr;
    LoadedBlob shaderPack;
    gxd::Device* device = nullptr;
    // The constant blocks of the last draw, in the order of the device's uniform tables.
    float sceneConstants[116] = {};
    float materialConstants[40] = {};

    struct Callbacks {
        AllocateCallback allocate = nullptr;
        FreeCallback free = nullptr;
        LoadTextureCallback loadTexture = nullptr;
        LoadFileCallback loadEffect = nullptr;
        LoadFileCallback loadModel = nullptr;
        LoadShaderPackCallback loadShaderPack = nullptr;
        UnloadTextureCallback unloadTexture = nullptr;
        UnloadFileCallback unloadEffect = nullptr;
        UnloadFileCallback unloadModel = nullptr;
        UnloadShaderPackCallback unloadShaderPack = nullptr;
    } callbacks;

    static FrameworkSystem& GetInstance();
};

FrameworkSystem& GetFrameworkSystem();

struct AnimationEntity {
    prim::Root* root = nullptr; // not null: the record is in use
    EffectFileEntry* file = nullptr; // the cache entry of the effect's own file
    ResourceHolder holder;
    void* block = nullptr;
    Request* vertexRequest = nullptr;
    RequestList nameRequests;
    RequestList gpuRequests;
};

struct Animation {
    float frameStep = 1.0f;
    std::uint8_t stopRequest = 0;
    float position[3] = {0, 0, 0};
    float rotation[3] = {0, 0, 0};
    float scale[3] = {1, 1, 1};
    const Matrix44* matrix = nullptr;
    float offset[3] = {0, 0, 0};
    float color[4] = {1, 1, 1, 1};
    std::uint32_t entity = 0;
    std::uint32_t drawParity = 0;
    char name[128] = {};
};

struct AnimationCreateParam {
    const char* name = nullptr;
    float position[3] = {0, 0, 0};
    float rotation[3] = {0, 0, 0};
    float scale[3] = {1, 1, 1};
    const Matrix44* matrix = nullptr;
};

struct InitializeParam {
    std::uint32_t entityCount = 128;
};

// Limits checked before anything is allocated: over them a creation fails like any other.
constexpr std::uint32_t kMaxBlockBytes = 16u << 20;
constexpr std::uint32_t kMaxVertexHalfBytes = 8u << 20;

bool Initialize(const InitializeParam& param);
// Releases the device, the shader pack, the caches and the entity table and returns the system
// record and the seed counter to their start (tests, process exit). Animations still alive are
// destroyed first.
void Finalize();

Animation* CreateAnimation(const AnimationCreateParam& param);
void UpdateAnimation(Animation* anim);
bool IsAnimationExpired(Animation* anim);
void ResetAnimation(Animation* anim);
void BeginDraw();
// Answers the number of draw packets the animation emitted (the draw commands that execute them
// are built from these).
std::uint32_t DrawAnimation(Animation* anim);
void EndDraw();
void DestroyAnimation(Animation* anim);

// The entity of an animation, or null when its index lies outside the table or it is free.
AnimationEntity* FindEntity(const Animation* anim);
// The built-in projection for the system record's screen, clip planes and field of view.
void BuiltInProjection(const FrameworkSystem& system, Matrix44& out);

// --- inside the runtime ------------------------------------------------------------------------
// The runtime allocation hook (entity table, entity records, resource tables, memory blocks).
void* RuntimeAllocate(std::uint32_t size, std::uint32_t alignment = 8);
void RuntimeFree(void* p);

// The caches: an entry with one more reference (loading the file on a miss), or null.
EffectFileEntry* AcquireEffectFile(const char* name);
EffectFileEntry* AcquireModel(const char* name);
void ReleaseCacheEntry(EffectFileEntry* entry);
// Every entry of the cache, in order, with its reference count (tests and accounting).
std::uint32_t CacheSize(bool models);

} // namespace framework
} // namespace bm
} // namespace ml
