#pragma once
// What an effect needs from outside, as a tree of resource holders: one per loaded effect image
// (the effect itself, then every effect it references), each with sorted name tables of its
// models, referenced effects and textures. Requests for models and referenced effects are
// resolved through the framework's caches; texture, buffer and program requests become GPU
// objects of the runtime's device.

#include "Classes/effect/bm/node_tree/Context.h"

#include <cstddef>
#include <cstdint>

namespace ml {
namespace gxd {
class Device;
struct VertexBuffer;
struct IndexBuffer;
struct Program;
struct Texture;
} // namespace gxd

namespace bm {
namespace framework {

enum class RequestKind : std::int32_t {
    VertexBuffer = 0,
    IndexBuffer = 1,
    ShaderProgram = 2,
    MassParticle = 4,
    Texture = 5,
    Model = 6,
    Effect = 7,
};

struct EffectFileEntry;

// One request of an entity's lists. The fields a kind does not use stay zero.
struct Request {
    Request* prev = nullptr;
    Request* next = nullptr;
    // VertexBuffer: byte size, initial data (null: a dynamic buffer of twice the size).
    std::uint32_t size = 0;
    const void* data = nullptr;
    gxd::VertexBuffer* vertexBuffer = nullptr;
    // IndexBuffer: count and element size, data, the created buffer.
    std::uint32_t indexCount = 0;
    std::uint32_t indexSize = 0;
    gxd::IndexBuffer* indexBuffer = nullptr;
    // ShaderProgram: the primitive kind (node kind - 2), the parameter block, a model mesh,
    // and the program key written at creation.
    std::int32_t primitiveKind = 0;
    const unsigned char* block = nullptr;
    const void* model = nullptr;
    std::uint32_t mesh = 0;
    std::uint32_t programKey = 0;
    gxd::Program* program = nullptr;
    // MassParticle.
    MassParticleRequest* massParticle = nullptr;
    // Texture, Model, Effect: the name (special prefix skipped), what resolved it (the device
    // texture, or the file data), the cache entry it holds a reference to.
    const char* name = nullptr;
    void* resolved = nullptr;
    EffectFileEntry* entry = nullptr;
    std::uint8_t special = 0;
    std::uint8_t loadFlag = 0;
    std::uint8_t attempted = 0; // a model or effect whose load was asked for once already
    RequestKind kind = RequestKind::VertexBuffer;
};

// A circular list of requests (the head's links point at itself when empty).
struct RequestList {
    Request head;
    RequestList() { head.prev = head.next = &head; }
    RequestList(const RequestList&) = delete;
    RequestList& operator=(const RequestList&) = delete;
    void Append(Request* r);
    void Clear() { head.prev = head.next = &head; }
    bool Empty() const { return head.next == &head; }
    std::uint32_t Count() const;
};

struct NameRequest {
    std::uint32_t hash = 0;
    Request request;
};

struct NameTable {
    NameRequest* entries = nullptr;
    std::uint32_t count = 0;
};

struct ResourceHolder;

struct HolderTable {
    ResourceHolder* holders = nullptr;
    std::uint32_t count = 0;
};

struct ResourceHolder {
    NameTable* textureTable = nullptr;
    NameTable* modelTable = nullptr;
    NameTable* effectTable = nullptr;
    HolderTable* referencedHolders = nullptr;
    void* image = nullptr;
    std::size_t imageSize = 0;
    std::uint8_t built = 0;
};

// The entry of a name table whose hash equals, the first of equal hashes; null when none.
const NameRequest* FindName(const NameTable* table, std::uint32_t hash);
// The resolved data of a model of the holder's model table, null when missing or unresolved.
const void* FindModel(const ResourceHolder* holder, std::uint32_t hash);
// The device texture of a texture-table entry, null when missing or not loaded.
gxd::Texture* FindTexture(const ResourceHolder* holder, std::uint32_t hash);

// Builds the holder's model and referenced-effect tables from its image and appends their
// entries (models first) to the list; allocates the referenced-holder table. Answers the number
// of new requests; 0 with nothing built when an allocation fails.
std::uint32_t BuildNameRequests(ResourceHolder* holder, RequestList& nameRequests);
// For every referenced holder of the subtree: recurse into a built one, else build it from the
// data its table entry resolved to (checked and relocated first). Stops at an entry whose data
// is not an effect file.
std::uint32_t BuildReferencedHolders(ResourceHolder* holder, RequestList& nameRequests);
// Resolves every unresolved model and referenced-effect request through the caches.
void ResolveNameRequests(RequestList& nameRequests);
// Bytes the texture tables of the holder's subtree take, carved as BuildTextureTables carves.
std::uint32_t GetTextureTableBytes(const ResourceHolder* holder);
// Builds them from the framework area of the context; false when they do not fit.
bool BuildTextureTables(ResourceHolder* holder, RequestList& gpuRequests, InitializeContext& ctx);
// Resolves every GPU request that has no result yet.
void CreateGpuResources(RequestList& gpuRequests);
// Frees the model, effect and referenced-holder tables of the subtree.
void FreeHolderTables(ResourceHolder* holder);

} // namespace framework
} // namespace bm
} // namespace ml
