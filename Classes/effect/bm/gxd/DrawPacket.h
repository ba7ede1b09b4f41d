#pragma once
// A draw packet: what one emitter (or, with primitive sorting, one primitive) hands to the
// submission of a draw. The root sorts the packets of an instance by order, then by depth,
// before they become draw commands.

#include <cstdint>

namespace ml {
namespace bm {
struct Matrix44;
}
namespace gxd {

enum PacketKind : std::int32_t { kPacketMassParticle = 5 };

struct DrawPacket {
    std::int32_t kind = 0;
    const void* resource = nullptr; // the emitter's parameter block
    const bm::Matrix44* matrix = nullptr;
    const void* holder = nullptr;   // the ResourceHolder its resources come from
    float depth = 0;
    std::int32_t order = 0;
    std::uint32_t count = 0;
};

} // namespace gxd
} // namespace ml
