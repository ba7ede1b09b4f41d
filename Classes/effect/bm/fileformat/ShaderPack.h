#pragma once
// The shader pack ("bm/bmshaderpack.bin"), used in place: three sections one after another
// (vertex shaders, fragment shaders, program parts), each a 16-byte head (entry count, byte
// length of the entry table, byte length of the data area), the entry table (12 bytes an entry:
// 4 unread, the source's offset in the data area, its length) and the data area.

#include <cstddef>
#include <cstdint>

namespace ml {
namespace bm {
namespace fileformat {
namespace shaderpack {

constexpr std::size_t kMaxFileBytes = 8u << 20;
constexpr int kSectionCount = 3;
enum Section { kVertexShaders = 0, kFragmentShaders = 1, kProgramParts = 2 };

// Three heads inside the file, each table long enough for its entries, every source inside its
// section's data area. A refusal is false and one log line.
bool CheckShaderPack(const void* data, std::size_t size);

// Of a checked pack: the section's entry count, and source `index` with its stored length
// (null and 0 for an index outside the count).
std::uint32_t GetShaderCount(const void* pack, Section section);
const char* GetShaderSource(const void* pack, Section section, std::uint32_t index, std::uint32_t* length);

} // namespace shaderpack
} // namespace fileformat
} // namespace bm
} // namespace ml
