#pragma once
// The node class of the five kinds that emit primitives: quads, particles, simple particles,
// models and stripes. One node owns a pool of primitives carved from the instance's block, one
// generator per primitive of its parent (each with a ring of slots of its own), and its module
// lists, chosen once at initialisation. Profiling reserves exactly what Initialize carves.
//
// Other write-ups name some fields differently: persistent (endless), serial
// (activationSerial), world_position (position), field_offset (displacement) and
// emission_matrix (generationMatrix).

#include "Classes/effect/bm/math/Matrix44.h"
#include "Classes/effect/bm/math/Random.h"
#include "Classes/effect/bm/node_tree/Context.h"
#include "Classes/effect/bm/node_tree/GenerationSchedule.h"
#include "Classes/effect/bm/node_tree/Root.h"

#include <cstdint>

namespace ml {
namespace bm {

namespace framework {
struct Request;
}

namespace prim {

// What every primitive record begins with; the primitive kinds add their module data.
struct PrimitiveHead {
    const void* parent;
    const Coord* parentMatrix;
    const Coord* generationMatrix;
    std::int32_t lifeTime;
    std::int32_t age;
    std::int32_t previousAge;
    std::uint8_t endless;
    std::uint8_t loopLife;
    Vector4 translate; // relative to the parent transform, written by the coordinate modules
    Vector4 position;
    Vector4 previousPosition;
    Vector4 direction; // kept by quads and models
    Vector4 displacement;
    float depth;
    std::uint32_t activationSerial;
};

struct Quad : PrimitiveHead {};
struct Particle : PrimitiveHead {};
struct SimpleParticle : PrimitiveHead {};
struct Model : PrimitiveHead {};
struct Stripe : PrimitiveHead {};

// A stripe generator's ribbon-wide state: ages like a primitive, always looping.
struct StripeEmitterAttribute {
    std::int32_t lifeTime;
    std::int32_t age;
    std::int32_t previousAge;
    std::uint8_t endless;
    std::uint8_t loopLife;
};

} // namespace prim

namespace node_tree {

// A property module of the init and update lists: the context (null for a stripe attribute's
// start), the parameter block, the record, the node's generator.
using Module = void (*)(UpdateContext* ctx, const unsigned char* block, void* record, ml::random& rnd);

struct ModuleList {
    Module* entries;
    std::uint32_t count;
};

// The draw side of a model emitter: instance records, its mesh requests and its commands.
struct ModelDrawRecord {
    struct Instance {
        Matrix44 world;
        Matrix44 texture1;
        Matrix44 texture2;
        float color[4];
        float time;
    };
    struct Command {
        Command* prev;
        Command* next;
        std::int32_t kind;
        unsigned char payload[60];
    };
    struct CommandArray {
        Command* first;
        std::uint32_t count;
    };
    Instance* instances;
    std::uint32_t* indexList;
    framework::Request* requests;
    Command* commandList;
    CommandArray* commands;
    const unsigned char* model;
    std::uint32_t requestCount;
};

// The stripe's texture modules, kept apart from its point lists.
struct StripeAttributeModules {
    ModuleList init;   // 12 entries
    ModuleList update; // 12 entries
    ModuleList vertex; // 4 entries
};

struct EmitterGenerator {
    GenerationState schedule;
    const prim::Root* parent;
    std::int32_t startDelayLeft;
    std::uint16_t firstPrimitive;
    std::uint16_t endPrimitive;
    std::uint16_t nextPrimitive;
    std::uint16_t usedPrimitives;
    std::uint16_t liveInFrame;
};
struct StripeGenerator : EmitterGenerator {
    prim::StripeEmitterAttribute attribute;
};

// What one emitter kind brings: its primitive and generator records, its kind code, the lengths
// of its init, update and make-vertex lists and the live counter it adds to.
template <typename P, typename G, NodeType K, std::uint32_t I, std::uint32_t U, std::uint32_t M, UpdateCounter C>
struct EmitterTraits {
    using Primitive = P;
    using Generator = G;
    static constexpr NodeType kKind = K;
    static constexpr std::uint32_t kInit = I, kUpdate = U, kMakeVertex = M;
    static constexpr UpdateCounter kCounter = C;
};

struct QuadTraits : EmitterTraits<prim::Quad, EmitterGenerator, NodeType::Quad, 19, 18, 9, kCountQuad> {
    static const EmitterFields kFields;
};
struct ParticleTraits : EmitterTraits<prim::Particle, EmitterGenerator, NodeType::Particle, 18, 17, 9, kCountParticle> {
    static const EmitterFields kFields;
};
struct SimpleParticleTraits
    : EmitterTraits<prim::SimpleParticle, EmitterGenerator, NodeType::SimpleParticle, 5, 4, 4, kCountSimpleParticle> {
    static const EmitterFields kFields;
};
struct ModelTraits : EmitterTraits<prim::Model, EmitterGenerator, NodeType::Model, 16, 15, 5, kCountModel> {
    static const EmitterFields kFields;
};
struct StripeTraits : EmitterTraits<prim::Stripe, StripeGenerator, NodeType::Stripe, 6, 5, 4, kCountStripe> {
    static const EmitterFields kFields;
};

// Texture layers and bytes per vertex of a parameter block of the kind (0 for models).
std::uint32_t TextureLayers(const unsigned char* block, const EmitterFields& f);
std::uint32_t VertexStride(const unsigned char* block, NodeType kind);
// Primitives one generator of the block holds (16 bits; see the rule in the .cpp).
std::uint32_t GeneratorCapacity(const unsigned char* block, const EmitterFields& f);
// The key a texture name is looked up by: "@" skipped by one character of the name encoding.
std::uint32_t TextureKey(const char* name, const void* image);

template <typename Parent, typename Traits>
class ParticleEmitterNode {
public:
    using Primitive = typename Traits::Primitive;
    using Generator = typename Traits::Generator;

