#include "Classes/effect/bm/fileformat/EffectFile.h"

#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/fileformat/EffectFileLayout.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace ml {
namespace bm {
namespace fileformat {
namespace bmb {

namespace {

const unsigned char* Bytes(const void* p) { return static_cast<const unsigned char*>(p); }

bool HeaderValid(const void* image)
{
    return image != nullptr && LoadField<std::uint32_t>(image, kHeaderMagic) == kMagic &&
           LoadField<std::int32_t>(image, kHeaderVersion) == kVersion;
}

// The mark of a relocation: the low 48 bits of the buffer's own address, scrambled, in the six
// header bytes the format leaves unread. A file cannot know where it will be loaded.
std::uint64_t StampOf(const void* image)
{
    return (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(image)) ^ 0x5A3C96E1F00DULL) & 0xFFFFFFFFFFFFULL;
}

std::uint64_t StoredStamp(const void* image)
{
    std::uint64_t stamp = 0;
    std::memcpy(&stamp, Bytes(image) + kHeaderStamp, 6);
    return stamp;
}

struct Area {
    std::uint64_t begin = 0;
    std::uint64_t size = 0;
};

struct Interval {
    std::uint64_t begin, end;
    const char* what;
};

// The whole check, as one pass over the image without writes.
class Checker {
public:
    Checker(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Run();

private:
    bool Refuse(const char* reason, std::uint64_t at)
    {
        LogLine("effect file refused: %s (at byte %llu)", reason, static_cast<unsigned long long>(at));
        return false;
    }

    // A reference of `extent` bytes in `area` (-1 allowed when `nullable`); false when it falls out.
    bool Reference(std::int64_t offset, const Area& area, std::uint64_t extent, bool nullable, std::uint64_t at,
                   const char* what);
    // A zero-terminated name in the string area (-1 allowed when `nullable`).
    bool Name(std::int64_t offset, bool nullable, bool fileName, std::uint64_t at);
    bool ReferenceList(std::uint64_t head, std::uint64_t at);
    bool Written(std::uint64_t begin, std::uint64_t length, const char* what);
    // The subtree at `pos`, inside [pos, limit); its length, or 0 when refused.
    std::uint64_t Node(std::uint64_t pos, std::uint64_t limit, int depth);

    const unsigned char* m_data;
    std::size_t m_size;
    Area m_strings, m_tables;
    bool m_wide = false;
    // Spans of the data area that relocation rewrites or that stay offsets after it; they must
    // not share a byte, or a field would be relocated twice or read as the wrong thing.
    std::vector<Interval> m_written;
};

bool Checker::Reference(std::int64_t offset, const Area& area, std::uint64_t extent, bool nullable, std::uint64_t at,
                        const char* what)
{
    if (offset == -1) return nullable || Refuse(what, at);
    if (offset < 0) return Refuse(what, at);
    const std::uint64_t begin = static_cast<std::uint64_t>(offset);
    if (begin >= area.size || extent > area.size - begin) return Refuse(what, at);
    return true;
}

bool Checker::Name(std::int64_t offset, bool nullable, bool fileName, std::uint64_t at)
{
    if (offset == -1 && nullable) return true;
    if (!Reference(offset, m_strings, 1, false, at, "name outside the string area")) return false;
    const unsigned char* begin = m_data + m_strings.begin + offset;
    const unsigned char* end = m_data + m_strings.begin + m_strings.size;
    const std::size_t unit = m_wide ? 2 : 1;
    const unsigned char* p = begin;
    for (;; p += unit) {
        if (end - p < static_cast<std::ptrdiff_t>(unit)) return Refuse("name runs past the string area", at);
        if (p[0] == 0 && (unit == 1 || p[1] == 0)) break;
    }
    if (!fileName) return true;
    for (const unsigned char* q = begin; q < p; ++q) {
        if (*q == 0) return Refuse("file name with an inner zero byte", at);
        if (*q == '/' || *q == '\\') return Refuse("file name with a path separator", at);
        if (*q == '.' && q + 1 < p && q[1] == '.') return Refuse("file name with \"..\"", at);
    }
    return true;
}

bool Checker::Written(std::uint64_t begin, std::uint64_t length, const char* what)
{
    if (length > 0) m_written.push_back({begin, begin + length, what});
    return true;
}

bool Checker::ReferenceList(std::uint64_t head, std::uint64_t at)
{
    const std::uint32_t count = LoadField<std::uint32_t>(m_data, head);
    if (count > kMaxCount) return Refuse("reference list too long", at);
    const std::int64_t array = LoadField<std::int64_t>(m_data, head + 8);
    if (!Reference(array, m_tables, std::uint64_t(count) * 24, count == 0, at + 8, "reference list outside the data area"))
        return false;
    if (array == -1) return true;
    const std::uint64_t first = m_tables.begin + std::uint64_t(array);
    Written(std::uint64_t(array), std::uint64_t(count) * 24, "reference list");
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t entry = first + std::uint64_t(i) * 24;
        if (!Name(LoadField<std::int64_t>(m_data, entry), true, false, entry)) return false;
        const std::int32_t tag = LoadField<std::int32_t>(m_data, entry + 8);
        const std::int64_t value = LoadField<std::int64_t>(m_data, entry + 16);
        if (tag == 2 && !Name(value, true, false, entry + 16)) return false;
        if ((tag == 3 || tag == 4) && !Reference(value, m_tables, 1, true, entry + 16, "list value outside the data area"))
            return false;
    }
    return true;
}

std::uint64_t Checker::Node(std::uint64_t pos, std::uint64_t limit, int depth)
{
    if (depth > kMaxDepth) return Refuse("node tree deeper than 32", pos), 0;
    if (pos > limit || limit - pos < 8) return Refuse("node record past the records", pos), 0;
    const std::int32_t kind = LoadField<std::int32_t>(m_data, pos + kNodeKind);
    const std::int32_t declared = LoadField<std::int32_t>(m_data, pos + kNodeSize);
    const NodeLayout& layout = LayoutOfKind(kind);
    if (declared < 0 || std::uint32_t(declared) < layout.minimumSize) return Refuse("node record too short for its kind", pos), 0;
    const std::uint64_t size = std::uint64_t(declared);
    if (size > limit - pos) return Refuse("node record past the records", pos), 0;

    const std::uint32_t stored = LoadField<std::uint32_t>(m_data, pos + kNodeStoredChildren);
    const std::uint32_t iterated = LoadField<std::uint32_t>(m_data, pos + kNodeIteratedChildren);
    if (stored > kMaxCount) return Refuse("too many children", pos), 0;
    if (iterated > stored) return Refuse("more children iterated than stored", pos), 0;
    const std::int64_t table = LoadField<std::int64_t>(m_data, pos + kNodeChildTable);
    if (!Reference(table, m_tables, std::uint64_t(stored) * 8, stored == 0, pos + kNodeChildTable,
                   "child table outside the data area"))
        return 0;
    if (table != -1) Written(std::uint64_t(table), std::uint64_t(stored) * 8, "child table");

    for (std::size_t i = 0; i < layout.stringCount; ++i)
        if (!Name(LoadField<std::int64_t>(m_data, pos + layout.strings[i]), true, false, pos + layout.strings[i])) return 0;
    for (std::size_t i = 0; i < layout.dataCount; ++i) {
        const DataRef& ref = layout.data[i];
        const std::uint64_t at = pos + ref.offset;
        std::uint64_t count, bytes;
        if (ref.kind == DataRefKind::Pattern) {
            const std::int16_t n = LoadField<std::int16_t>(m_data, at - 6);
            if (n < 0 || std::uint32_t(n) > kMaxCount) return Refuse("pattern count out of range", at), 0;
            count = std::uint64_t(n);
            bytes = count * 20;
        } else {
            count = LoadField<std::uint32_t>(m_data, at - 8);
            if (count > kMaxCount) return Refuse("key count out of range", at), 0;
            bytes = count * (ref.kind == DataRefKind::Curve1 ? 20 : 52);
        }
        if (!Reference(LoadField<std::int64_t>(m_data, at), m_tables, bytes, count == 0, at, "keys outside the data area"))
            return 0;
    }
    if (layout.propertyList >= 0 && !ReferenceList(pos + std::uint64_t(layout.propertyList), pos + layout.propertyList))
        return 0;
    for (std::size_t i = 0; i < layout.frameCount; ++i) {
        const std::int32_t frames = LoadField<std::int32_t>(m_data, pos + layout.frames[i]);
        if (frames < -kMaxFrames || frames > kMaxFrames) return Refuse("frame count out of range", pos + layout.frames[i]), 0;
    }

    std::uint64_t length = size;
    for (std::uint32_t i = 0; i < stored; ++i) {
        const std::uint64_t child = Node(pos + length, limit, depth + 1);
        if (child == 0) return 0;
        length += child;
    }
    return length;
}

bool Checker::Run()
{
    if (m_size < kHeaderSize) return Refuse("shorter than the header", m_size);
    if (m_size > kMaxFileBytes) return Refuse("larger than 16 MiB", m_size);
    if (!HeaderValid(m_data)) return Refuse("not an effect file of version 81", 0);
    m_wide = GetNameEncoding(m_data) == 2;

    const std::uint64_t a = LoadField<std::uint32_t>(m_data, kHeaderStringArea);
    const std::uint64_t b = LoadField<std::uint32_t>(m_data, kHeaderDataArea);
    if (a < kHeaderSize || b < kHeaderSize || a > m_size || b > m_size) return Refuse("area outside the file", kHeaderStringArea);
    m_strings = {a, (a <= b ? b : m_size) - a};
    m_tables = {b, (b < a ? a : m_size) - b};
    for (std::size_t f : {kHeaderPrerunFrames, kHeaderLifeFrames}) {
        const std::int32_t frames = LoadField<std::int32_t>(m_data, f);
        if (frames < -kMaxFrames || frames > kMaxFrames) return Refuse("frame count out of range", f);
    }

    for (std::size_t t = 0; t < 4; ++t) {
        const std::uint32_t count = LoadField<std::uint32_t>(m_data, kHeaderNameCounts + 4 * t);
        if (count > kMaxNames) return Refuse("more than 64 names in a table", kHeaderNameCounts + 4 * t);
        if (count == 0) continue;
        const std::uint32_t table = LoadField<std::uint32_t>(m_data, kHeaderNameTables + 4 * t);
        if (!Reference(table, m_tables, std::uint64_t(count) * 8, false, kHeaderNameTables + 4 * t,
                       "name table outside the data area"))
            return false;
        Written(table, std::uint64_t(count) * 8, "name table");
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t at = b + table + std::uint64_t(i) * 8;
            if (!Name(LoadField<std::int64_t>(m_data, at), false, true, at)) return false;
        }
    }

