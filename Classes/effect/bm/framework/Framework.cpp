#include "Classes/effect/bm/framework/Framework.h"

#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/fileformat/EffectFile.h"
#include "Classes/effect/bm/fileformat/ModelFile.h"
#include "Classes/effect/bm/framework/ShaderProgram.h"
#include "Classes/effect/bm/gxd/Device.h"
#include "Classes/effect/bm/node_tree/Root.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <iterator>
#include <new>
#include <thread>

namespace ml {
namespace bm {

namespace {
constexpr std::uint32_t kFirstSeed = 427229986u;
std::uint32_t s_seed = kFirstSeed;
} // namespace

std::uint32_t NextRandomSeed() { return ++s_seed; }

namespace framework {

namespace bmb = fileformat::bmb;

namespace {

struct EntityTable {
    std::uint32_t count = 0;
    AnimationEntity* entities = nullptr;
};

EntityTable* s_entities = nullptr;

#ifndef NDEBUG
std::thread::id s_mainThread;
bool s_mainThreadKnown = false;
#endif

// The framework's entry points belong to the thread that initialised it (the game's main thread).
void AssertMainThread()
{
#ifndef NDEBUG
    if (!s_mainThreadKnown) {
        s_mainThread = std::this_thread::get_id();
        s_mainThreadKnown = true;
    }
    assert(std::this_thread::get_id() == s_mainThread && "the effect runtime is used from its main thread only");
#endif
}

// The device's allocations go to the game's callbacks like every other.
class GXDAllocator final : public gxd::MemoryAllocatorInterface {
public:
    static GXDAllocator& GetInstance()
    {
        static GXDAllocator instance;
        return instance;
    }
    void* Allocate(const AllocateRequest& r) override { return RuntimeAllocate(r.size, r.alignment); }
    void Free(const FreeRequest& r) override { RuntimeFree(r.pointer); }
};

// --- the caches: circular lists whose head pointer is null while empty ----------------------

void CacheAppend(EffectFileEntry*& head, EffectFileEntry* e)
{
    if (head == nullptr) {
        head = e->prev = e->next = e;
        return;
    }
    e->prev = head->prev;
    e->next = head;
    head->prev->next = e;
    head->prev = e;
}

void CacheUnlink(EffectFileEntry*& head, EffectFileEntry* e)
{
    if (e->next == e) {
        head = nullptr;
    } else {
        e->prev->next = e->next;
        e->next->prev = e->prev;
        if (head == e) head = e->next;
    }
    e->prev = e->next = nullptr;
}

EffectFileEntry* CacheFind(EffectFileEntry* head, std::uint32_t hash)
{
    if (head == nullptr) return nullptr;
    EffectFileEntry* e = head;
    do {
        if (e->hash == hash && e->data != nullptr) return e;
        e = e->next;
    } while (e != head);
    return nullptr;
}

void UnloadEntry(EffectFileEntry* e, bool model)
{
    const FrameworkSystem::Callbacks& cb = GetFrameworkSystem().callbacks;
    UnloadFileCallback unload = model ? cb.unloadModel : cb.unloadEffect;
    if (unload != nullptr) {
        UnloadFileRecord r{e->name, e->data, e->user};
        unload(r);
    }
}

void SweepCache(EffectFileEntry*& head, bool model)
{
    if (head == nullptr) return;
    EffectFileEntry* e = head;
    std::uint32_t n = 0;
    do {
        ++n;
        e = e->next;
    } while (e != head);
    for (std::uint32_t i = 0; i < n; ++i) {
        EffectFileEntry* next = e->next;
        if (e->refCount <= 0) {
            CacheUnlink(head, e);
            UnloadEntry(e, model);
            RuntimeFree(e);
        }
        e = next;
    }
}

void SweepCaches()
{
    FrameworkSystem& s = GetFrameworkSystem();
    SweepCache(s.effectCache, false);
    SweepCache(s.modelCache, true);
}

EffectFileEntry* Acquire(const char* name, bool model)
{
    FrameworkSystem& s = GetFrameworkSystem();
    if (name == nullptr) return nullptr;
    EffectFileEntry*& head = model ? s.modelCache : s.effectCache;
    const std::uint32_t hash = bmb::TextHash(name);
    if (EffectFileEntry* e = CacheFind(head, hash)) {
        ++e->refCount;
        return e;
    }
    LoadFileCallback load = model ? s.callbacks.loadModel : s.callbacks.loadEffect;
    if (load == nullptr) return nullptr;
    LoadFileRecord r{name, nullptr, 0, 0};
    load(r);
    if (r.data == nullptr) return nullptr;
    EffectFileEntry tmp;
    std::strncpy(tmp.name, name, sizeof tmp.name - 1);
    tmp.data = const_cast<void*>(r.data);
    tmp.size = r.size;
    tmp.user = r.user;
    // A model is checked whole before anyone reads it; an effect file is checked when it is
    // relocated. Either way a fresh copy never passes for relocated on the strength of its bytes.
    bool ok = !model || fileformat::m3r::CheckModelFile(r.data, std::size_t(r.size));
    if (ok && !model && bmb::IsEffectFile(r.data) && r.size > bmb::kHeaderState)
        static_cast<unsigned char*>(tmp.data)[bmb::kHeaderState] &= 0xFEu;
    void* at = ok ? RuntimeAllocate(sizeof(EffectFileEntry)) : nullptr;
    if (at == nullptr) {
        UnloadEntry(&tmp, model);
        return nullptr;
    }
    auto* e = new (at) EffectFileEntry(tmp);
    e->hash = hash;
    e->refCount = 1;
    CacheAppend(head, e);
    return e;
}

// --- entities -------------------------------------------------------------------------------

void ReleaseEntity(AnimationEntity& entity)
{
    FrameworkSystem& s = GetFrameworkSystem();
    RequestList& names = entity.nameRequests;
    for (Request* r = names.head.next; r != &names.head; r = r->next)
        if (r->entry != nullptr) ReleaseCacheEntry(r->entry);
    RequestList& gpu = entity.gpuRequests;
    for (Request* r = gpu.head.next; s.device != nullptr && r != &gpu.head; r = r->next) {
        switch (r->kind) {
        case RequestKind::VertexBuffer: s.device->ReleaseVertexBuffer(r->vertexBuffer); break;
        case RequestKind::IndexBuffer: s.device->ReleaseIndexBuffer(r->indexBuffer); break;
        // The program this request holds a reference to (its key alone could name a program
        // that another request made after this one's creation failed).
        case RequestKind::ShaderProgram: s.device->ReleaseProgram(r->program); break;
        case RequestKind::Texture: {
            auto* t = static_cast<gxd::Texture*>(r->resolved);
            if (t == nullptr) break;
            const std::uint32_t glName = t->glName;
            const std::uintptr_t user = t->userValue;
            if (s.device->ReleaseTexture(t) && s.callbacks.unloadTexture != nullptr) {
                UnloadTextureRecord u{glName, user};
                s.callbacks.unloadTexture(u);
            }
            break;
        }
        default: break;
        }
    }
    FreeHolderTables(&entity.holder);
    if (entity.root != nullptr) {
        prim::Root::Finalize(entity.root);
        entity.root->~Root();
        RuntimeFree(entity.root);
    }
    RuntimeFree(entity.block);
    entity.~AnimationEntity();
    new (&entity) AnimationEntity();
}

// Claims the lowest free entity for the effect file; -1 when none is free or the file is no
// effect file.
std::int64_t CreateEntity(EffectFileEntry* file)
{
    if (s_entities == nullptr || !bmb::IsEffectFile(file->data)) return -1;
    if (!bmb::RelocateEffectFile(file->data, std::size_t(file->size))) return -1;
    for (std::uint32_t i = 0; i < s_entities->count; ++i) {
        AnimationEntity& e = s_entities->entities[i];
        if (e.root != nullptr) continue;
        void* at = RuntimeAllocate(sizeof(prim::Root), alignof(prim::Root));
        if (at == nullptr) return -1;
        e.root = new (at) prim::Root();
        e.file = file;
        e.holder.image = file->data;
        e.holder.imageSize = std::size_t(file->size);
        return i;
    }
    return -1;
}

void InitialTransform(const float (&position)[3], const float (&rotation)[3], const float (&scale)[3], const Matrix44* matrix,
                      Matrix44& out, Vector4& outScale)
{
    if (matrix != nullptr) {
        out = *matrix;
        outScale = GetRowLengths(out);
        outScale.w = 1.0f;
        const float lengths[3] = {outScale.x, outScale.y, outScale.z};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4 && lengths[r] != 0; ++c) out.at(r, c) /= lengths[r];
        return;
    }
    SetIdentity(out);
    RotateXYZ(out, rotation[0], rotation[1], rotation[2]);
    SetTranslation(out, Vector3{position[0], position[1], position[2]});
    outScale = Vector4{scale[0], scale[1], scale[2], 1.0f};
}

bool InitializeEntity(AnimationEntity& entity, const Matrix44& matrix)
{
    InitializeContext ctx;
    ctx.matrix = matrix;
    ctx.countScale = 1.0f;
    ctx.effect = &entity;
    ctx.holder = &entity.holder;
    const void* image = entity.holder.image;
    const NodeList nodes = GetTopLevelNodes(image);
    const std::uint64_t requirement = prim::Root::ProfileRequirement(image, nodes, ctx);
    if (ctx.vertexBytes < 0 || std::uint64_t(ctx.vertexBytes) > kMaxVertexHalfBytes) {
        LogLine("effect refused: %d vertex bytes per half", ctx.vertexBytes);
        return false;
    }
    const std::uint64_t glRecords = std::uint64_t(ctx.emitterGlRecordCount) + (ctx.vertexBytes != 0 ? 1 : 0);
    const std::uint64_t total = requirement + GetTextureTableBytes(&entity.holder) + glRecords * CarveSize(sizeof(Request)) +
                                CarveSize(std::uint64_t(ctx.massParticleCount) * sizeof(MassParticleRequest)) +
                                std::uint64_t(ctx.massParticleCount) * CarveSize(sizeof(Request));
    if (total > kMaxBlockBytes) {
        LogLine("effect refused: a block of %llu bytes", static_cast<unsigned long long>(total));
        return false;
    }
    entity.block = RuntimeAllocate(std::uint32_t(total), kCarveAlignment);
    if (entity.block == nullptr && total != 0) return false;
    ctx.cursor = static_cast<unsigned char*>(entity.block);
    ctx.bytesLeft = std::uint32_t(requirement);
    ctx.frameworkCursor = ctx.cursor != nullptr ? ctx.cursor + requirement : nullptr;
    ctx.frameworkBytesLeft = std::uint32_t(total - requirement);
    if (!BuildTextureTables(&entity.holder, entity.gpuRequests, ctx)) return false;
    MassParticleRequest* massFirst = nullptr;
    if (ctx.massParticleCount > 0) {
        massFirst = static_cast<MassParticleRequest*>(ctx.TakeFramework(std::uint64_t(ctx.massParticleCount) * sizeof(MassParticleRequest)));
        if (massFirst == nullptr) return false;
        ctx.massParticleCursor = massFirst;
    }
    if (!prim::Root::Initialize(entity.root, image, nodes, ctx)) return false;
    if (ctx.vertexBytes != 0) {
        void* at = ctx.TakeFramework(sizeof(Request));
        if (at == nullptr) return false;
        Request* r = new (at) Request();
        r->kind = RequestKind::VertexBuffer;
        r->size = std::uint32_t(ctx.vertexBytes);
        entity.gpuRequests.Append(r);
        entity.vertexRequest = r;
    }
    for (MassParticleRequest* m = massFirst; m != nullptr && m != ctx.massParticleCursor; ++m) {
        void* at = ctx.TakeFramework(sizeof(Request));
        if (at == nullptr) return false;
        Request* r = new (at) Request();
        r->kind = RequestKind::MassParticle;
        r->massParticle = m;
        entity.gpuRequests.Append(r);
    }
    // Profiling and carving follow one rule: the block is used to its last byte.
    assert(ctx.bytesLeft == 0 && ctx.frameworkBytesLeft == 0 && "the profiled requirement matches the carving");
    return true;
}

void FillUpdateTransform(const Animation& anim, Matrix44& matrix, Vector4& scale)
{
    InitialTransform(anim.position, anim.rotation, anim.scale, anim.matrix, matrix, scale);
}

} // namespace

// --- the system record and callbacks ----------------------------------------------------------

FrameworkSystem& FrameworkSystem::GetInstance()
{
    static FrameworkSystem system;
    return system;
}

FrameworkSystem& GetFrameworkSystem() { return FrameworkSystem::GetInstance(); }

bool SetAllocateCallback(AllocateCallback f) { return GetFrameworkSystem().callbacks.allocate = f, true; }
bool SetFreeCallback(FreeCallback f) { return GetFrameworkSystem().callbacks.free = f, true; }
bool SetLoadTextureCallback(LoadTextureCallback f) { return GetFrameworkSystem().callbacks.loadTexture = f, true; }
bool SetLoadEffectCallback(LoadFileCallback f) { return GetFrameworkSystem().callbacks.loadEffect = f, true; }
bool SetLoadModelCallback(LoadFileCallback f) { return GetFrameworkSystem().callbacks.loadModel = f, true; }
bool SetLoadShaderPackCallback(LoadShaderPackCallback f) { return GetFrameworkSystem().callbacks.loadShaderPack = f, true; }
bool SetUnloadTextureCallback(UnloadTextureCallback f) { return GetFrameworkSystem().callbacks.unloadTexture = f, true; }
bool SetUnloadEffectCallback(UnloadFileCallback f) { return GetFrameworkSystem().callbacks.unloadEffect = f, true; }
bool SetUnloadModelCallback(UnloadFileCallback f) { return GetFrameworkSystem().callbacks.unloadModel = f, true; }
bool SetUnloadShaderPackCallback(UnloadShaderPackCallback f) { return GetFrameworkSystem().callbacks.unloadShaderPack = f, true; }

void* RuntimeAllocate(std::uint32_t size, std::uint32_t alignment)
{
    AllocateCallback allocate = GetFrameworkSystem().callbacks.allocate;
    if (allocate == nullptr) return nullptr;
    AllocateRecord r{size, alignment, nullptr};
    allocate(r);
    return r.out;
}

void RuntimeFree(void* p)
{
    FreeCallback free = GetFrameworkSystem().callbacks.free;
    if (p == nullptr || free == nullptr) return;
    FreeRecord r{p};
    free(r);
}

EffectFileEntry* AcquireEffectFile(const char* name) { return Acquire(name, false); }
EffectFileEntry* AcquireModel(const char* name) { return Acquire(name, true); }

void ReleaseCacheEntry(EffectFileEntry* entry)
{
    if (entry != nullptr && entry->refCount > 0) --entry->refCount;
}

std::uint32_t CacheSize(bool models)
{
    EffectFileEntry* head = models ? GetFrameworkSystem().modelCache : GetFrameworkSystem().effectCache;
    if (head == nullptr) return 0;
    std::uint32_t n = 0;
    const EffectFileEntry* e = head;
    do {
        ++n;
        e = e->next;
    } while (e != head);
    return n;
}

// --- start-up and shutdown --------------------------------------------------------------------

bool Initialize(const InitializeParam& param)
{
    AssertMainThread();
    FrameworkSystem& s = GetFrameworkSystem();
    void* probe = RuntimeAllocate(8, 8);
    if (probe == nullptr) return false;
    RuntimeFree(probe);

    if (s_entities == nullptr && param.entityCount > 0) {
        const std::uint64_t bytes = sizeof(EntityTable) + std::uint64_t(param.entityCount) * sizeof(AnimationEntity);
        void* at = bytes <= 0xFFFFFFFFu ? RuntimeAllocate(std::uint32_t(bytes), alignof(AnimationEntity)) : nullptr;
        if (at != nullptr) {
            s_entities = new (at) EntityTable();
            s_entities->count = param.entityCount;
            s_entities->entities = reinterpret_cast<AnimationEntity*>(static_cast<unsigned char*>(at) + sizeof(EntityTable));
            for (std::uint32_t i = 0; i < param.entityCount; ++i) new (&s_entities->entities[i]) AnimationEntity();
        }
    }
    if (s.device == nullptr) s.device = gxd::Device::Create(&GXDAllocator::GetInstance());
    if (s.device == nullptr || !s.device->Reset(1)) return false;
    gxd::UniformTable scene, material;
    BuildSceneUniformTable(scene);
    BuildMaterialUniformTable(material);
    s.device->SetUniformTables(scene, material);
    if (s.shaderPack.data == nullptr) {
        if (s.callbacks.loadShaderPack == nullptr) return false;
        LoadShaderPackRecord r{nullptr, 0, 0};
        s.callbacks.loadShaderPack(r);
        if (r.data == nullptr) return false;
        s.shaderPack = LoadedBlob{r.data, r.size, r.user};
    }
    std::fill(std::begin(s.lastUpdateStats), std::end(s.lastUpdateStats), 0);
    s.drawCalls = 0;
    return true;
}

void Finalize()
{
    AssertMainThread();
    FrameworkSystem& s = GetFrameworkSystem();
    if (s_entities != nullptr) {
        for (std::uint32_t i = 0; i < s_entities->count; ++i) {
            AnimationEntity& e = s_entities->entities[i];
            if (e.root == nullptr) continue;
            ReleaseCacheEntry(e.file);
            ReleaseEntity(e);
        }
        for (std::uint32_t i = 0; i < s_entities->count; ++i) s_entities->entities[i].~AnimationEntity();
        RuntimeFree(s_entities);
        s_entities = nullptr;
    }
    SweepCaches();
    gxd::Device::Destroy(s.device);
    s.device = nullptr;
    if (s.shaderPack.data != nullptr && s.callbacks.unloadShaderPack != nullptr) {
        UnloadShaderPackRecord r{s.shaderPack.data, s.shaderPack.size, s.shaderPack.user};
        s.callbacks.unloadShaderPack(r);
    }
    const FrameworkSystem::Callbacks callbacks = s.callbacks;
    s.~FrameworkSystem();
    new (&s) FrameworkSystem();
    s.callbacks = callbacks; // registrations outlive a shutdown, as they precede an initialisation
    s_seed = kFirstSeed;
}

// --- animations -------------------------------------------------------------------------------

AnimationEntity* FindEntity(const Animation* anim)
{
    if (anim == nullptr || s_entities == nullptr || anim->entity >= s_entities->count) return nullptr;
    AnimationEntity* e = &s_entities->entities[anim->entity];
    return e->root != nullptr ? e : nullptr;
}

Animation* CreateAnimation(const AnimationCreateParam& param)
{
    AssertMainThread();
    if (param.name == nullptr) return nullptr;
    EffectFileEntry* file = AcquireEffectFile(param.name);
    if (file == nullptr) return nullptr;
    const std::int64_t index = CreateEntity(file);
    if (index < 0) {
        ReleaseCacheEntry(file);
        SweepCaches();
        return nullptr;
    }
    AnimationEntity& entity = s_entities->entities[index];
    void* at = RuntimeAllocate(sizeof(Animation), alignof(Animation));
    Animation* anim = at != nullptr ? new (at) Animation() : nullptr;
    bool ok = anim != nullptr;
    if (ok) {
        anim->entity = std::uint32_t(index);
        std::strncpy(anim->name, param.name, sizeof anim->name - 1);
        // Models and referenced effects, and then theirs, until a pass finds nothing new.
        for (int pass = 0; pass < 64; ++pass) {
            const std::uint32_t added = entity.holder.built ? BuildReferencedHolders(&entity.holder, entity.nameRequests)
                                                            : BuildNameRequests(&entity.holder, entity.nameRequests);
            ResolveNameRequests(entity.nameRequests);
            if (added == 0) break;
        }
        Matrix44 matrix;
        Vector4 scale;
        InitialTransform(param.position, param.rotation, param.scale, param.matrix, matrix, scale);
        ok = InitializeEntity(entity, matrix);
    }
    if (!ok) {
        ReleaseEntity(entity);
        ReleaseCacheEntry(file);
        SweepCaches();
        if (anim != nullptr) {
            anim->~Animation();
            RuntimeFree(anim);
        }
        return nullptr;
    }
    CreateGpuResources(entity.gpuRequests);
    return anim;
}

void UpdateAnimation(Animation* anim)
{
    AssertMainThread();
    AnimationEntity* e = FindEntity(anim);
    if (e == nullptr) return;
    FrameworkSystem& s = GetFrameworkSystem();
    prim::Root* root = e->root;
    if (anim->stopRequest)
        root->stopGeneration = 1;
    else if (root->stopGeneration)
        prim::Root::ActivateGeneration(root);
    Matrix44 matrix;
    Vector4 scale;
    FillUpdateTransform(*anim, matrix, scale);
    if (prim::Root::IsExpired(root)) {
        std::fill(std::begin(s.lastUpdateStats), std::end(s.lastUpdateStats), 0);
        return;
    }
    UpdateContext ctx;
    ctx.effect = e;
    ctx.deltaFrame = anim->frameStep;
    ctx.globalScale = LoadField<float>(e->holder.image, bmb::kHeaderGlobalScale);
    ctx.viewMatrix = s.viewMatrix;
    ctx.billboardMatrix = s.viewMatrix;
    Invert(ctx.billboardMatrix);
    root->coord.matrix = matrix;
    root->coord.scale = Vector4{ctx.globalScale * scale.x, ctx.globalScale * scale.y, ctx.globalScale * scale.z, 1.0f};
    prim::Root::Update(root, ctx);
    std::copy(std::begin(ctx.counters), std::end(ctx.counters), s.lastUpdateStats);
}

bool IsAnimationExpired(Animation* anim)
{
    AssertMainThread();
    AnimationEntity* e = FindEntity(anim);
    return e != nullptr && prim::Root::IsExpired(e->root);
}

void ResetAnimation(Animation* anim)
{
    AssertMainThread();
    AnimationEntity* e = FindEntity(anim);
    if (e == nullptr) return;
    InitializeContext ctx;
    ctx.effect = e;
    prim::Root::Reset(e->root, ctx);
}

void BeginDraw()
{
    AssertMainThread();
    if (gxd::Device* d = GetFrameworkSystem().device) d->InvalidateState();
}

void EndDraw()
{
    AssertMainThread();
    if (gxd::Device* d = GetFrameworkSystem().device) d->EndFrame();
}

void BuiltInProjection(const FrameworkSystem& s, Matrix44& out)
{
    const float f = float(1.0 / std::tan(double(s.fovY * 0.017453292f * 0.5f)));
    const float a = s.screenHeight != 0 ? float(s.screenWidth) / float(s.screenHeight) : 1.0f;
    const float range = s.nearClip - s.farClip;
    const float m[16] = {f / a, 0, 0, 0, 0, f, 0, 0, 0, 0, s.farClip / range, -1, 0, 0, s.nearClip * s.farClip / range, 0};
    SetElements(out, m);
}

std::uint32_t DrawAnimation(Animation* anim)
{
    AssertMainThread();
    AnimationEntity* e = FindEntity(anim);
    if (e == nullptr) return 0;
    FrameworkSystem& s = GetFrameworkSystem();
    gxd::VertexBuffer* vb = e->vertexRequest != nullptr ? e->vertexRequest->vertexBuffer : nullptr;
    Matrix44 projection;
    if (s.projection != nullptr)
        projection = *s.projection;
    else
        BuiltInProjection(s, projection);
    Matrix44 inverseView = s.viewMatrix;
    Invert(inverseView);
    std::uint32_t packets = 0;
    if (!prim::Root::IsExpired(e->root)) {
        DrawContext ctx;
        ctx.effect = e;
        ctx.holder = &e->holder;
        if (vb != nullptr && vb->cpuCopy != nullptr) {
            ctx.targetSize = vb->size / 2;
            ctx.target = vb->cpuCopy + ctx.targetSize * (anim->drawParity & 1u);
        }
        ctx.viewMatrix = &s.viewMatrix;
        ctx.inverseViewMatrix = &inverseView;
        ctx.projectionMatrix = &projection;
        packets = prim::Root::MakeVertex(e->root, ctx);
    }
    if (vb != nullptr && s.device != nullptr) s.device->UploadVertexBuffer(vb);
    FillConstantBlocks(s, *anim, projection, inverseView);
    anim->drawParity = (~anim->drawParity) & 1u;
    return packets;
}

void DestroyAnimation(Animation* anim)
{
    AssertMainThread();
    if (anim == nullptr) return;
    if (AnimationEntity* e = FindEntity(anim)) {
        EffectFileEntry* file = e->file;
        ReleaseEntity(*e);
        ReleaseCacheEntry(file);
    }
    SweepCaches();
    anim->~Animation();
    RuntimeFree(anim);
}

} // namespace framework
} // namespace bm
} // namespace ml
