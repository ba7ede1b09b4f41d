#pragma once
// Where each node kind of an effect file keeps its stored references: what relocation turns
// into pointers and what the check proves to lie inside the file before that.
//
// Every reference is a signed 64-bit offset from the start of one of two areas, -1 for none:
// the string area (names and other strings) or the data area (curves, tables, child tables).
// (Other write-ups of this format call these the "data area (A)" and "table area (B)", and the
// header's reference list the "property list"; the model and third name tables appear there as
// the "second-texture" and "fourth" lists.)
//
// Format supplement. Some fields of the parameter blocks have no placement of their own in the
// format's description; this project lays them out in bytes that are otherwise unused, and takes
// the reference slots that the relocation lists imply, so that relocation covers them:
//   quad            string slots 1376-1400 and 1416: names of the coordinate, colour and shape
//                   sources; curve 1680: alpha curve (scalar); curves 1744-1824: the six
//                   coordinate curves (translate value, translate speed, rotate value, rotate
//                   speed, scale value, scale speed); 1840 colour curve; 1856-1888 corner and
//                   shape curves (three-component); modes and constants in 2308 + n x 4 beyond
//                   the block's required bytes are not read;
//   particle        curve 1416 alpha curve (scalar); 1480-1576 coordinate and colour curves;
//   simple particle curve 464 colour, 480 alpha (scalar), 496 scale, 528 translate value,
//                   544 translate speed, 560 shape (three-component);
//   null            curve 592 alpha (scalar), 624-720 coordinate and colour curves.
// A curve is scalar or three-component by the slot's kind below; the check sizes its key array
// by that width.

#include <cstddef>
#include <cstdint>

namespace ml {
namespace bm {
namespace fileformat {
namespace bmb {

enum class DataRefKind : std::uint8_t {
    Curve1,  // curve record at ref - 8: u32 key count, keys of 20 bytes
    Curve3,  // the same with keys of 52 bytes
    Pattern, // pattern header at ref - 8: int16 count at +2, entries of 20 bytes
};

struct DataRef {
    std::uint16_t offset; // of the 64-bit reference within the record
    DataRefKind kind;
};

struct NodeLayout {
    std::int32_t kind;             // the kind code; -1 for the generic layout (null, root, unknown kinds)
    std::uint32_t minimumSize;     // bytes a record of this kind must declare
    const std::uint16_t* strings;  // string-area references
    std::size_t stringCount;
    const DataRef* data;           // data-area references other than the child table at 24
    std::size_t dataCount;
    std::int32_t propertyList;     // offset of the record's reference list (count, then the array
                                   // reference 8 bytes further), -1 for none
    const std::uint16_t* frames;   // signed 32-bit frame counts the check bounds
    std::size_t frameCount;
};

// The layout of a kind code: kinds 2-7, 9-15 and 17 have their own, every other code
// (0 null, 1, 8, 16, anything else, and the root record) the generic one.
const NodeLayout& LayoutOfKind(std::int32_t kind);

// All layouts, generic first (for tests that compare them with the builders' tables).
const NodeLayout* AllLayouts(std::size_t* count);

} // namespace bmb
} // namespace fileformat
} // namespace bm
} // namespace ml