    const std::uint32_t list = LoadField<std::uint32_t>(m_data, kHeaderReferenceList);
    if (!Reference(list, m_tables, 16, false, kHeaderReferenceList, "reference list outside the data area")) return false;
    Written(list, 16, "reference list head");
    if (!ReferenceList(b + list, b + list)) return false;

    if (Node(kHeaderSize, std::min(a, b), 0) == 0) return false;

    std::sort(m_written.begin(), m_written.end(), [](const Interval& x, const Interval& y) { return x.begin < y.begin; });
    for (std::size_t i = 1; i < m_written.size(); ++i)
        if (m_written[i].begin < m_written[i - 1].end)
            return Refuse("tables of the data area overlap", b + m_written[i].begin);
    return true;
}

// Turns the reference at `field` into the address it designates, or null for -1.
inline void Relocate(unsigned char* field, unsigned char* base)
{
    const std::int64_t offset = LoadField<std::int64_t>(field, 0);
    const std::uint64_t address = offset == -1 ? 0 : static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(base + offset));
    StoreField<std::uint64_t>(field, 0, address);
}

void RelocateReferenceList(unsigned char* head, unsigned char* strings, unsigned char* tables)
{
    Relocate(head + 8, tables);
    unsigned char* entries = const_cast<unsigned char*>(LoadPointer(head, 8));
    const std::uint32_t count = LoadField<std::uint32_t>(head, 0);
    for (std::uint32_t i = 0; entries != nullptr && i < count; ++i) {
        unsigned char* entry = entries + std::size_t(i) * 24;
        Relocate(entry, strings);
        const std::int32_t tag = LoadField<std::int32_t>(entry, 8);
        if (tag == 2) Relocate(entry + 16, strings);
        if (tag == 3 || tag == 4) Relocate(entry + 16, tables);
    }
}

// One record's own references, by its kind.
void RelocateNodeRecord(unsigned char* node, unsigned char* strings, unsigned char* tables)
{
    const NodeLayout& layout = LayoutOfKind(LoadField<std::int32_t>(node, kNodeKind));
    Relocate(node + kNodeChildTable, tables);
    for (std::size_t i = 0; i < layout.stringCount; ++i) Relocate(node + layout.strings[i], strings);
    for (std::size_t i = 0; i < layout.dataCount; ++i) Relocate(node + layout.data[i].offset, tables);
    if (layout.propertyList >= 0) RelocateReferenceList(node + layout.propertyList, strings, tables);
}

} // namespace

