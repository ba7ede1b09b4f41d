#pragma once

// One 16-byte node record of a binary layout-editor file, read in place inside the data block
// of the BinaryLayoutLoader that handed it out (little endian):
//   0  int16  object-description index (negative: none)
//   2  int16  attribute index within that object's descriptions (negative: none)
//   4  uint8  child count; for a value node (no object, an attribute) its value type instead
//   8  uint32 value text, offset into the string pool
//  12  uint32 first child record, offset from the node area; for a value node its name,
//             offset into the string pool
// The loader checked every record reachable from the root when it read the file, so the
// accessors below stay inside the data block.

#include <cstdint>

namespace engine::extension {

class BinaryLayoutLoader;

/// Value types, numbered as the JSON library numbers its own.
enum CsbValueType : int {
    kCsbNullType = 0,
    kCsbFalseType = 1,
    kCsbTrueType = 2,
    kCsbObjectType = 3,
    kCsbArrayType = 4,
    kCsbStringType = 5,
    kCsbNumberType = 6,
};

class BinaryLayoutNode {
public:
    /// The number of child records (0 for a value node, whose count byte holds its type).
    unsigned char getChildCount() const;
    /// The first of getChildCount() consecutive child records; null without children.
    BinaryLayoutNode* getChildren(BinaryLayoutLoader* loader) const;
    /// The value text. A string whose text is "null" reads as the empty text (the loader's
    /// copy of the pool is blanked, so it stays empty on later reads).
    const char* getValue(BinaryLayoutLoader* loader) const;
    const char* getName(BinaryLayoutLoader* loader) const;
    CsbValueType getType(BinaryLayoutLoader* loader) const;

    // Read on every member a reader visits, so kept inline.
    std::int16_t objectIndex() const { return static_cast<std::int16_t>(static_cast<std::uint16_t>(m_record[0] | (m_record[1] << 8))); }
    std::int16_t attributeIndex() const { return static_cast<std::int16_t>(static_cast<std::uint16_t>(m_record[2] | (m_record[3] << 8))); }

private:
    friend class BinaryLayoutLoader;

    std::uint8_t countByte() const { return m_record[4]; }
    std::uint32_t valueOffset() const;
    std::uint32_t childOffset() const;
    bool isValueNode() const { return objectIndex() < 0 && attributeIndex() >= 0; }

    unsigned char m_record[16];
};

static_assert(sizeof(BinaryLayoutNode) == 16, "node records are 16 bytes");

/// The record named after its container's file extension (".csb").
using CsbNode = BinaryLayoutNode;

}  // namespace engine::extension
