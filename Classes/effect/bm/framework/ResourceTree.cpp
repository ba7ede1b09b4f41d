#include "Classes/effect/bm/framework/ResourceTree.h"

#include "Classes/effect/bm/fileformat/EffectFile.h"
#include "Classes/effect/bm/framework/Framework.h"
#include "Classes/effect/bm/framework/ShaderProgram.h"
#include "Classes/effect/bm/gxd/Device.h"

#include <initializer_list>
#include <new>

namespace ml {
namespace bm {
namespace framework {

namespace bmb = fileformat::bmb;

void RequestList::Append(Request* r)
{
    r->prev = head.prev;
    r->next = &head;
    head.prev->next = r;
    head.prev = r;
}

std::uint32_t RequestList::Count() const
{
    std::uint32_t n = 0;
    for (const Request* r = head.next; r != &head; r = r->next) ++n;
    return n;
}

const NameRequest* FindName(const NameTable* table, std::uint32_t hash)
{
    if (table == nullptr) return nullptr;
    std::uint32_t lo = 0, hi = table->count;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (table->entries[mid].hash < hash)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < table->count && table->entries[lo].hash == hash ? &table->entries[lo] : nullptr;
}

const void* FindModel(const ResourceHolder* holder, std::uint32_t hash)
{
    const NameRequest* e = holder != nullptr ? FindName(holder->modelTable, hash) : nullptr;
    return e != nullptr ? e->request.resolved : nullptr;
}

gxd::Texture* FindTexture(const ResourceHolder* holder, std::uint32_t hash)
{
    const NameRequest* e = holder != nullptr ? FindName(holder->textureTable, hash) : nullptr;
    return e != nullptr ? static_cast<gxd::Texture*>(e->request.resolved) : nullptr;
}

namespace {

std::size_t NameTableBytes(std::uint32_t count) { return sizeof(NameTable) + std::size_t(count) * sizeof(NameRequest); }

// Lays a name table out at `at` from the image's table, sorted by hash (equal hashes in file
// order, so a lookup finds the first of them).
NameTable* FillNameTable(void* at, const void* image, bmb::NameTable which, RequestKind kind)
{
    bmb::NameIndex index;
    if (!bmb::BuildNameIndex(image, which, index)) return nullptr;
    auto* table = new (at) NameTable();
    table->entries = reinterpret_cast<NameRequest*>(static_cast<unsigned char*>(at) + sizeof(NameTable));
    table->count = index.count;
    const int encoding = bmb::GetNameEncoding(image);
    for (std::uint32_t i = 0; i < index.count; ++i) {
        NameRequest* e = new (&table->entries[i]) NameRequest();
        const char* name = bmb::GetName(image, which, std::int32_t(index.entries[i].index));
        e->hash = index.entries[i].hash;
        e->request.kind = kind;
        e->request.name = bmb::SkipSpecialPrefix(name, encoding);
        e->request.special = e->request.name != name ? 1 : 0;
        e->request.prev = e->request.next = &e->request;
    }
    return table;
}

NameTable* AllocateNameTable(const void* image, bmb::NameTable which, RequestKind kind, std::uint32_t count)
{
    void* at = RuntimeAllocate(std::uint32_t(NameTableBytes(count)));
    if (at == nullptr) return nullptr;
    NameTable* table = FillNameTable(at, image, which, kind);
    if (table == nullptr) RuntimeFree(at);
    return table;
}

} // namespace

std::uint32_t BuildNameRequests(ResourceHolder* holder, RequestList& nameRequests)
{
    if (holder == nullptr || holder->image == nullptr || holder->built) return 0;
    const std::uint32_t models = bmb::GetModelCount(holder->image);
    const std::uint32_t effects = bmb::GetEffectCount(holder->image);
    NameTable* modelTable = nullptr;
    NameTable* effectTable = nullptr;
    HolderTable* holders = nullptr;
    bool ok = true;
    if (models > 0) ok = (modelTable = AllocateNameTable(holder->image, bmb::kModelNames, RequestKind::Model, models)) != nullptr;
    if (ok && effects > 0) ok = (effectTable = AllocateNameTable(holder->image, bmb::kEffectNames, RequestKind::Effect, effects)) != nullptr;
    if (ok && effects > 0) {
        void* at = RuntimeAllocate(std::uint32_t(sizeof(HolderTable) + effects * sizeof(ResourceHolder)));
        ok = at != nullptr;
        if (ok) {
            holders = new (at) HolderTable();
            holders->holders = reinterpret_cast<ResourceHolder*>(static_cast<unsigned char*>(at) + sizeof(HolderTable));
            holders->count = effects;
            for (std::uint32_t i = 0; i < effects; ++i) new (&holders->holders[i]) ResourceHolder();
        }
    }
    if (!ok) {
        RuntimeFree(modelTable);
        RuntimeFree(effectTable);
        return 0;
    }
    std::uint32_t added = 0;
    for (NameTable* table : {modelTable, effectTable}) {
        for (std::uint32_t i = 0; table != nullptr && i < table->count; ++i) {
            nameRequests.Append(&table->entries[i].request);
            ++added;
        }
    }
    holder->modelTable = modelTable;
    holder->effectTable = effectTable;
    holder->referencedHolders = holders;
    holder->built = 1;
    return added;
}

std::uint32_t BuildReferencedHolders(ResourceHolder* holder, RequestList& nameRequests)
{
    if (holder == nullptr || holder->referencedHolders == nullptr || holder->effectTable == nullptr) return 0;
    std::uint32_t added = 0;
    for (std::uint32_t i = 0; i < holder->referencedHolders->count; ++i) {
        ResourceHolder* child = &holder->referencedHolders->holders[i];
        if (child->built) {
            added += BuildReferencedHolders(child, nameRequests);
            continue;
        }
        const Request& r = holder->effectTable->entries[i].request;
        if (r.entry == nullptr || !bmb::IsEffectFile(r.entry->data)) break;
        if (!bmb::RelocateEffectFile(r.entry->data, std::size_t(r.entry->size))) break;
        child->image = r.entry->data;
        child->imageSize = std::size_t(r.entry->size);
        added += BuildNameRequests(child, nameRequests);
    }
    return added;
}

void ResolveNameRequests(RequestList& nameRequests)
{
    for (Request* r = nameRequests.head.next; r != &nameRequests.head; r = r->next) {
        if (r->resolved != nullptr || r->attempted) continue;
        if (r->kind != RequestKind::Model && r->kind != RequestKind::Effect) continue;
        r->attempted = 1;
        r->entry = r->kind == RequestKind::Model ? AcquireModel(r->name) : AcquireEffectFile(r->name);
        r->resolved = r->entry != nullptr ? r->entry->data : nullptr;
    }
}

std::uint32_t GetTextureTableBytes(const ResourceHolder* holder)
{
    if (holder == nullptr || holder->image == nullptr) return 0;
    std::uint64_t bytes = 0;
    const std::uint32_t textures = bmb::GetTextureCount(holder->image);
    if (textures > 0) bytes += CarveSize(NameTableBytes(textures));
    for (std::uint32_t i = 0; holder->referencedHolders != nullptr && i < holder->referencedHolders->count; ++i)
        bytes += GetTextureTableBytes(&holder->referencedHolders->holders[i]);
    return std::uint32_t(bytes);
}

bool BuildTextureTables(ResourceHolder* holder, RequestList& gpuRequests, InitializeContext& ctx)
{
    if (holder == nullptr || holder->image == nullptr) return true;
    const std::uint32_t textures = bmb::GetTextureCount(holder->image);
    if (textures > 0) {
        void* at = ctx.TakeFramework(NameTableBytes(textures));
        if (at == nullptr) return false;
        NameTable* table = FillNameTable(at, holder->image, bmb::kTextureNames, RequestKind::Texture);
        if (table == nullptr) return false;
        for (std::uint32_t i = 0; i < table->count; ++i) gpuRequests.Append(&table->entries[i].request);
        holder->textureTable = table;
    }
    for (std::uint32_t i = 0; holder->referencedHolders != nullptr && i < holder->referencedHolders->count; ++i)
        if (!BuildTextureTables(&holder->referencedHolders->holders[i], gpuRequests, ctx)) return false;
    return true;
}

void CreateGpuResources(RequestList& gpuRequests)
{
    FrameworkSystem& system = GetFrameworkSystem();
    gxd::Device* device = system.device;
    if (device == nullptr) return;
    for (Request* r = gpuRequests.head.next; r != &gpuRequests.head; r = r->next) {
        switch (r->kind) {
        case RequestKind::VertexBuffer:
            if (r->vertexBuffer == nullptr)
                r->vertexBuffer = r->data != nullptr ? device->CreateStaticVertexBuffer(r->size, r->data)
                                                     : device->CreateDynamicVertexBuffer(r->size * 2);
            break;
        case RequestKind::IndexBuffer:
            if (r->indexBuffer == nullptr)
                r->indexBuffer = r->data != nullptr ? device->CreateStaticIndexBuffer(r->indexCount, r->indexSize, r->data)
                                                    : device->CreateDynamicIndexBuffer(r->indexCount, r->indexSize);
            break;
        case RequestKind::Texture: {
            if (r->resolved != nullptr || r->special) break;
            const std::uint32_t hash = bmb::NameHash(r->name, 1);
            if (gxd::Texture* t = device->FindTexture(hash)) {
                ++t->refCount;
                r->resolved = t;
                break;
            }
            if (system.callbacks.loadTexture == nullptr) break;
            LoadTextureRecord load{r->name, r->loadFlag, 0, 0};
            system.callbacks.loadTexture(load);
            if (load.texture == 0) break;
            gxd::Texture* t = device->CreateTexture(opt_hash_key{hash, true}, load.texture);
            if (t == nullptr) {
                if (system.callbacks.unloadTexture != nullptr) {
                    UnloadTextureRecord unload{load.texture, load.user};
                    system.callbacks.unloadTexture(unload);
                }
                break;
            }
            t->userValue = load.user;
            r->resolved = t;
            break;
        }
        case RequestKind::ShaderProgram:
            if (r->program == nullptr && system.shaderPack.data != nullptr)
                r->program = CreateShaderProgram(system.shaderPack.data, *device, *r, ShaderCombinationTable(), kCombinationRows);
            break;
        default:
            // Mass-particle requests get no GPU object in this back end.
            break;
        }
    }
}

void FreeHolderTables(ResourceHolder* holder)
{
    if (holder == nullptr) return;
    if (holder->referencedHolders != nullptr) {
        for (std::uint32_t i = 0; i < holder->referencedHolders->count; ++i) FreeHolderTables(&holder->referencedHolders->holders[i]);
        RuntimeFree(holder->referencedHolders);
    }
    RuntimeFree(holder->modelTable);
    RuntimeFree(holder->effectTable);
    holder->modelTable = holder->effectTable = nullptr;
    holder->referencedHolders = nullptr;
    holder->textureTable = nullptr; // it lives in the entity's block
    holder->built = 0;
}

} // namespace framework
} // namespace bm
} // namespace ml