bool IsEffectFile(const void* image) { return HeaderValid(image); }

bool IsEffectFileRelocated(const void* image)
{
    return HeaderValid(image) && (Bytes(image)[kHeaderState] & 1) != 0 && StoredStamp(image) == StampOf(image);
}

const unsigned char* GetNodeList(const void* image)
{
    return IsEffectFileRelocated(image) ? Bytes(image) + kHeaderSize : nullptr;
}

int GetNameEncoding(const void* image)
{
    if (!HeaderValid(image)) return 0;
    return (Bytes(image)[kHeaderNameEncoding] & 0xC0) == 0x80 ? 2 : 1;
}

namespace {
std::uint32_t NameCount(const void* image, NameTable table)
{
    return HeaderValid(image) ? LoadField<std::uint32_t>(image, kHeaderNameCounts + 4 * std::size_t(table)) : 0;
}
} // namespace

std::uint32_t GetTextureCount(const void* image) { return NameCount(image, kTextureNames); }
std::uint32_t GetModelCount(const void* image) { return NameCount(image, kModelNames); }
std::uint32_t GetThirdNameCount(const void* image) { return NameCount(image, kThirdNames); }
std::uint32_t GetEffectCount(const void* image) { return NameCount(image, kEffectNames); }

std::int32_t HeaderPrerunFrames(const void* header)
{
    return HeaderValid(header) ? LoadField<std::int32_t>(header, kHeaderPrerunFrames) : 0;
}
std::int32_t HeaderLifeFrames(const void* header)
{
    return HeaderValid(header) ? LoadField<std::int32_t>(header, kHeaderLifeFrames) : 0;
}
std::int32_t HeaderExtraValue(const void* header)
{
    return HeaderValid(header) ? LoadField<std::int32_t>(header, kHeaderExtraValue) : 0;
}
bool HeaderSortPrimitives(const void* header) { return HeaderValid(header) && Bytes(header)[kHeaderSortPrimitives] == 1; }
bool HeaderSortByOrder(const void* header) { return HeaderValid(header) && Bytes(header)[kHeaderSortByOrder] == 1; }