    static std::uint32_t ProfileRequirement(const unsigned char* block, InitializeContext& ctx);
    // The node's life in frames, 0 for without end (read by a null parent).
    static std::uint16_t CheckLifeTime(const unsigned char* block, const InitializeContext& ctx);
    bool Initialize(const unsigned char* block, InitializeContext& ctx);
    void Finalize() {}

    void ActivateGenerator(const Parent* parent);
    static void CallbackActivatePrimitive(void* node, void* generator, UpdateContext& ctx, std::uint16_t count);
    void ActivatePrimitive(std::uint16_t first, std::uint16_t end, UpdateContext& ctx, Generator* g);
    void Update(UpdateContext& ctx);
    void PostUpdate(UpdateContext& ctx);
    bool IsExpired() const;
    void ActivateGeneration();
    void Reset();
    void MakeVertex(DrawContext& ctx);
    std::uint32_t AccumulateVertexBufferSize() const;
    std::uint32_t AccumulateMaxVertexBufferSize() const;

    ModuleList* initModules;
    ModuleList* updateModules;
    ModuleList* makeVertexModules;
    const unsigned char* param;
    NodeTable* children;
    prim::Coord* parentMatrices;
    ml::random random;
    std::uint32_t vertexStride;
    std::uint32_t* programKey;
    void** texture1;
    void** texture2;
    void* instance;
    Generator* generators;
    Primitive* primitives;
    std::int32_t* drawOrder;
    std::uint16_t generatorCount;
    std::uint16_t liveGenerators;
    std::uint16_t nextGenerator;
    std::uint16_t capacity;
    std::uint16_t activeCount;
    std::uint32_t activationSerial;
    unsigned char* fieldStates;
    std::uint32_t fieldStateSize;
    std::uint8_t stopped;

private:
    bool Finished() const;
};

// The phase functions of an emitter entry under a root parent, for the root's binding.
void BindParticleEmitterRoot(NodeType kind, NodeEntry& e);
std::uint32_t ParticleEmitterStorage(NodeType kind);
std::uint32_t ProfileParticleEmitterRoot(NodeType kind, const unsigned char* block, InitializeContext& ctx);
bool InitializeParticleEmitterRoot(NodeType kind, void* node, const unsigned char* block, InitializeContext& ctx);
void ActivateParticleEmitterRoot(NodeType kind, void* node, const prim::Root* root);
bool IsParticleEmitterKind(std::int32_t kind);

} // namespace node_tree
} // namespace bm
} // namespace ml
