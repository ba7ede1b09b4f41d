#include "Classes/effect/bm/node_tree/Root.h"

#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/fileformat/EffectFile.h"
#include "Classes/effect/bm/framework/ResourceTree.h"
#include "Classes/effect/bm/node_tree/ParticleEmitterNode.h"

#include <algorithm>
#include <new>

namespace ml {
namespace bm {

namespace bmb = fileformat::bmb;

NodeList GetTopLevelNodes(const void* image)
{
    NodeList list;
    const unsigned char* root = bmb::GetNodeList(image);
    if (root == nullptr) return list;
    list.count = LoadField<std::uint32_t>(root, bmb::kNodeIteratedChildren);
    list.nodes = reinterpret_cast<const unsigned char* const*>(LoadPointer(root, bmb::kNodeChildTable));
    if (list.nodes == nullptr) list.count = 0;
    return list;
}

namespace {

std::int32_t KindOf(const unsigned char* header) { return LoadField<std::int32_t>(header, bmb::kNodeKind); }

bool HeaderFlag(const unsigned char* header, std::size_t field) { return header[field] == 1; }

// --- the mass-particle node's phases --------------------------------------------------------

std::int32_t MassLifeFrames(const unsigned char* block)
{
    std::int32_t sum = 0;
    for (std::size_t field : kMassFrameFields) sum += LoadField<std::int32_t>(block, field);
    return sum;
}

void MassPostUpdate(void* storage, const unsigned char*, UpdateContext& ctx)
{
    auto* n = static_cast<MassParticleNode*>(storage);
    if (n->parent != nullptr) {
        n->matrix = n->parent->matrix;
        n->scale = n->parent->scale.x;
        std::copy(n->parentColor, n->parentColor + 4, n->color);
    }
    n->elapsed += ctx.deltaFrame;
    n->updated = 1;
    n->remaining -= ctx.deltaFrame;
}

void MassMakeVertex(void* storage, const unsigned char* header, DrawContext& ctx)
{
    auto* n = static_cast<MassParticleNode*>(storage);
    if (n->program == nullptr && n->request != nullptr) n->program = n->request->spare;
    if (n->program == nullptr) return;
    const bool loop = header[kMassLoop] != 0;
    if (!((loop || n->remaining >= 0) && header[kMassVisible] != 0)) return;
    if (ctx.packetCursor == nullptr || ctx.packetCursor >= ctx.packetEnd) return;
    n->drawnElapsed = n->elapsed;
    n->drawnUpdated = n->updated;
    n->drawnRestart = n->restart;
    gxd::DrawPacket& p = *ctx.packetCursor++;
    p = gxd::DrawPacket();
    p.kind = gxd::kPacketMassParticle;
    p.resource = header;
    p.matrix = &n->matrix;
    p.holder = ctx.holder;
    p.order = LoadField<std::int32_t>(header, kMassOrder);
    p.count = 1;
    n->elapsed = 0;
    n->updated = 0;
    n->restart = 0;
}

void MassReset(void* storage, const unsigned char* header, std::int32_t)
{
    auto* n = static_cast<MassParticleNode*>(storage);
    n->restart = 1;
    n->updated = 0;
    n->elapsed = 0;
    SetIdentity(n->matrix);
    std::fill(n->color, n->color + 4, 1.0f);
    n->scale = 0;
    n->parent = nullptr;
    n->parentColor = nullptr;
    n->remaining = float(MassLifeFrames(header));
}

bool MassIsExpired(void* storage, const unsigned char* header, std::int32_t)
{
    if (header[kMassLoop] != 0) return false;
    return static_cast<MassParticleNode*>(storage)->remaining < 0;
}

void MassNothing(void*, const unsigned char*, UpdateContext&) {}
void MassPlainNothing(void*, const unsigned char*, std::int32_t) {}
std::uint32_t MassNoBytes(void*, const unsigned char*, std::int32_t) { return 0; }

// The root's loops: table order, null functions skipped.
void UpdateAll(node_tree::NodeTable* table, UpdateContext& ctx)
{
    for (std::uint32_t i = 0; i < table->count; ++i) {
        node_tree::NodeEntry& e = table->entries[i];
        if (e.update != nullptr) e.update(e.node, e.header, ctx);
    }
    for (std::uint32_t i = 0; i < table->count; ++i) {
        node_tree::NodeEntry& e = table->entries[i];
        if (e.postUpdate != nullptr) e.postUpdate(e.node, e.header, ctx);
    }
}

} // namespace

// --- mass-particle initialisation -------------------------------------------------------------

void MassParticleNode::Initialize(MassParticleNode* n, const unsigned char* block, InitializeContext& ctx)
{
    new (n) MassParticleNode();
    n->resource = block;
    SetIdentity(n->matrix);
    if (ctx.massParticleCursor != nullptr) {
        MassParticleRequest* r = ctx.massParticleCursor++;
        *r = MassParticleRequest();
        r->resource = block;
        n->request = r;
        if (ctx.holder != nullptr) {
            const std::size_t names[2] = {kMassModelName1, kMassModelName2};
            const std::size_t kinds[2] = {kMassSlotKind1, kMassSlotKind2};
            const void** slots[2] = {&r->model1, &r->model2};
            for (int s = 0; s < 2; ++s) {
                const char* name = reinterpret_cast<const char*>(LoadPointer(block, names[s]));
                if (LoadField<std::int32_t>(block, kinds[s]) != 4 || name == nullptr || name[0] == 0) continue;
                *slots[s] = framework::FindModel(ctx.holder, bmb::TextHash(name));
            }
        }
    }
    n->remaining = float(MassLifeFrames(block));
}

std::int32_t MassParticleNode::LifeForCheck(const unsigned char* block)
{
    return std::int32_t(LoadField<std::uint32_t>(block, kMassFrameFields[2]) & 0xFFFFu);
}

namespace node_tree {

std::uint32_t NodeStorage(std::int32_t kind)
{
    if (kind == std::int32_t(NodeType::MassParticle)) return sizeof(MassParticleNode);
    if (IsParticleEmitterKind(kind)) return ParticleEmitterStorage(NodeType(kind));
    return 0;
}

void BindTraverseFunctionsRoot(const unsigned char* header, NodeEntry& e)
{
    e.update = nullptr, e.postUpdate = nullptr, e.makeVertex = nullptr, e.reset = nullptr;
    e.isExpired = nullptr, e.activateGeneration = nullptr;
    e.accumulateVertexBufferSize = e.accumulateMaxVertexBufferSize = nullptr;
    if (IsParticleEmitterKind(KindOf(header))) {
        BindParticleEmitterRoot(NodeType(KindOf(header)), e);
    } else if (KindOf(header) == std::int32_t(NodeType::MassParticle)) {
        e.update = MassNothing;
        e.postUpdate = MassPostUpdate;
        e.makeVertex = MassMakeVertex;
        e.reset = MassReset;
        e.isExpired = MassIsExpired;
        e.activateGeneration = MassPlainNothing;
        e.accumulateVertexBufferSize = MassNoBytes;
        e.accumulateMaxVertexBufferSize = MassNoBytes;
    }
}

} // namespace node_tree

// --- the root ---------------------------------------------------------------------------------

namespace prim {

std::uint32_t Root::ProfileRequirement(const void* image, const NodeList& nodes, InitializeContext& ctx)
{
    ctx.sortPrimitives = bmb::HeaderSortPrimitives(image) ? 1 : 0;
    ctx.primitiveTotal = 0;
    ctx.emitterCount = 0;
    ctx.nullPrimitiveTotal = 0;
    ctx.packetCount = 0;
    ctx.parentCount = 1;
    std::uint64_t bytes = CarveSize(sizeof(node_tree::NodeTable) + std::uint64_t(nodes.count) * sizeof(node_tree::NodeEntry));
    for (std::uint32_t i = 0; i < nodes.count; ++i) {
        const std::int32_t kind = KindOf(nodes.nodes[i]);
        bytes += CarveSize(node_tree::NodeStorage(kind));
        if (node_tree::IsParticleEmitterKind(kind))
            bytes += node_tree::ProfileParticleEmitterRoot(NodeType(kind), nodes.nodes[i], ctx);
        if (kind == std::int32_t(NodeType::MassParticle)) {
            ++ctx.massParticleCount;
            ++ctx.packetCount;
        }
    }
    ctx.packetCount += std::uint32_t(ctx.sortPrimitives ? ctx.primitiveTotal : ctx.emitterCount);
    // An instance with nothing to draw takes nothing from its block (Initialize stops at once).
    if (ctx.packetCount == 0) return 0;
    bytes += CarveSize(std::uint64_t(ctx.packetCount) * sizeof(gxd::DrawPacket));
    return bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : std::uint32_t(bytes);
}

bool Root::Initialize(Root* root, const void* image, const NodeList& nodes, InitializeContext& ctx)
{
    root->nodeTable = nullptr;
    if (ctx.packetCount == 0) return true;
    const auto* header = static_cast<const unsigned char*>(image);
    root->packetBuffer = static_cast<gxd::DrawPacket*>(ctx.Take(std::uint64_t(ctx.packetCount) * sizeof(gxd::DrawPacket)));
    if (root->packetBuffer == nullptr) return false;
    root->packetCapacity = ctx.packetCount;
    root->resource = header;
    root->countScale = ctx.countScale;
    root->lifeTime = bmb::HeaderLifeFrames(header) * 10000;
    root->time = 0;
    root->stopGeneration = 0;
    SetIdentity(root->coord.matrix);
    root->coord.scale = Vector4{1, 1, 1, 1};
    std::fill(root->color, root->color + 4, 1.0f);
    ctx.isV15 = HeaderFlag(header, bmb::kHeaderVersion15) ? 1 : 0;
    ctx.isV16 = HeaderFlag(header, bmb::kHeaderVersion16) ? 1 : 0;

    void* tableBytes = ctx.Take(sizeof(node_tree::NodeTable) + std::uint64_t(nodes.count) * sizeof(node_tree::NodeEntry));
    if (tableBytes == nullptr) return false;
    auto* table = new (tableBytes) node_tree::NodeTable();
    table->entries = reinterpret_cast<node_tree::NodeEntry*>(static_cast<unsigned char*>(tableBytes) + sizeof(node_tree::NodeTable));
    table->count = nodes.count;
    for (std::uint32_t i = 0; i < nodes.count; ++i) {
        node_tree::NodeEntry* e = new (&table->entries[i]) node_tree::NodeEntry();
        e->header = nodes.nodes[i];
        e->node = ctx.Take(node_tree::NodeStorage(KindOf(e->header)));
        if (e->node == nullptr) return false;
        node_tree::BindTraverseFunctionsRoot(e->header, *e);
    }
    ctx.parentCount = 1;
    for (std::uint32_t i = 0; i < nodes.count; ++i) {
        node_tree::NodeEntry& e = table->entries[i];
        const std::int32_t kind = KindOf(e.header);
        if (kind == std::int32_t(NodeType::MassParticle)) {
            MassParticleNode::Initialize(static_cast<MassParticleNode*>(e.node), e.header, ctx);
            continue;
        }
        if (node_tree::IsParticleEmitterKind(kind)) {
            if (!node_tree::InitializeParticleEmitterRoot(NodeType(kind), e.node, e.header, ctx)) {
                LogLine("effect refused: top-level emitter %u of kind %d does not initialise", i, kind);
                return false;
            }
            continue;
        }
        // Null and reference nodes join with their node classes; until then, and for kinds
        // that never have one at the top (1, 8 to 16, unknown codes), the effect is refused.
        LogLine("effect refused: top-level node %u of kind %d cannot be played", i, kind);
        return false;
    }
    root->nodeTable = table;
    Activate(root);
    const std::int32_t prerun = bmb::HeaderPrerunFrames(header);
    if (prerun >= 1) {
        root->coord.matrix = ctx.matrix;
        Prerun(root, ctx.effect, prerun);
    }
    return true;
}

void Root::Activate(Root* root)
{
    node_tree::NodeTable* table = root->nodeTable;
    for (std::uint32_t i = 0; i < table->count; ++i) {
        node_tree::NodeEntry& e = table->entries[i];
        if (KindOf(e.header) == std::int32_t(NodeType::MassParticle)) {
            auto* n = static_cast<MassParticleNode*>(e.node);
            n->parent = &root->coord;
            n->parentColor = root->color;
        } else if (node_tree::IsParticleEmitterKind(KindOf(e.header))) {
            node_tree::ActivateParticleEmitterRoot(NodeType(KindOf(e.header)), e.node, root);
        }
    }
}

void Root::Prerun(Root* root, framework::AnimationEntity* effect, std::int32_t frames)
{
    UpdateContext ctx;
    ctx.effect = effect;
    ctx.globalScale = LoadField<float>(root->resource, bmb::kHeaderGlobalScale);
    const bool stepwise = HeaderFlag(root->resource, bmb::kHeaderVersion15) || HeaderFlag(root->resource, bmb::kHeaderVersion16);
    if (stepwise) {
        ctx.deltaFrame = 1.0f;
        for (std::int32_t i = 0; i < frames; ++i) UpdateAll(root->nodeTable, ctx);
    } else {
        ctx.deltaFrame = float(frames);
        UpdateAll(root->nodeTable, ctx);
    }
}

bool Root::IsExpired(const Root* root)
{
    if (root->nodeTable == nullptr) return true;
    if (root->lifeTime != 0 && root->lifeTime < root->time) return true;
    const node_tree::NodeTable* table = root->nodeTable;
    for (std::uint32_t i = 0; i < table->count; ++i) {
        const node_tree::NodeEntry& e = table->entries[i];
        if (e.isExpired != nullptr && !e.isExpired(e.node, e.header, 0)) return false;
    }
    return true;
}

void Root::Update(Root* root, UpdateContext& ctx)
{
    if (!(ctx.deltaFrame > 0) || root->nodeTable == nullptr) return;
    if (root->lifeTime != 0) {
        root->time += std::int32_t(ctx.deltaFrame * 10000.0f);
        if (root->lifeTime < root->time) return;
    }
    ctx.stopGeneration = root->stopGeneration;
    UpdateAll(root->nodeTable, ctx);
}

std::uint32_t Root::MakeVertex(Root* root, DrawContext& ctx)
{
    if (IsExpired(root)) return 0;
    ctx.root = root;
    ctx.sortPrimitives = bmb::HeaderSortPrimitives(root->resource) ? 1 : 0;
    ctx.packetCursor = root->packetBuffer;
    ctx.packetEnd = root->packetBuffer + root->packetCapacity;
    node_tree::NodeTable* table = root->nodeTable;
    for (std::uint32_t i = 0; i < table->count; ++i) {
        node_tree::NodeEntry& e = table->entries[i];
        if (e.makeVertex != nullptr) e.makeVertex(e.node, e.header, ctx);
    }
    gxd::DrawPacket* first = root->packetBuffer;
    gxd::DrawPacket* last = ctx.packetCursor;
    if (bmb::HeaderSortByOrder(root->resource))
        std::stable_sort(first, last, [](const gxd::DrawPacket& a, const gxd::DrawPacket& b) { return a.order < b.order; });
    if (ctx.sortPrimitives)
        std::stable_sort(first, last, [](const gxd::DrawPacket& a, const gxd::DrawPacket& b) { return a.depth < b.depth; });
    return std::uint32_t(last - first);
}

void Root::Reset(Root* root, const InitializeContext& ctx)
{
    if (root->nodeTable == nullptr) return;
    root->lifeTime = bmb::HeaderLifeFrames(root->resource) * 10000;
    root->time = 0;
    root->stopGeneration = 0;
    node_tree::NodeTable* table = root->nodeTable;
    for (std::uint32_t i = 0; i < table->count; ++i) {
        node_tree::NodeEntry& e = table->entries[i];
        if (e.reset != nullptr) e.reset(e.node, e.header, 0);
    }
    Activate(root);
    const std::int32_t prerun = bmb::HeaderPrerunFrames(root->resource);
    if (prerun >= 1) Prerun(root, ctx.effect, prerun);
}

void Root::ActivateGeneration(Root* root)
{
    root->stopGeneration = 0;
    node_tree::NodeTable* table = root->nodeTable;
    for (std::uint32_t i = 0; table != nullptr && i < table->count; ++i) {
        node_tree::NodeEntry& e = table->entries[i];
        if (e.activateGeneration != nullptr) e.activateGeneration(e.node, e.header, 0);
    }
}

void Root::Finalize(Root* root)
{
    // Mass-particle nodes hold nothing; the node classes' Finalize joins them here.
    (void)root;
}

} // namespace prim

} // namespace bm
} // namespace ml