const char* GetName(const void* image, NameTable table, std::int32_t index)
{
    if (!IsEffectFileRelocated(image) || index < 0 || std::uint32_t(index) >= NameCount(image, table)) return nullptr;
    const unsigned char* strings = Bytes(image) + LoadField<std::uint32_t>(image, kHeaderStringArea);
    const unsigned char* tables = Bytes(image) + LoadField<std::uint32_t>(image, kHeaderDataArea);
    const std::uint32_t offset = LoadField<std::uint32_t>(image, kHeaderNameTables + 4 * std::size_t(table));
    const std::int64_t name = LoadField<std::int64_t>(tables, offset + std::size_t(index) * 8);
    return reinterpret_cast<const char*>(strings + name);
}

const char* GetTextureName(const void* image, std::int32_t index) { return GetName(image, kTextureNames, index); }
const char* GetModelName(const void* image, std::int32_t index) { return GetName(image, kModelNames, index); }
const char* GetThirdName(const void* image, std::int32_t index) { return GetName(image, kThirdNames, index); }
const char* GetEffectName(const void* image, std::int32_t index) { return GetName(image, kEffectNames, index); }

const char* SkipSpecialPrefix(const char* name, int encoding)
{
    if (name == nullptr || name[0] != '@') return name;
    return name + (encoding == 2 ? 2 : 1);
}

