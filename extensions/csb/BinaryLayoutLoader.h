#pragma once

// The binary container of the layout editor's formats (".csb"): an 88-byte header, a data block
// (stored, or compressed with zlib) of object descriptions, attribute descriptions, node records
// and a string pool. Header (little endian): 64 unused bytes, then the inflated size of the data
// block, its compressed size (0: stored), 4 unused bytes, and the offsets of the attribute area,
// the node area and the string pool from the start of the data block.
//
// The loader keeps its own copy of the data block (a stored block is copied too), so the
// caller's buffer may go away after readBuffer and is never written. Files come from outside:
// readBuffer refuses a file whose header, sizes or offsets do not fit, and checks every node
// record reachable from the root once (indices inside their tables, child records inside the
// node area, texts inside the pool and terminated before its end, a bound on the records
// visited), so that the node accessors never leave the data block.

#include "extensions/csb/BinaryLayoutNode.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::extension {

class BinaryLayoutLoader {
public:
    static constexpr std::size_t kHeaderSize = 88;
    static constexpr std::size_t kObjectRecordSize = 12;
    static constexpr std::size_t kAttributeRecordSize = 8;
    static constexpr std::size_t kNodeRecordSize = 16;
    /// The largest data block accepted, inflated or stored.
    static constexpr std::size_t kMaxDataBlockSize = std::size_t{64} * 1024 * 1024;

    BinaryLayoutLoader() = default;
    BinaryLayoutLoader(const BinaryLayoutLoader&) = delete;
    BinaryLayoutLoader& operator=(const BinaryLayoutLoader&) = delete;

    /// Reads a whole file. True when the loader holds a file afterwards: a loader that already
    /// holds one keeps it and answers true at once. A damaged file is refused (false, logged)
    /// and leaves the loader empty.
    bool readBuffer(const unsigned char* bytes, std::size_t size);

    /// The root node record; null while the loader holds no file.
    BinaryLayoutNode* getRootNode();

private:
    friend class BinaryLayoutNode;

    bool checkTree() const;
    bool isText(std::uint32_t poolOffset) const;
    bool isObject(std::int16_t objectIndex) const;
    bool isAttribute(std::int16_t objectIndex, std::int16_t attributeIndex) const;

    std::uint32_t word(std::size_t offset) const;
    char* text(std::uint32_t poolOffset) { return reinterpret_cast<char*>(&m_block[m_poolOffset + poolOffset]); }
    const unsigned char* objectRecord(std::int16_t objectIndex) const;
    const unsigned char* attributeRecord(std::int16_t objectIndex, std::int16_t attributeIndex) const;
    BinaryLayoutNode* nodeAt(std::uint32_t nodeAreaOffset);

    std::vector<unsigned char> m_block;
    std::uint32_t m_attributeOffset = 0;
    std::uint32_t m_nodeOffset = 0;
    std::uint32_t m_poolOffset = 0;
    std::size_t m_poolTextLimit = 0;  // texts start below it (one past the pool's last NUL)
    bool m_loaded = false;
};

/// The container named after its file extension (".csb").
using CsbLoader = BinaryLayoutLoader;

}  // namespace engine::extension
