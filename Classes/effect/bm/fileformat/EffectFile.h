#pragma once
// The effect file (".bmb", magic "IBMB", version 81): one image loaded whole, checked whole,
// then relocated once in place (every stored offset becomes a pointer) and read through the
// accessors below. The runtime never opens a file; the game's loader hands it the bytes.
//
// Layout of the image: the 96-byte header, the node records depth first from offset 96 (the root
// record, then each child's subtree in turn), then the string area and the data area, which
// run from their header offsets to the start of the other or the end of the file. Field tables
// per node kind: EffectFileLayout.h.

#include <cstddef>
#include <cstdint>

namespace ml {
namespace bm {
namespace fileformat {
namespace bmb {

constexpr std::uint32_t kMagic = 0x424D4249u; // "IBMB"
constexpr std::int32_t kVersion = 81;
constexpr std::size_t kHeaderSize = 96;
constexpr std::size_t kMaxFileBytes = 16u << 20;
constexpr std::uint32_t kMaxNames = 64;  // per name table
constexpr std::uint32_t kMaxCount = 4096; // keys, pattern entries, list entries, children
constexpr int kMaxDepth = 32;             // below the root
constexpr std::int32_t kMaxFrames = 200000;

// Header offsets (FileHeader).
enum HeaderField : std::size_t {
    kHeaderMagic = 0,
    kHeaderVersion = 4,
    kHeaderNameEncoding = 8,
    kHeaderState = 9,
    kHeaderStamp = 10,        // 6 bytes the format leaves unread; the relocation's mark (see below)
    kHeaderNameCounts = 16,   // four uint32: textures, models, third table, referenced effects
    kHeaderNameTables = 32,   // four uint32 offsets in the data area
    kHeaderReferenceList = 64,
    kHeaderPrerunFrames = 68,
    kHeaderExtraValue = 72,
    kHeaderSortPrimitives = 76,
    kHeaderSortByOrder = 77,
    kHeaderVersion15 = 78,
    kHeaderVersion16 = 79,
    kHeaderLifeFrames = 80,
    kHeaderGlobalScale = 84,
    kHeaderStringArea = 88,
    kHeaderDataArea = 92,
};

// NodeHeader, the start of every node record.
enum NodeField : std::size_t {
    kNodeKind = 0,
    kNodeSize = 4,
    kNodeStoredChildren = 8,   // child records that follow (relocation walks them)
    kNodeIteratedChildren = 16, // children the runtime iterates
    kNodeChildTable = 24,
};

enum NameTable { kTextureNames = 0, kModelNames = 1, kThirdNames = 2, kEffectNames = 3 };

// --- header accessors: null, 0 or false unless `image` holds an effect file's header ---------
bool IsEffectFile(const void* image);
// Set only by RelocateEffectFile on this very buffer: the state bit as stored in a file is
// never taken for a relocation (see RelocateEffectFile).
bool IsEffectFileRelocated(const void* image);
// The root record, once relocated.
const unsigned char* GetNodeList(const void* image);
// 2 for 16-bit names, 1 for 8-bit names, 0 for anything else.
int GetNameEncoding(const void* image);
std::uint32_t GetTextureCount(const void* image);
std::uint32_t GetModelCount(const void* image);
std::uint32_t GetThirdNameCount(const void* image);
std::uint32_t GetEffectCount(const void* image);
std::int32_t HeaderPrerunFrames(const void* header);
std::int32_t HeaderLifeFrames(const void* header);
std::int32_t HeaderExtraValue(const void* header);
bool HeaderSortPrimitives(const void* header);
bool HeaderSortByOrder(const void* header);

// --- names (of a relocated image; null for index < 0, index >= count or any other image) -----
const char* GetName(const void* image, NameTable table, std::int32_t index);
const char* GetTextureName(const void* image, std::int32_t index);
const char* GetModelName(const void* image, std::int32_t index);
const char* GetThirdName(const void* image, std::int32_t index);
const char* GetEffectName(const void* image, std::int32_t index);

// The name after the special prefix "@" (one 8-bit character or one 16-bit unit).
const char* SkipSpecialPrefix(const char* name, int encoding);
// FNV-1a over the name's bytes, prefix skipped, up to its terminator (a zero byte, or a zero
// 16-bit unit for 16-bit names): the one hash for sorting keys and stored hashes alike.
std::uint32_t NameHash(const char* name, int encoding);
// FNV-1a over every byte of a zero-terminated text, no prefix rule (uniform names, the
// mass-particle node's model names).
std::uint32_t TextHash(const char* text);

// A name table sorted by hash for lookups by lower bound; entries of equal hash keep file order,
// so the first of them is found.
struct NameIndex {
    struct Entry {
        std::uint32_t hash;
        std::uint32_t index; // in the file's table
    };
    std::uint32_t count = 0;
    Entry entries[kMaxNames];
};
// False for an image that is not relocated.
bool BuildNameIndex(const void* image, NameTable table, NameIndex& index);
// The table index of the first entry with this hash, or -1.
std::int32_t FindName(const NameIndex& index, std::uint32_t hash);

// --- check and relocation ---------------------------------------------------------------------
// Checks a copy of a file whole without writing to it: header, areas, every node record and
// reference, the name tables and the reference lists (limits above; the state bit is ignored).
// A refusal is false and one log line.
bool CheckEffectFile(const void* data, std::size_t size);

// Relocates a copy of a file once: true at once when this buffer was relocated by an earlier
// call; otherwise CheckEffectFile, then the node tree and the header's reference list, then the
// state bit and a mark tied to the buffer's own address, so a bit that came with the file is
// never taken for a relocation. False (image untouched) when the check refuses.
bool RelocateEffectFile(void* data, std::size_t size);

// The walk of a checked image: relocates the record at `node` (its kind's references) and its
// subtree, and answers the subtree's length.
std::uint64_t RelocateNode(unsigned char* node, unsigned char* stringArea, unsigned char* dataArea);
// Relocates the children of `node` (whose own references are already relocated), writes their
// addresses into its child table and answers their total length.
std::uint64_t RelocateChildren(unsigned char* node, unsigned char* stringArea, unsigned char* dataArea);

} // namespace bmb
} // namespace fileformat
} // namespace bm
} // namespace ml