std::uint32_t NameHash(const char* name, int encoding)
{
    std::uint32_t hash = 2166136261u;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(SkipSpecialPrefix(name, encoding));
    if (p == nullptr) return hash;
    const std::size_t unit = encoding == 2 ? 2 : 1;
    for (; !(p[0] == 0 && (unit == 1 || p[1] == 0)); p += unit)
        for (std::size_t i = 0; i < unit; ++i) hash = (hash ^ p[i]) * 16777619u;
    return hash;
}

std::uint32_t TextHash(const char* text)
{
    std::uint32_t hash = 2166136261u;
    if (text == nullptr) return hash;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) hash = (hash ^ *p) * 16777619u;
    return hash;
}

bool BuildNameIndex(const void* image, NameTable table, NameIndex& index)
{
    index.count = 0;
    if (!IsEffectFileRelocated(image)) return false;
    const int encoding = GetNameEncoding(image);
    const std::uint32_t count = NameCount(image, table);
    // Insertion sort: stable, so equal hashes keep file order, and at most 64 entries.
    for (std::uint32_t i = 0; i < count; ++i) {
        const NameIndex::Entry entry{NameHash(GetName(image, table, std::int32_t(i)), encoding), i};
        std::uint32_t at = index.count;
        while (at > 0 && index.entries[at - 1].hash > entry.hash) {
            index.entries[at] = index.entries[at - 1];
            --at;
        }
        index.entries[at] = entry;
        ++index.count;
    }
    return true;
}

std::int32_t FindName(const NameIndex& index, std::uint32_t hash)
{
    const NameIndex::Entry* end = index.entries + index.count;
    const NameIndex::Entry* it =
        std::lower_bound(index.entries, end, hash, [](const NameIndex::Entry& e, std::uint32_t h) { return e.hash < h; });
    return it != end && it->hash == hash ? std::int32_t(it->index) : -1;
}

bool CheckEffectFile(const void* data, std::size_t size)
{
    if (data == nullptr) return false;
    return Checker(Bytes(data), size).Run();
}

std::uint64_t RelocateChildren(unsigned char* node, unsigned char* stringArea, unsigned char* dataArea)
{
    const std::uint32_t count = LoadField<std::uint32_t>(node, kNodeStoredChildren);
    if (count == 0) return 0;
    unsigned char* table = const_cast<unsigned char*>(LoadPointer(node, kNodeChildTable));
    unsigned char* child = node + LoadField<std::int32_t>(node, kNodeSize);
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t length = RelocateNode(child, stringArea, dataArea);
        StoreField<std::uint64_t>(table, std::size_t(i) * 8, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(child)));
        child += length;
        total += length;
    }
    return total;
}

std::uint64_t RelocateNode(unsigned char* node, unsigned char* stringArea, unsigned char* dataArea)
{
    RelocateNodeRecord(node, stringArea, dataArea);
    return std::uint64_t(LoadField<std::int32_t>(node, kNodeSize)) + RelocateChildren(node, stringArea, dataArea);
}

bool RelocateEffectFile(void* data, std::size_t size)
{
    if (size >= kHeaderSize && IsEffectFileRelocated(data)) return true;
    if (!CheckEffectFile(data, size)) return false;
    unsigned char* image = static_cast<unsigned char*>(data);
    unsigned char* strings = image + LoadField<std::uint32_t>(image, kHeaderStringArea);
    unsigned char* tables = image + LoadField<std::uint32_t>(image, kHeaderDataArea);
    RelocateNode(image + kHeaderSize, strings, tables);
    RelocateReferenceList(tables + LoadField<std::uint32_t>(image, kHeaderReferenceList), strings, tables);
    image[kHeaderState] |= 1;
    const std::uint64_t stamp = StampOf(image);
    std::memcpy(image + kHeaderStamp, &stamp, 6);
    return true;
}

} // namespace bmb
} // namespace fileformat
} // namespace bm
} // namespace ml
