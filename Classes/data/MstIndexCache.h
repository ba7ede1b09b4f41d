#pragma once
// The pieces of a master table's index cache file ("<file name>.i"): little-endian numbers, the
// seekable lists' key index section and the group sections the concrete lists append after
// it. Every count is 16 bits wide; a writer that meets a count of 65,536 or more puts the
// stream into its failed state instead, so that no cache file is kept for that table (a
// wrapped count could otherwise validate against other bytes). Readers stop at the first short
// read with false and insert with "first one wins" on repeated keys.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <utility>
#include <vector>

// One indexed row: the byte position of its line in the master file and the line's length
// without its line feed.
struct IndexEntry {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

using MstIntPair = std::pair<int, int>;
using MstIntGroups = std::map<int, std::vector<int>>;
using MstIntPairGroups = std::map<int, std::vector<MstIntPair>>;
using MstPairKeyedGroups = std::map<MstIntPair, std::vector<int>>;

// The largest count a section can hold.
constexpr std::size_t kMstIndexCacheMaxCount = 0xFFFF;

void writeMstU16(std::ostream& out, std::uint16_t value);
void writeMstU32(std::ostream& out, std::uint32_t value);
bool readMstU16(std::istream& in, std::uint16_t& value);
bool readMstU32(std::istream& in, std::uint32_t& value);
// Sets the stream's failed state and answers false when `count` does not fit 16 bits;
// otherwise writes it.
bool writeMstCount(std::ostream& out, std::size_t count);

// The key index section: count, then per entry in ascending key order the key (one or two
// signed 32-bit members), offset and length.
void writeMstKeyIndex(std::ostream& out, const std::map<int, IndexEntry>& index);
void writeMstKeyIndex(std::ostream& out, const std::map<MstIntPair, IndexEntry>& index);
bool readMstKeyIndex(std::istream& in, std::map<int, IndexEntry>& index);
bool readMstKeyIndex(std::istream& in, std::map<MstIntPair, IndexEntry>& index);

// Member lists: count, then the members.
void writeIntList(std::ostream& out, const std::vector<int>& values);
bool readIntList(std::istream& in, std::vector<int>& values);
void writeIntPairList(std::ostream& out, const std::vector<MstIntPair>& values);
bool readIntPairList(std::istream& in, std::vector<MstIntPair>& values);

// Int groups: group count, then per group in key order the 32-bit key and its member list.
void writeIndexMap(const MstIntGroups& groups, std::ostream& out);
bool readIntToIntListMap(std::istream& in, MstIntGroups& groups);
// Pair groups: 32-bit key, then a list of member pairs.
void writeIntToPairListMap(const MstIntPairGroups& groups, std::ostream& out);
bool readIntToPairListMap(std::istream& in, MstIntPairGroups& groups);
// Pair-keyed groups: a key pair, then a list of 32-bit members.
void writePairToIntListMap(const MstPairKeyedGroups& groups, std::ostream& out);
bool readPairToIntListMap(std::istream& in, MstPairKeyedGroups& groups);
