#pragma once
// One playing effect's runtime state: the root record and the flat table of its top-level
// nodes, each entry carrying the eight phase functions bound once for its kind, so that every
// phase is a loop of indirect calls. The mass-particle node (kind 5), whose particles a GPU
// program would simulate, lives entirely in its traversal functions here.

#include "Classes/effect/bm/math/Matrix44.h"
#include "Classes/effect/bm/node_tree/Context.h"

#include <cstdint>

namespace ml {
namespace bm {

enum class NodeType : std::int32_t {
    Null = 0,
    Quad = 2,
    Particle = 3,
    SimpleParticle = 4,
    MassParticle = 5,
    Model = 6,
    Stripe = 7,
    FieldFirst = 9,
    FieldLast = 15,
    Reference = 17,
};

// The effect's node list: the top-level records of a relocated image, in file order.
struct NodeList {
    std::uint32_t count = 0;
    const unsigned char* const* nodes = nullptr;
};
NodeList GetTopLevelNodes(const void* image);

namespace prim {

struct Coord {
    Matrix44 matrix;
    Vector4 scale;
};

struct Root;

} // namespace prim

namespace node_tree {

using UpdatePhase = void (*)(void* node, const unsigned char* header, UpdateContext& ctx);
using MakeVertexPhase = void (*)(void* node, const unsigned char* header, DrawContext& ctx);
using PlainPhase = void (*)(void* node, const unsigned char* header, std::int32_t unused);
using IsExpiredPhase = bool (*)(void* node, const unsigned char* header, std::int32_t unused);
using SizePhase = std::uint32_t (*)(void* node, const unsigned char* header, std::int32_t unused);

struct NodeEntry {
    const unsigned char* header = nullptr;
    void* node = nullptr;
    UpdatePhase update = nullptr;
    UpdatePhase postUpdate = nullptr;
    MakeVertexPhase makeVertex = nullptr;
    PlainPhase reset = nullptr;
    IsExpiredPhase isExpired = nullptr;
    PlainPhase activateGeneration = nullptr;
    SizePhase accumulateVertexBufferSize = nullptr;
    SizePhase accumulateMaxVertexBufferSize = nullptr;
};

struct NodeTable {
    NodeEntry* entries = nullptr;
    std::uint32_t count = 0;
};

// Storage a node of this kind takes in the block (0 for kinds with nothing to store).
std::uint32_t NodeStorage(std::int32_t kind);

// Fills the entry's phase functions for the header's kind under a root parent.
void BindTraverseFunctionsRoot(const unsigned char* header, NodeEntry& entry);

} // namespace node_tree

// The mass-particle node: carries its parent's transform, its timing and one draw packet.
struct MassParticleNode {
    const unsigned char* resource = nullptr;
    const prim::Coord* parent = nullptr;
    const float* parentColor = nullptr;
    Matrix44 matrix;
    float color[4] = {1, 1, 1, 1};
    float scale = 0;
    void* program = nullptr;
    MassParticleRequest* request = nullptr;
    float drawnElapsed = 0;
    std::uint8_t drawnUpdated = 0;
    std::uint8_t drawnRestart = 0;
    float elapsed = 0;
    float remaining = 0;
    std::uint8_t updated = 0;
    std::uint8_t restart = 0;

    static void Initialize(MassParticleNode* node, const unsigned char* block, InitializeContext& ctx);
    // Life in frames, as the null and reference nodes' life check reads it.
    static std::int32_t LifeForCheck(const unsigned char* block);
};

// Fields of the mass-particle block this runtime reads.
enum MassParticleField : std::size_t {
    kMassModelName1 = 256,
    kMassModelName2 = 288,
    kMassVisible = 296,
    kMassLoop = 297,
    kMassOrder = 352,
    kMassSlotKind1 = 476,
    kMassSlotKind2 = 552,
};
constexpr std::size_t kMassFrameFields[5] = {312, 316, 320, 324, 336};

namespace prim {

struct Root {
    Coord coord;
    float color[4] = {1, 1, 1, 1};
    gxd::DrawPacket* packetBuffer = nullptr;
    std::uint32_t packetCapacity = 0;
    const unsigned char* resource = nullptr; // the effect file header
    std::int32_t lifeTime = 0;
    std::int32_t time = 0;
    float countScale = 1.0f;
    std::uint8_t stopGeneration = 0;
    node_tree::NodeTable* nodeTable = nullptr;

    Root()
    {
        SetIdentity(coord.matrix);
        coord.scale = Vector4{0, 0, 0, 1};
    }

    // Bytes of the node table, node storage and draw packets; `image` is the relocated file.
    static std::uint32_t ProfileRequirement(const void* image, const NodeList& nodes, InitializeContext& ctx);
    static bool Initialize(Root* root, const void* image, const NodeList& nodes, InitializeContext& ctx);
    static bool IsExpired(const Root* root);
    static void Update(Root* root, UpdateContext& ctx);
    // Emits and orders the packets; answers how many were written.
    static std::uint32_t MakeVertex(Root* root, DrawContext& ctx);
    static void Reset(Root* root, const InitializeContext& ctx);
    static void ActivateGeneration(Root* root);
    static void Finalize(Root* root);

private:
    static void Prerun(Root* root, framework::AnimationEntity* effect, std::int32_t frames);
    static void Activate(Root* root);
};

} // namespace prim

} // namespace bm
} // namespace ml
