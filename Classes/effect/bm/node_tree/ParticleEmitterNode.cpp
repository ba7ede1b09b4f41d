#include "Classes/effect/bm/node_tree/ParticleEmitterNode.h"

#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/fileformat/EffectFile.h"
#include "Classes/effect/bm/fileformat/ModelFile.h"
#include "Classes/effect/bm/framework/Framework.h"
#include "Classes/effect/bm/framework/ResourceTree.h"
#include "Classes/effect/bm/math/Curve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace ml {
namespace bm {
namespace node_tree {

namespace bmb = fileformat::bmb;

// Field offsets of the five parameter blocks, in EmitterFields order.
const EmitterFields QuadTraits::kFields = {1408, 1424, 0,    1432, 1433, 1434, 1435, 1436, 1460, 1464, 1468, 1472, 1476, 1480,
                                           1484, 1488, 1492, 1496, 1500, 1556, 1640, 1644, 1648, 1656, 1660, 1664, 2172};
const EmitterFields ParticleTraits::kFields = {1152, 1168, 0,    1176, 1177, 1178, 1179, 1180, 1200, 1204, 1208, 1212, 1216, 1220,
                                               1224, 1228, 1232, 1236, 1240, 1296, 1376, 1380, 1384, 1392, 1396, 1400, 1844};
const EmitterFields ModelTraits::kFields = {1200, 1216, 1184, 1224, 1225, 1226, 1227, 1228, 1248, 1252, 1256, 1260, 1264, 1268,
                                            1272, 1276, 1280, 1284, 1288, 1312, 1408, 1412, 1416, 1424, 1428, 1432, 1876};
const EmitterFields StripeTraits::kFields = {1184, 1200, 0,    1208, 1209, 0,    1210, 1211, 1232, 1236, 1240, 1244, 1248, 1252,
                                             1256, 1260, 1264, 1268, 1272, 1328, 1416, 1420, 1424, 1432, 1436, 1440, 1900};
const EmitterFields SimpleParticleTraits::kFields = {256, 0,   0,   264, 265, 266, 267, 268, 284, 288, 292, 296, 300, 304,
                                                     308, 312, 316, 320, 324, 348, 424, 428, 432, 440, 444, 448, 0};

namespace {


const char* Name(const unsigned char* b, std::size_t at)
{
    return at == 0 ? nullptr : reinterpret_cast<const char*>(LoadPointer(b, at));
}
bool HasName(const char* name) { return name != nullptr && name[0] != 0; }

std::uint32_t CeilingAtLeastOne(float quotient)
{
    const std::uint32_t v = std::uint32_t(SaturatingInt(std::ceil(quotient)));
    return v <= 1 ? 1u : v;
}

// How the parent transform is kept: 0 follows the live parent, 1 one snapshot, 2 a snapshot and
// a composed copy.
int InheritStorage(const unsigned char* b, const EmitterFields& f)
{
    const std::int32_t t = ParamInt(b, f.translateInherit), r = ParamInt(b, f.rotateInherit), s = ParamInt(b, f.scaleInherit);
    if (t == 0 && r == 1 && s == 1) return 0;
    if (t == 1 && r == 2 && s == 2) return 1;
    return 2;
}

const bmb::NodeField kChildren = bmb::kNodeIteratedChildren;

std::uint32_t ChildCount(const unsigned char* b)
{
    return LoadPointer(b, bmb::kNodeChildTable) == nullptr ? 0 : LoadField<std::uint32_t>(b, kChildren);
}
const unsigned char* Child(const unsigned char* b, std::uint32_t i)
{
    return LoadPointer(LoadPointer(b, bmb::kNodeChildTable), std::size_t(i) * 8);
}

// Per-primitive state of a field child (the field nodes bring their sizes).
std::uint32_t FieldStateSize(std::int32_t) { return 0; }

std::uint32_t FieldStateTotal(const unsigned char* b)
{
    std::uint32_t sum = 0;
    for (std::uint32_t i = 0; i < ChildCount(b); ++i) sum += FieldStateSize(ParamInt(Child(b, i), bmb::kNodeKind));
    return sum;
}

// P of the profile: countScale x (capacity x parentCount), truncated; 0 when it overflows the
// 16-bit counts (the node then fails to initialise).
std::uint32_t ProfiledPrimitives(std::uint32_t c, const InitializeContext& ctx)
{
    const std::int32_t p = SaturatingInt(ctx.countScale * float(c * std::uint32_t(ctx.parentCount)));
    return p < 0 || p >= 65536 ? 0u : std::uint32_t(p);
}

std::uint64_t ChildTableBytes(const unsigned char* b)
{
    std::uint64_t bytes = CarveSize(sizeof(NodeTable));
    const std::uint32_t n = ChildCount(b);
    if (n == 0) return bytes;
    bytes += CarveSize(std::uint64_t(n) * sizeof(NodeEntry));
    for (std::uint32_t i = 0; i < n; ++i) bytes += CarveSize(NodeStorage(ParamInt(Child(b, i), bmb::kNodeKind)));
    return bytes;
}

constexpr std::uint32_t kStripeModules[3] = {12, 12, 4};

std::uint64_t StripeModuleBytes()
{
    return CarveSize(sizeof(StripeAttributeModules)) + CarveSize(kStripeModules[0] * sizeof(Module)) +
           CarveSize(kStripeModules[1] * sizeof(Module)) + CarveSize(kStripeModules[2] * sizeof(Module));
}

StripeAttributeModules* BuildStripeAttributeModules(const unsigned char*, InitializeContext& ctx)
{
    if (ctx.bytesLeft < StripeModuleBytes()) return nullptr;
    auto* set = static_cast<StripeAttributeModules*>(ctx.Take(sizeof(StripeAttributeModules)));
    ModuleList* lists[3] = {&set->init, &set->update, &set->vertex};
    for (int i = 0; i < 3; ++i) {
        lists[i]->entries = static_cast<Module*>(ctx.Take(kStripeModules[i] * sizeof(Module)));
        lists[i]->count = kStripeModules[i];
        // The texture selectors come with the stripe's texture modules; until then no layer
        // has work to do.
        std::fill(lists[i]->entries, lists[i]->entries + kStripeModules[i], nullptr);
    }
    return set;
}

// --- the model draw record ---

// The model a model emitter draws and the GPU requests its meshes need.
struct ModelPlan {
    const unsigned char* model = nullptr;
    std::uint32_t meshes = 0;
    std::uint32_t requests = 0;
};

// Texture requests of one mesh: a layer the emitter names itself needs none; a mesh without a
// first texture needs none at all.
std::uint32_t MeshTextureRequests(const void* model, std::uint32_t mesh, bool own1, bool own2, bool (&layers)[2])
{
    namespace m3r = fileformat::m3r;
    layers[0] = layers[1] = false;
    if (m3r::GetMeshTextureName(model, mesh, 0) == nullptr) return 0;
    layers[0] = !own1;
    layers[1] = m3r::GetMeshTextureName(model, mesh, 1) != nullptr && !own2;
    return std::uint32_t(layers[0]) + std::uint32_t(layers[1]);
}

// No plan without a model name, a model table, or a loaded model of that name: a name the table
// does not hold is not taken for its neighbour.
ModelPlan PlanModel(const unsigned char* b, const InitializeContext& ctx)
{
    const EmitterFields& f = ModelTraits::kFields;
    ModelPlan plan;
    const char* name = Name(b, f.modelName);
    if (!HasName(name) || ctx.holder == nullptr || ctx.holder->modelTable == nullptr) return plan;
    plan.model = static_cast<const unsigned char*>(framework::FindModel(ctx.holder, bmb::TextHash(name)));
    if (plan.model == nullptr) return plan;
    plan.meshes = fileformat::m3r::GetMeshCount(plan.model);
    const bool own1 = HasName(Name(b, f.textureName1)), own2 = HasName(Name(b, f.textureName2));
    for (std::uint32_t i = 0; i < plan.meshes; ++i) {
        bool layers[2];
        plan.requests += 3 + MeshTextureRequests(plan.model, i, own1, own2, layers);
    }
    return plan;
}

std::uint64_t ModelRecordBytes(const ModelPlan& plan, std::uint32_t primitives)
{
    return sizeof(ModelDrawRecord) + std::uint64_t(plan.requests) * sizeof(framework::Request) +
           std::uint64_t(primitives) * sizeof(ModelDrawRecord::Instance);
}

std::uint64_t ModelCommandBytes(const ModelPlan& plan, std::uint32_t primitives, const InitializeContext& ctx)
{
    const std::uint64_t commands = 2ull * plan.meshes * (ctx.sortPrimitives ? primitives : 1u);
    return sizeof(ModelDrawRecord::Command) + sizeof(ModelDrawRecord::CommandArray) + commands * sizeof(ModelDrawRecord::Command);
}

std::uint64_t ModelDrawRecordRequirement(const unsigned char* b, const InitializeContext& ctx, std::uint32_t primitives)
{
    const ModelPlan plan = PlanModel(b, ctx);
    if (plan.model == nullptr) return 0;
    return CarveSize(ModelRecordBytes(plan, primitives)) + CarveSize(ModelCommandBytes(plan, primitives, ctx));
}

ModelDrawRecord* BuildModelDrawRecord(const unsigned char* b, InitializeContext& ctx, std::uint32_t primitives)
{
    namespace m3r = fileformat::m3r;
    const ModelPlan plan = PlanModel(b, ctx);
    if (plan.model == nullptr) return nullptr;
    auto* at = static_cast<unsigned char*>(ctx.Take(ModelRecordBytes(plan, primitives)));
    if (at == nullptr) return nullptr;
    auto* record = new (at) ModelDrawRecord();
    record->model = plan.model;
    record->requestCount = plan.requests;
    record->requests = reinterpret_cast<framework::Request*>(at + sizeof(ModelDrawRecord));
    record->instances = reinterpret_cast<ModelDrawRecord::Instance*>(at + sizeof(ModelDrawRecord) + plan.requests * sizeof(framework::Request));
    const EmitterFields& f = ModelTraits::kFields;
    const bool own1 = HasName(Name(b, f.textureName1)), own2 = HasName(Name(b, f.textureName2));
    framework::Request* r = record->requests;
    auto next = [&](framework::RequestKind kind) {
        framework::Request* q = new (r++) framework::Request();
        q->kind = kind;
        if (ctx.effect != nullptr) ctx.effect->gpuRequests.Append(q);
        return q;
    };
    for (std::uint32_t i = 0; i < plan.meshes; ++i) {
        framework::Request* v = next(framework::RequestKind::VertexBuffer);
        v->size = m3r::GetMeshVertexCount(plan.model, i) * m3r::GetMeshStride(plan.model, i);
        v->data = m3r::GetMeshVertices(plan.model, i);
        framework::Request* x = next(framework::RequestKind::IndexBuffer);
        x->indexCount = std::uint32_t(m3r::GetMeshIndexCount(plan.model, i));
        x->indexSize = m3r::GetMeshIndexSize(plan.model, i);
        x->data = m3r::GetMeshIndexData(plan.model, i);
        framework::Request* p = next(framework::RequestKind::ShaderProgram);
        p->primitiveKind = 4;
        p->block = b;
        p->model = plan.model;
        p->mesh = i;
        bool layers[2];
        MeshTextureRequests(plan.model, i, own1, own2, layers);
        for (int layer = 0; layer < 2; ++layer) {
            if (!layers[layer]) continue;
            framework::Request* t = next(framework::RequestKind::Texture);
            t->name = m3r::GetMeshTextureName(plan.model, i, layer);
            t->loadFlag = 1;
        }
    }
    for (std::uint32_t i = 0; i < primitives; ++i) {
        ModelDrawRecord::Instance& in = record->instances[i];
        in = ModelDrawRecord::Instance();
        SetIdentity(in.world);
        SetIdentity(in.texture1);
        SetIdentity(in.texture2);
    }
    const std::uint64_t commandBytes = ModelCommandBytes(plan, primitives, ctx);
    auto* piece = static_cast<unsigned char*>(ctx.Take(commandBytes));
    if (piece == nullptr) return nullptr;
    std::memset(piece, 0, std::size_t(commandBytes));
    auto* head = reinterpret_cast<ModelDrawRecord::Command*>(piece);
    head->prev = head->next = head;
    auto* array = reinterpret_cast<ModelDrawRecord::CommandArray*>(piece + sizeof(ModelDrawRecord::Command));
    array->first = reinterpret_cast<ModelDrawRecord::Command*>(piece + sizeof(ModelDrawRecord::Command) + sizeof(ModelDrawRecord::CommandArray));
    array->count = std::uint32_t(2ull * plan.meshes * (ctx.sortPrimitives ? primitives : 1u));
    for (std::uint32_t j = 0; j < array->count; ++j) {
        ModelDrawRecord::Command& c = array->first[j];
        c.prev = c.next = &c;
        c.kind = j % 2 == 0 ? 0 : 3;
    }
    record->commandList = head;
    record->commands = array;
    return record;
}

// The ageing rule of primitives and stripe attributes; answers whether the record is live.
template <typename R>
bool Age(R& p, std::int32_t step)
{
    if (p.endless || p.loopLife || p.age <= p.lifeTime) {
        if (p.age <= p.lifeTime) {
            p.previousAge = p.age;
            p.age = std::int32_t(std::uint32_t(p.age) + std::uint32_t(step));
        }
        if (p.loopLife && p.age > p.lifeTime && p.lifeTime != 0) p.age %= p.lifeTime;
    }
    return p.age >= 1 && (p.endless || p.age <= p.lifeTime || p.loopLife);
}

Vector4 WorldPoint(const Vector4& v, const prim::Coord& c)
{
    Matrix44 m = c.matrix;
    const float s[3] = {c.scale.x, c.scale.y, c.scale.z};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) m.at(r, k) *= s[r];
    return Transform(v, m);
}

} // namespace

std::uint32_t TextureLayers(const unsigned char* b, const EmitterFields& f)
{
    if (!HasName(Name(b, f.textureName1))) return 0;
    const std::int32_t shading = f.shadingMode != 0 ? ParamInt(b, f.shadingMode) : 0;
    if (shading == 0) return 1;
    return HasName(Name(b, f.textureName2)) ? 2 : 0;
}

std::uint32_t VertexStride(const unsigned char* b, NodeType kind)
{
    const EmitterFields* f = nullptr;
    switch (kind) {
    case NodeType::SimpleParticle: return 24;
    case NodeType::Model: return 0;
    case NodeType::Quad: f = &QuadTraits::kFields; break;
    case NodeType::Particle: f = &ParticleTraits::kFields; break;
    case NodeType::Stripe: f = &StripeTraits::kFields; break;
    default: return 0;
    }
    const std::uint32_t normalFrame = ParamInt(b, f->shadingMode) == 5 ? 36 : 0;
    return 16 + 24 * TextureLayers(b, *f) + normalFrame;
}

// Key-table mode: the keys' counts summed, times the passes (1 without end). Interval mode: the
// emissions of a cycle that can be alive at once, over overlapping cycles. Sums and products of
// file values are taken unsigned or in 64 bits; the result keeps its low 16 bits.
std::uint32_t GeneratorCapacity(const unsigned char* b, const EmitterFields& f)
{
    std::uint64_t capacity;
    if (!IsIntervalMode(b, f)) {
        const Curve<1> keys = Curve<1>::At(b + f.emitKeyCount);
        if (keys.KeyCount() == 0) return 0;
        if (b[f.endlessKeyRepeat] != 0) return 1;
        std::uint64_t sum = 0;
        for (std::uint32_t i = 0; i < keys.KeyCount(); ++i) sum += std::uint64_t(std::int64_t(SaturatingInt(keys.Key(i).value[0])));
        capacity = std::uint64_t(std::int64_t(ParamInt(b, f.keyRepeatCount))) * sum;
        return std::uint32_t(capacity & 0xFFFFu);
    }
    const std::int64_t lifeMax = std::int64_t(ParamInt(b, f.lifeTime)) + ParamInt(b, f.lifeTimeRange);
    const std::int64_t period = std::int64_t(ParamInt(b, f.cycleLength)) + ParamInt(b, f.cyclePause);
    const std::uint32_t emissions = CeilingAtLeastOne(float(ParamInt(b, f.cycleLength)) / LoadField<float>(b, f.emitInterval));
    const std::uint32_t perCycle = (std::uint32_t(LoadField<std::uint16_t>(b, f.emitCount)) * emissions) & 0xFFFFu;
    if (lifeMax <= period) {
        capacity = CeilingAtLeastOne(float(std::uint64_t(perCycle) * std::uint64_t(lifeMax)) / float(period));
    } else {
        const std::uint32_t overlaps = std::uint32_t(SaturatingInt(std::ceil(float(lifeMax) / float(period))));
        const std::int32_t cycles = ParamInt(b, f.cycleCount);
        const bool byOverlaps = b[f.endlessCycles] != 0 || std::int64_t(std::int32_t(overlaps)) < cycles;
        capacity = std::uint64_t(perCycle) * (byOverlaps ? overlaps : std::uint32_t(cycles));
        if ((capacity & 0xFFFFu) <= 1) capacity = 1;
    }
    return std::uint32_t(capacity & 0xFFFFu);
}

// 16-bit names are hashed by whole units, as the texture table's keys are; a name is not cut
// at the zero high byte of its first character.
std::uint32_t TextureKey(const char* name, const void* image)
{
    const int encoding = bmb::GetNameEncoding(image);
    return encoding == 0 ? bmb::TextHash(name) : bmb::NameHash(name, encoding);
}

// --- set-up -------------------------------------------------------------------------------------

template <typename Parent, typename Traits>
std::uint32_t ParticleEmitterNode<Parent, Traits>::ProfileRequirement(const unsigned char* b, InitializeContext& ctx)
{
    const EmitterFields& f = Traits::kFields;
    const std::uint32_t p = ProfiledPrimitives(GeneratorCapacity(b, f), ctx);
    const std::uint64_t stride = VertexStride(b, Traits::kKind);
    ctx.primitiveTotal += std::int32_t(p);
    ctx.emitterCount += 1;
    if (Traits::kKind != NodeType::Model) ctx.emitterGlRecordCount += 1;
    std::uint64_t vertices = 0;
    if (Traits::kKind == NodeType::Stripe)
        vertices = stride * (24ull * p + 2 + 2ull * ctx.parentCount);
    else if (Traits::kKind != NodeType::Model)
        vertices = std::uint64_t(p) * 6 * stride;
    const std::uint64_t total = std::uint64_t(std::int64_t(ctx.vertexBytes)) + vertices;
    ctx.vertexBytes = total > 0x7FFFFFFFu ? -1 : std::int32_t(total); // the framework refuses a negative sum

    std::uint64_t bytes = ChildTableBytes(b);
    bytes += CarveSize(std::uint64_t(ctx.parentCount) * sizeof(Generator));
    bytes += CarveSize(std::uint64_t(p) * sizeof(Primitive)) + CarveSize(std::uint64_t(p) * 8);
    const int inherit = InheritStorage(b, f);
    if (inherit != 0) bytes += CarveSize(std::uint64_t(p) * inherit * sizeof(prim::Coord));
    const std::uint32_t fields = FieldStateTotal(b);
    if (fields != 0) bytes += CarveSize(std::uint64_t(p) * fields);
    if (Traits::kKind == NodeType::Stripe) bytes += StripeModuleBytes();
    if (Traits::kKind == NodeType::Model) bytes += ModelDrawRecordRequirement(b, ctx, p);
    bytes += CarveSize(3 * sizeof(ModuleList)) + CarveSize(Traits::kInit * sizeof(Module)) +
             CarveSize(Traits::kUpdate * sizeof(Module)) + CarveSize(Traits::kMakeVertex * sizeof(Module));
    return bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : std::uint32_t(bytes);
}

template <typename Parent, typename Traits>
std::uint16_t ParticleEmitterNode<Parent, Traits>::CheckLifeTime(const unsigned char* b, const InitializeContext&)
{
    const EmitterFields& f = Traits::kFields;
    std::uint32_t life;
    if (!IsIntervalMode(b, f)) {
        const Curve<1> keys = Curve<1>::At(b + f.emitKeyCount);
        if (keys.KeyCount() == 0 || b[f.endlessKeyRepeat] != 0) return 0;
        const float last = keys.Key(keys.KeyCount() - 1).time;
        life = std::uint32_t(ParamInt(b, f.keyRepeatCount)) * std::uint32_t(ParamInt(b, f.lifeTime)) + std::uint32_t(ParamInt(b, f.lifeTimeRange)) +
               std::uint32_t(SaturatingInt(float(ParamInt(b, f.lifeTime)) * last)) + std::uint32_t(ParamInt(b, f.startDelay)) +
               std::uint32_t(ParamInt(b, f.startDelayRange));
    } else {
        if (b[f.endlessCycles] != 0) return 0;
        const std::uint32_t cycle = std::uint32_t(ParamInt(b, f.cycleLength)) + std::uint32_t(ParamInt(b, f.cyclePause)) +
                                    std::uint32_t(ParamInt(b, f.cyclePauseRange));
        life = cycle * std::uint32_t(ParamInt(b, f.cycleCount)) - std::uint32_t(ParamInt(b, f.cyclePause)) - 1u +
               std::uint32_t(ParamInt(b, f.lifeTime)) + std::uint32_t(ParamInt(b, f.lifeTimeRange)) + std::uint32_t(ParamInt(b, f.startDelay)) +
               std::uint32_t(ParamInt(b, f.startDelayRange));
    }
    return std::uint16_t(life & 0xFFFFu);
}

template <typename Parent, typename Traits>
bool ParticleEmitterNode<Parent, Traits>::Initialize(const unsigned char* b, InitializeContext& ctx)
{
    const EmitterFields& f = Traits::kFields;
    new (this) ParticleEmitterNode();
    param = b;
    fieldStateSize = FieldStateTotal(b);

    // Children: only field children act (on this node's primitives); the others stay inert.
    children = static_cast<NodeTable*>(ctx.Take(sizeof(NodeTable)));
    if (children != nullptr) {
        *children = NodeTable();
        const std::uint32_t n = ChildCount(b);
        auto* entries = n != 0 ? static_cast<NodeEntry*>(ctx.Take(std::uint64_t(n) * sizeof(NodeEntry))) : nullptr;
        if (entries != nullptr) {
            children->entries = entries;
            children->count = n;
            bool fits = true;
            for (std::uint32_t i = 0; i < n; ++i) {
                NodeEntry* e = new (&entries[i]) NodeEntry();
                e->header = Child(b, i);
                const std::uint32_t size = NodeStorage(ParamInt(e->header, bmb::kNodeKind));
                e->node = fits ? ctx.Take(size) : nullptr;
                fits = e->node != nullptr;
                if (fits) {
                    std::memset(e->node, 0, size);
                    BindTraverseFunctionsRoot(e->header, *e);
                }
            }
        }
    }

    generatorCount = ctx.parentCount;
    const std::uint32_t perGenerator = std::uint32_t(SaturatingInt(ctx.countScale * float(GeneratorCapacity(b, f)))) & 0xFFFFu;
    const std::uint64_t total = std::uint64_t(generatorCount) * perGenerator;
    // 16-bit counts and ring bounds cannot hold more.
    if (generatorCount == 0 || total == 0 || total >= 65536) return false;
    capacity = std::uint16_t(total);
    generators = static_cast<Generator*>(ctx.Take(std::uint64_t(generatorCount) * sizeof(Generator)));
    if (generators == nullptr) return false;
    std::memset(static_cast<void*>(generators), 0, std::size_t(generatorCount) * sizeof(Generator));
    primitives = static_cast<Primitive*>(ctx.Take(std::uint64_t(capacity) * sizeof(Primitive)));
    drawOrder = static_cast<std::int32_t*>(ctx.Take(std::uint64_t(capacity) * 8));
    if (primitives == nullptr || drawOrder == nullptr) return false;
    std::memset(static_cast<void*>(primitives), 0, std::size_t(capacity) * sizeof(Primitive));
    const int inherit = InheritStorage(b, f);
    if (inherit != 0) {
        parentMatrices = static_cast<prim::Coord*>(ctx.Take(std::uint64_t(capacity) * inherit * sizeof(prim::Coord)));
        if (parentMatrices == nullptr) return false;
    }
    if (fieldStateSize != 0) {
        fieldStates = static_cast<unsigned char*>(ctx.Take(std::uint64_t(capacity) * fieldStateSize));
        if (fieldStates == nullptr) return false;
    }
    if (Traits::kKind == NodeType::Stripe) instance = BuildStripeAttributeModules(b, ctx);
    if (Traits::kKind == NodeType::Model) instance = BuildModelDrawRecord(b, ctx, capacity);

    auto* lists = static_cast<ModuleList*>(ctx.Take(3 * sizeof(ModuleList)));
    if (lists == nullptr) return false;
    initModules = &lists[0], updateModules = &lists[1], makeVertexModules = &lists[2];
    const std::uint32_t counts[3] = {Traits::kInit, Traits::kUpdate, Traits::kMakeVertex};
    for (int i = 0; i < 3; ++i) {
        lists[i].entries = static_cast<Module*>(ctx.Take(counts[i] * sizeof(Module)));
        if (lists[i].entries == nullptr) return false;
        lists[i].count = counts[i];
        // The selectors arrive with the property modules; a null entry is a property without work.
        std::fill(lists[i].entries, lists[i].entries + counts[i], nullptr);
    }

    random.Seed(ParamInt(b, f.seedMode) == 1 ? LoadField<std::uint32_t>(b, f.randomSeed) : NextRandomSeed());
    vertexStride = VertexStride(b, Traits::kKind);

    if (Traits::kKind != NodeType::Model) {
        if (void* at = ctx.TakeFramework(sizeof(framework::Request))) {
            auto* r = new (at) framework::Request();
            r->kind = framework::RequestKind::ShaderProgram;
            r->primitiveKind = std::int32_t(Traits::kKind) - 2;
            r->block = b;
            if (ctx.effect != nullptr) {
                // At the front: the list runs in reverse initialisation order.
                framework::Request& head = ctx.effect->gpuRequests.head;
                r->prev = &head;
                r->next = head.next;
                head.next->prev = r;
                head.next = r;
            }
            programKey = &r->programKey;
        }
    }

    const char* name1 = Name(b, f.textureName1);
    const framework::ResourceHolder* holder = ctx.holder;
    if (holder != nullptr && holder->textureTable != nullptr && HasName(name1)) {
        auto slot = [&](const char* name) -> void** {
            const framework::NameRequest* e = framework::FindName(holder->textureTable, TextureKey(name, holder->image));
            return e != nullptr ? &const_cast<framework::NameRequest*>(e)->request.resolved : nullptr;
        };
        texture1 = slot(name1);
        const char* name2 = Name(b, f.textureName2);
        if (HasName(name2)) texture2 = slot(name2);
    }

    for (std::uint32_t i = 0; i < generatorCount; ++i) {
        generators[i].firstPrimitive = std::uint16_t(i * perGenerator);
        generators[i].endPrimitive = std::uint16_t((i + 1) * perGenerator);
    }
    return true;
}

// --- run time -----------------------------------------------------------------------------------

template <typename Parent, typename Traits>
void ParticleEmitterNode<Parent, Traits>::ActivateGenerator(const Parent* parent)
{
    const EmitterFields& f = Traits::kFields;
    stopped = 0;
    if (param == nullptr || generatorCount == 0) return;
    Generator& g = generators[nextGenerator];
    g.nextPrimitive = g.firstPrimitive;
    g.usedPrimitives = 0;
    g.liveInFrame = 0;
    StartSchedule(g.schedule, param, f);
    g.parent = parent;
    const std::int32_t delay = random.Range(ParamInt(param, f.startDelay), ParamInt(param, f.startDelayRange));
    g.startDelayLeft = delay < 0 ? 0 : std::int32_t(0u - std::uint32_t(delay) * 10000u);
    if constexpr (Traits::kKind == NodeType::Stripe) {
        prim::StripeEmitterAttribute& a = g.attribute;
        const std::int32_t life = random.Range(ParamInt(param, f.lifeTime), ParamInt(param, f.lifeTimeRange));
        a.lifeTime = life == 0 ? 10000 : std::int32_t(std::uint32_t(life) * 10000u);
        a.age = a.previousAge = 0;
        a.endless = 0;
        a.loopLife = 1;
        if (const auto* set = static_cast<const StripeAttributeModules*>(instance))
            for (std::uint32_t i = 0; i < set->init.count; ++i)
                if (set->init.entries[i] != nullptr) set->init.entries[i](nullptr, param, &a, random);
    }
    nextGenerator = std::uint16_t(nextGenerator + 1 == generatorCount ? 0 : nextGenerator + 1);
    if (liveGenerators < generatorCount) ++liveGenerators;
}

template <typename Parent, typename Traits>
void ParticleEmitterNode<Parent, Traits>::CallbackActivatePrimitive(void* node, void* generator, UpdateContext& ctx,
                                                                    std::uint16_t count)
{
    if (node == nullptr || generator == nullptr) return;
    auto* self = static_cast<ParticleEmitterNode*>(node);
    auto* g = static_cast<Generator*>(generator);
    self->random.Next();
    const std::int32_t c = g->nextPrimitive, first = g->firstPrimitive, end = g->endPrimitive, n = end - first;
    const std::int32_t over = c + count - end;
    if (over <= 0) {
        self->ActivatePrimitive(std::uint16_t(c), std::uint16_t(c + count), ctx, g);
        g->nextPrimitive = std::uint16_t(c + count == end ? first : c + count);
        g->usedPrimitives = std::uint16_t(std::min(std::int32_t(g->usedPrimitives) + count, n));
    } else {
        // A burst that would wrap restarts the whole ring.
        self->ActivatePrimitive(std::uint16_t(first), std::uint16_t(end), ctx, g);
        g->nextPrimitive = std::uint16_t(first + std::min(n, over));
        g->usedPrimitives = std::uint16_t(n);
    }
}

template <typename Parent, typename Traits>
void ParticleEmitterNode<Parent, Traits>::ActivatePrimitive(std::uint16_t first, std::uint16_t end, UpdateContext& ctx, Generator* g)
{
    const EmitterFields& f = Traits::kFields;
    if (first >= end) return;
    const prim::Coord& live = g->parent->coord;
    const int inherit = InheritStorage(param, f);
    const prim::Coord* snapshot = nullptr;
    if (inherit != 0) {
        parentMatrices[first] = live;
        snapshot = &parentMatrices[first];
    }
    const std::int32_t startAge = FrameTicks(-ctx.deltaFrame);
    for (std::uint16_t i = first; i < end; ++i) {
        Primitive& p = primitives[i];
        p.loopLife = param[f.loopLife];
        p.endless = 0;
        const std::int32_t life = random.Range(ParamInt(param, f.lifeTime), ParamInt(param, f.lifeTimeRange));
        p.lifeTime = life == 0 ? 10000 : std::int32_t(std::uint32_t(life) * 10000u);
        p.previousAge = 0;
        p.age = startAge;
        // The parent's origin until a translate module places the primitive.
        p.translate = Vector4{0, 0, 0, 1};
        p.direction = Vector4{0, 0, 0, 1};
        p.displacement = Vector4{0, 0, 0, 1};
        p.parent = g->parent;
        p.activationSerial = activationSerial;
        if (inherit == 0) {
            p.parentMatrix = &live;
            p.generationMatrix = nullptr;
        } else if (inherit == 1) {
            p.parentMatrix = p.generationMatrix = snapshot;
        } else {
            parentMatrices[capacity + i] = *snapshot;
            p.parentMatrix = &parentMatrices[capacity + i];
            p.generationMatrix = snapshot;
        }
        for (std::uint32_t m = 0; m < initModules->count; ++m)
            if (initModules->entries[m] != nullptr) initModules->entries[m](&ctx, param, &p, random);
        p.position = p.previousPosition = Transform(p.translate, p.parentMatrix->matrix);
        ++activationSerial;
    }
}

template <typename Parent, typename Traits>
void ParticleEmitterNode<Parent, Traits>::Update(UpdateContext& ctx)
{
    if (stopped || param == nullptr) return;
    const EmitterFields& f = Traits::kFields;
    activeCount = 0;
    const std::int32_t step = FrameTicks(ctx.deltaFrame);
    const float frame = ctx.deltaFrame;
    std::int32_t* out = drawOrder;
    // The list's work for this frame, null entries left out once instead of per primitive.
    Module modules[Traits::kUpdate];
    std::uint32_t moduleCount = 0;
    for (std::uint32_t m = 0; m < updateModules->count && m < Traits::kUpdate; ++m)
        if (updateModules->entries[m] != nullptr) modules[moduleCount++] = updateModules->entries[m];
    for (std::uint32_t gi = 0; gi < liveGenerators; ++gi) {
        Generator& g = generators[gi];
        g.liveInFrame = 0;
        const prim::Root* parent = g.parent;
        if (parent->lifeTime != 0 && std::int64_t(parent->time) + step > parent->lifeTime) continue;
        if (g.startDelayLeft < 0) {
            g.startDelayLeft = std::int32_t(std::int64_t(g.startDelayLeft) + step > 0 ? 0 : g.startDelayLeft + step);
            if (g.startDelayLeft < 0) continue;
        }
        if constexpr (Traits::kKind == NodeType::Stripe) {
            Age(g.attribute, step);
            if (const auto* set = static_cast<const StripeAttributeModules*>(instance))
                for (std::uint32_t i = 0; i < set->update.count; ++i)
                    if (set->update.entries[i] != nullptr) set->update.entries[i](&ctx, param, &g.attribute, random);
        }
        RunSchedule(g.schedule, ctx, param, f, random, this, &g, &CallbackActivatePrimitive);
        // Oldest first: after a full turn of the ring the cursor marks the oldest slot.
        const bool wrapped = g.usedPrimitives == g.endPrimitive - g.firstPrimitive && g.nextPrimitive < g.endPrimitive;
        std::int32_t* const start = out;
        auto visit = [&](std::uint32_t i) {
            Primitive& p = primitives[i];
            const std::int32_t a0 = p.age;
            if (!Age(p, step)) return;
            if (moduleCount != 0) {
                // A primitive born during the frame moves only for the part after its birth.
                ctx.deltaFrame = a0 < 0 ? frame + float(a0) / 10000.0f : frame;
                for (std::uint32_t m = 0; m < moduleCount; ++m) modules[m](&ctx, param, &p, random);
                ctx.deltaFrame = frame;
            }
            *out++ = std::int32_t(i);
        };
        if (wrapped)
            for (std::uint32_t i = g.nextPrimitive; i < g.endPrimitive; ++i) visit(i);
        for (std::uint32_t i = g.firstPrimitive; i < g.nextPrimitive; ++i) visit(i);
        g.liveInFrame = std::uint16_t(out - start);
        activeCount = std::uint16_t(activeCount + g.liveInFrame);
    }
    ctx.counters[Traits::kCounter] += activeCount;

    if (activeCount > 0 && InheritStorage(param, f) == 2) {
        const std::int32_t t = ParamInt(param, f.translateInherit), r = ParamInt(param, f.rotateInherit), s = ParamInt(param, f.scaleInherit);
        for (std::uint32_t k = 0; k < activeCount; ++k) {
            Primitive& p = primitives[drawOrder[k]];
            auto* c = const_cast<prim::Coord*>(p.parentMatrix);
            const prim::Coord& live = static_cast<const prim::Root*>(p.parent)->coord;
            const prim::Coord& born = *p.generationMatrix;
            c->scale = s == 1 ? live.scale : s == 2 ? born.scale : Vector4{ctx.globalScale, ctx.globalScale, ctx.globalScale, 1};
            if (r == 2)
                c->matrix = born.matrix;
            else if (r == 1)
                c->matrix = live.matrix;
            else
                SetIdentity(c->matrix);
            const Matrix44& from = t == 1 ? born.matrix : live.matrix;
            c->matrix.m[12] = from.m[12], c->matrix.m[13] = from.m[13], c->matrix.m[14] = from.m[14];
            c->matrix.m[15] = 1;
        }
    }
    stopped = Finished() ? 1 : 0;
}

template <typename Parent, typename Traits>
void ParticleEmitterNode<Parent, Traits>::PostUpdate(UpdateContext&)
{
    if (stopped || param == nullptr) return;
    // Field children act here once the field nodes exist (their state sizes are 0 until then).
    constexpr bool kDirection = Traits::kKind == NodeType::Quad || Traits::kKind == NodeType::Model;
    for (std::uint32_t k = 0; k < activeCount; ++k) {
        Primitive& p = primitives[drawOrder[k]];
        const Vector4 o = p.previousPosition;
        p.previousPosition = p.position;
        const Vector4 q = WorldPoint(p.translate, *p.parentMatrix);
        p.position = Vector4{q.x + p.displacement.x, q.y + p.displacement.y, q.z + p.displacement.z, q.w};
        if (kDirection) {
            const float d[3] = {p.position.x - o.x, p.position.y - o.y, p.position.z - o.z};
            if (std::fabs(d[0]) >= 0.000001f || std::fabs(d[1]) >= 0.000001f || std::fabs(d[2]) >= 0.000001f) {
                const float len2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
                const float inv = len2 > 0 ? 1.0f / std::sqrt(len2) : 1.0f;
                p.direction = Vector4{d[0] * inv, d[1] * inv, d[2] * inv, o.w};
            }
        }
    }
}

template <typename Parent, typename Traits>
bool ParticleEmitterNode<Parent, Traits>::Finished() const
{
    if (param == nullptr) return true;
    if (liveGenerators == 0) return false;
    for (std::uint32_t i = 0; i < liveGenerators; ++i)
        if (IsGenerating(generators[i].schedule, param, Traits::kFields)) return false;
    return activeCount == 0;
}

template <typename Parent, typename Traits>
bool ParticleEmitterNode<Parent, Traits>::IsExpired() const
{
    if (param == nullptr) return true;
    if (liveGenerators == 0) return false;
    if (stopped) return true;
    return Finished();
}

template <typename Parent, typename Traits>
void ParticleEmitterNode<Parent, Traits>::ActivateGeneration()
{
    if (param == nullptr) return;
    for (std::uint32_t i = 0; i < liveGenerators; ++i) generators[i].schedule.halted = 0;
    stopped = 0;
    stopped = Finished() ? 1 : 0;
}

template <typename Parent, typename Traits>
void ParticleEmitterNode<Parent, Traits>::Reset()
{
    liveGenerators = nextGenerator = activeCount = 0;
    activationSerial = 0;
    if (param == nullptr) return;
    const EmitterFields& f = Traits::kFields;
    random.Seed(ParamInt(param, f.seedMode) == 1 ? LoadField<std::uint32_t>(param, f.randomSeed) : NextRandomSeed());
}

// --- draw side ----------------------------------------------------------------------------------

// The primitive kinds' manipulators write the vertices and packets; they arrive with the
// primitive kinds. Until then a live, visible node reaches this point and writes nothing.
template <typename Parent, typename Traits>
struct PrimitiveManipulator {
    static void MakeVertex(DrawContext&, ParticleEmitterNode<Parent, Traits>&) {}
};

template <typename Parent, typename Traits>
void ParticleEmitterNode<Parent, Traits>::MakeVertex(DrawContext& ctx)
{
    if (stopped || param == nullptr || ctx.packetCursor == nullptr || param[Traits::kFields.visible] == 0) return;
    PrimitiveManipulator<Parent, Traits>::MakeVertex(ctx, *this);
}

template <typename Parent, typename Traits>
std::uint32_t ParticleEmitterNode<Parent, Traits>::AccumulateVertexBufferSize() const
{
    if (param == nullptr) return 0;
    if constexpr (Traits::kKind == NodeType::Stripe) {
        std::uint32_t trails = 0;
        for (std::uint32_t i = 0; i < liveGenerators; ++i) trails += generators[i].liveInFrame != 0 ? 1 : 0;
        return (24u * activeCount + 2 + 2 * trails) * vertexStride;
    }
    return std::uint32_t(activeCount) * 6 * vertexStride;
}

template <typename Parent, typename Traits>
std::uint32_t ParticleEmitterNode<Parent, Traits>::AccumulateMaxVertexBufferSize() const
{
    if (param == nullptr) return 0;
    if constexpr (Traits::kKind == NodeType::Stripe) return (24u * capacity + 2 + 2u * generatorCount) * vertexStride;
    return std::uint32_t(capacity) * 6 * vertexStride;
}

template class ParticleEmitterNode<prim::Root, QuadTraits>;
template class ParticleEmitterNode<prim::Root, ParticleTraits>;
template class ParticleEmitterNode<prim::Root, SimpleParticleTraits>;
template class ParticleEmitterNode<prim::Root, ModelTraits>;
template class ParticleEmitterNode<prim::Root, StripeTraits>;

// --- the root's binding -------------------------------------------------------------------------

namespace {

template <typename Node>
struct RootPhases {
    static Node& N(void* n) { return *static_cast<Node*>(n); }
    static void Update(void* n, const unsigned char*, UpdateContext& c) { N(n).Update(c); }
    static void PostUpdate(void* n, const unsigned char*, UpdateContext& c) { N(n).PostUpdate(c); }
    static void MakeVertex(void* n, const unsigned char*, DrawContext& c) { N(n).MakeVertex(c); }
    static void Reset(void* n, const unsigned char*, std::int32_t) { N(n).Reset(); }
    static bool IsExpired(void* n, const unsigned char*, std::int32_t) { return N(n).IsExpired(); }
    static void ActivateGeneration(void* n, const unsigned char*, std::int32_t) { N(n).ActivateGeneration(); }
    static std::uint32_t Size(void* n, const unsigned char*, std::int32_t) { return N(n).AccumulateVertexBufferSize(); }
    static std::uint32_t MaxSize(void* n, const unsigned char*, std::int32_t) { return N(n).AccumulateMaxVertexBufferSize(); }
    static void Bind(NodeEntry& e)
    {
        e.update = Update, e.postUpdate = PostUpdate, e.makeVertex = MakeVertex, e.reset = Reset;
        e.isExpired = IsExpired, e.activateGeneration = ActivateGeneration;
        e.accumulateVertexBufferSize = Size, e.accumulateMaxVertexBufferSize = MaxSize;
    }
};

// Calls f with a null pointer of the kind's node type.
template <typename F>
auto WithRootNode(NodeType kind, F&& f)
{
    switch (kind) {
    case NodeType::Quad: return f(static_cast<ParticleEmitterNode<prim::Root, QuadTraits>*>(nullptr));
    case NodeType::Particle: return f(static_cast<ParticleEmitterNode<prim::Root, ParticleTraits>*>(nullptr));
    case NodeType::SimpleParticle: return f(static_cast<ParticleEmitterNode<prim::Root, SimpleParticleTraits>*>(nullptr));
    case NodeType::Model: return f(static_cast<ParticleEmitterNode<prim::Root, ModelTraits>*>(nullptr));
    default: return f(static_cast<ParticleEmitterNode<prim::Root, StripeTraits>*>(nullptr));
    }
}

} // namespace

bool IsParticleEmitterKind(std::int32_t kind)
{
    return kind == 2 || kind == 3 || kind == 4 || kind == 6 || kind == 7;
}

void BindParticleEmitterRoot(NodeType kind, NodeEntry& e)
{
    WithRootNode(kind, [&](auto* n) { RootPhases<std::remove_pointer_t<decltype(n)>>::Bind(e); });
}

std::uint32_t ParticleEmitterStorage(NodeType kind)
{
    return WithRootNode(kind, [](auto* n) { return std::uint32_t(sizeof(*n)); });
}

std::uint32_t ProfileParticleEmitterRoot(NodeType kind, const unsigned char* block, InitializeContext& ctx)
{
    return WithRootNode(kind, [&](auto* n) { return std::remove_pointer_t<decltype(n)>::ProfileRequirement(block, ctx); });
}

bool InitializeParticleEmitterRoot(NodeType kind, void* node, const unsigned char* block, InitializeContext& ctx)
{
    return WithRootNode(kind, [&](auto* n) { return static_cast<decltype(n)>(node)->Initialize(block, ctx); });
}

void ActivateParticleEmitterRoot(NodeType kind, void* node, const prim::Root* root)
{
    WithRootNode(kind, [&](auto* n) { static_cast<decltype(n)>(node)->ActivateGenerator(root); });
}

} // namespace node_tree
} // namespace bm
} // namespace ml
