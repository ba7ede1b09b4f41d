#include "Classes/effect/bm/fileformat/ShaderPack.h"

#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/ByteAccess.h"

namespace ml {
namespace bm {
namespace fileformat {
namespace shaderpack {

namespace {

constexpr std::size_t kHeadBytes = 16;
constexpr std::size_t kEntryBytes = 12;

bool Refuse(const char* reason, std::uint64_t at)
{
    LogLine("shader pack refused: %s (at byte %llu)", reason, static_cast<unsigned long long>(at));
    return false;
}

// Offset of the section's head in a checked pack.
std::size_t SectionStart(const void* pack, Section section)
{
    std::size_t at = 0;
    for (int s = 0; s < int(section); ++s)
        at += kHeadBytes + LoadField<std::uint32_t>(pack, at + 4) + LoadField<std::uint32_t>(pack, at + 8);
    return at;
}

} // namespace

bool CheckShaderPack(const void* data, std::size_t size)
{
    if (data == nullptr) return false;
    if (size > kMaxFileBytes) return Refuse("larger than 8 MiB", size);
    std::uint64_t at = 0;
    for (int s = 0; s < kSectionCount; ++s) {
        if (size < kHeadBytes || at > size - kHeadBytes) return Refuse("section head past the end", at);
        const std::uint64_t count = LoadField<std::uint32_t>(data, at);
        const std::uint64_t tableBytes = LoadField<std::uint32_t>(data, at + 4);
        const std::uint64_t dataBytes = LoadField<std::uint32_t>(data, at + 8);
        if (count * kEntryBytes > tableBytes) return Refuse("entry table shorter than its entries", at);
        const std::uint64_t table = at + kHeadBytes;
        if (tableBytes + dataBytes > size - table) return Refuse("section past the end", at);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t entry = table + i * kEntryBytes;
            const std::uint64_t offset = LoadField<std::uint32_t>(data, entry + 4);
            const std::uint64_t length = LoadField<std::uint32_t>(data, entry + 8);
            if (offset > dataBytes || length > dataBytes - offset) return Refuse("source outside its data area", entry);
        }
        at = table + tableBytes + dataBytes;
    }
    return true;
}

std::uint32_t GetShaderCount(const void* pack, Section section)
{
    if (pack == nullptr || int(section) < 0 || int(section) >= kSectionCount) return 0;
    return LoadField<std::uint32_t>(pack, SectionStart(pack, section));
}

const char* GetShaderSource(const void* pack, Section section, std::uint32_t index, std::uint32_t* length)
{
    if (length != nullptr) *length = 0;
    if (index >= GetShaderCount(pack, section)) return nullptr;
    const std::size_t head = SectionStart(pack, section);
    const std::size_t entry = head + kHeadBytes + std::size_t(index) * kEntryBytes;
    const std::size_t sources = head + kHeadBytes + LoadField<std::uint32_t>(pack, head + 4);
    if (length != nullptr) *length = LoadField<std::uint32_t>(pack, entry + 8);
    return static_cast<const char*>(pack) + sources + LoadField<std::uint32_t>(pack, entry + 4);
}

} // namespace shaderpack
} // namespace fileformat
} // namespace bm
} // namespace ml
