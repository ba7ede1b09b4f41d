#include "Classes/data/MstIndexCache.h"

#include <istream>
#include <ostream>
#include <string>

namespace {

std::uint32_t mstIndexCacheLoadU32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void mstIndexCacheWriteKey(std::ostream& out, int key)
{
    writeMstU32(out, static_cast<std::uint32_t>(key));
}

void mstIndexCacheWriteKey(std::ostream& out, const MstIntPair& key)
{
    writeMstU32(out, static_cast<std::uint32_t>(key.first));
    writeMstU32(out, static_cast<std::uint32_t>(key.second));
}

bool mstIndexCacheReadInt(std::istream& in, int& value)
{
    std::uint32_t raw = 0;
    if (!readMstU32(in, raw)) return false;
    value = static_cast<int>(raw);
    return true;
}

bool mstIndexCacheReadKey(std::istream& in, int& key)
{
    return mstIndexCacheReadInt(in, key);
}

bool mstIndexCacheReadKey(std::istream& in, MstIntPair& key)
{
    return mstIndexCacheReadInt(in, key.first) && mstIndexCacheReadInt(in, key.second);
}

int mstIndexCacheKeyAt(const unsigned char* p, int)
{
    return static_cast<int>(mstIndexCacheLoadU32(p));
}

MstIntPair mstIndexCacheKeyAt(const unsigned char* p, const MstIntPair&)
{
    return {static_cast<int>(mstIndexCacheLoadU32(p)), static_cast<int>(mstIndexCacheLoadU32(p + 4))};
}

template <class K>
void mstIndexCacheWriteIndex(std::ostream& out, const std::map<K, IndexEntry>& index)
{
    if (!writeMstCount(out, index.size())) return;
    for (const auto& entry : index) {
        mstIndexCacheWriteKey(out, entry.first);
        writeMstU32(out, entry.second.offset);
        writeMstU32(out, entry.second.length);
    }
}

// The entries are fixed-size, so the whole section is read at once.
template <class K>
bool mstIndexCacheReadIndex(std::istream& in, std::map<K, IndexEntry>& index)
{
    std::uint16_t count = 0;
    if (!readMstU16(in, count)) return false;
    const std::size_t keyBytes = sizeof(K) == sizeof(int) ? 4 : 8;
    const std::size_t entryBytes = keyBytes + 8;
    std::string bytes(count * entryBytes, '\0');
    if (count != 0 && !in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()))) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < count; ++i, p += entryBytes) {
        IndexEntry entry;
        entry.offset = mstIndexCacheLoadU32(p + keyBytes);
        entry.length = mstIndexCacheLoadU32(p + keyBytes + 4);
        index.emplace_hint(index.end(), mstIndexCacheKeyAt(p, K()), entry);
    }
    return true;
}

template <class V>
void mstIndexCacheWriteList(std::ostream& out, const std::vector<V>& values)
{
    if (!writeMstCount(out, values.size())) return;
    for (const V& value : values) mstIndexCacheWriteKey(out, value);
}

template <class V>
bool mstIndexCacheReadList(std::istream& in, std::vector<V>& values)
{
    values.clear();
    std::uint16_t count = 0;
    if (!readMstU16(in, count)) return false;
    values.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        V value{};
        if (!mstIndexCacheReadKey(in, value)) return false;
        values.push_back(value);
    }
    return true;
}

template <class K, class V>
void mstIndexCacheWriteGroups(const std::map<K, std::vector<V>>& groups, std::ostream& out)
{
    if (!writeMstCount(out, groups.size())) return;
    for (const auto& group : groups) {
        mstIndexCacheWriteKey(out, group.first);
        mstIndexCacheWriteList(out, group.second);
        if (!out) return;
    }
}

template <class K, class V>
bool mstIndexCacheReadGroups(std::istream& in, std::map<K, std::vector<V>>& groups)
{
    std::uint16_t count = 0;
    if (!readMstU16(in, count)) return false;
    for (std::uint16_t i = 0; i < count; ++i) {
        K key{};
        std::vector<V> members;
        if (!mstIndexCacheReadKey(in, key) || !mstIndexCacheReadList(in, members)) return false;
        groups.emplace(key, std::move(members));
    }
    return true;
}

}  // namespace

void writeMstU16(std::ostream& out, std::uint16_t value)
{
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
    out.write(bytes, 2);
}

void writeMstU32(std::ostream& out, std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
    out.write(bytes, 4);
}

bool readMstU16(std::istream& in, std::uint16_t& value)
{
    unsigned char bytes[2];
    if (!in.read(reinterpret_cast<char*>(bytes), 2)) return false;
    value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    return true;
}

bool readMstU32(std::istream& in, std::uint32_t& value)
{
    unsigned char bytes[4];
    if (!in.read(reinterpret_cast<char*>(bytes), 4)) return false;
    value = mstIndexCacheLoadU32(bytes);
    return true;
}

bool writeMstCount(std::ostream& out, std::size_t count)
{
    if (count > kMstIndexCacheMaxCount) {
        out.setstate(std::ios::failbit);
        return false;
    }
    writeMstU16(out, static_cast<std::uint16_t>(count));
    return true;
}

void writeMstKeyIndex(std::ostream& out, const std::map<int, IndexEntry>& index)
{
    mstIndexCacheWriteIndex(out, index);
}

void writeMstKeyIndex(std::ostream& out, const std::map<MstIntPair, IndexEntry>& index)
{
    mstIndexCacheWriteIndex(out, index);
}

bool readMstKeyIndex(std::istream& in, std::map<int, IndexEntry>& index)
{
    return mstIndexCacheReadIndex(in, index);
}

bool readMstKeyIndex(std::istream& in, std::map<MstIntPair, IndexEntry>& index)
{
    return mstIndexCacheReadIndex(in, index);
}

void writeIntList(std::ostream& out, const std::vector<int>& values)
{
    mstIndexCacheWriteList(out, values);
}

bool readIntList(std::istream& in, std::vector<int>& values)
{
    return mstIndexCacheReadList(in, values);
}

void writeIntPairList(std::ostream& out, const std::vector<MstIntPair>& values)
{
    mstIndexCacheWriteList(out, values);
}

bool readIntPairList(std::istream& in, std::vector<MstIntPair>& values)
{
    return mstIndexCacheReadList(in, values);
}

void writeIndexMap(const MstIntGroups& groups, std::ostream& out)
{
    mstIndexCacheWriteGroups(groups, out);
}

bool readIntToIntListMap(std::istream& in, MstIntGroups& groups)
{
    return mstIndexCacheReadGroups(in, groups);
}

void writeIntToPairListMap(const MstIntPairGroups& groups, std::ostream& out)
{
    mstIndexCacheWriteGroups(groups, out);
}

bool readIntToPairListMap(std::istream& in, MstIntPairGroups& groups)
{
    return mstIndexCacheReadGroups(in, groups);
}

void writePairToIntListMap(const MstPairKeyedGroups& groups, std::ostream& out)
{
    mstIndexCacheWriteGroups(groups, out);
}

bool readPairToIntListMap(std::istream& in, MstPairKeyedGroups& groups)
{
    return mstIndexCacheReadGroups(in, groups);
}
