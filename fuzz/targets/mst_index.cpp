// The index cache file of a seekable master table, read through the loader's own check.
// Input: one byte, then the cache file. Even selectors read an int-keyed table with one group
// section, odd ones a pair-keyed table with a pair-group and a pair-keyed-group section. A
// cache that validates must write back to bytes that read back to the same indexes, and every
// entry it names is read from a small master file without leaving it.

#include "fuzz/FuzzSupport.h"

#include "Classes/data/SeekableMstDataList.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "engine/platform/WritableDataRoot.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

template <class K>
class MstIndexFuzzList : public SeekableMstDataList<K, engine::CCString> {
public:
    const char* getMstKey() override { return "F_FUZZ_MST"; }
    const char* getFileName() override { return "Fz0index"; }
    const char* getDecodeKey() override { return "F_FUZZ_MST"; }
    K getKey(const picojson::object&) override { return K(); }
    void setupObject(engine::CCString* record, const picojson::object&) override { record->m_sString = "row"; }
    bool readCache(std::istream& in) override
    {
        if (!SeekableMstDataList<K, engine::CCString>::readCache(in)) return false;
        return pairKeyed() ? readIntToPairListMap(in, pairGroups) && readPairToIntListMap(in, keyedGroups)
                           : readIntToIntListMap(in, intGroups);
    }
    void writeCache(std::ostream& out) override
    {
        SeekableMstDataList<K, engine::CCString>::writeCache(out);
        if (pairKeyed()) {
            writeIntToPairListMap(pairGroups, out);
            writePairToIntListMap(keyedGroups, out);
        } else {
            writeIndexMap(intGroups, out);
        }
    }
    void resetIndex() override
    {
        SeekableMstDataList<K, engine::CCString>::resetIndex();
        intGroups.clear();
        pairGroups.clear();
        keyedGroups.clear();
    }
    bool sameAs(const MstIndexFuzzList& other) const
    {
        if (this->index.size() != other.index.size()) return false;
        auto a = this->index.begin();
        for (auto b = other.index.begin(); b != other.index.end(); ++a, ++b)
            if (a->first != b->first || a->second.offset != b->second.offset || a->second.length != b->second.length)
                return false;
        return intGroups == other.intGroups && pairGroups == other.pairGroups && keyedGroups == other.keyedGroups;
    }
    std::vector<K> keys() const
    {
        std::vector<K> out;
        for (const auto& entry : this->index) out.push_back(entry.first);
        return out;
    }

    MstIntGroups intGroups;
    MstIntPairGroups pairGroups;
    MstPairKeyedGroups keyedGroups;

private:
    static bool pairKeyed() { return sizeof(K) != sizeof(int); }
};

template <class K>
void mstIndexFuzzRun(const std::string& cache, const std::string& masterPath)
{
    std::string folder = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    MstIndexFuzzList<K> list;
    list.setVersion(1);
    engine::platform::ensureFolder(folder);
    std::FILE* file = std::fopen((folder + "Fz0index.i").c_str(), "wb");
    if (file == nullptr) return;
    std::fwrite(cache.data(), 1, cache.size(), file);
    std::fclose(file);
    if (list.loadFile(masterPath) != 0 || list.indexSize() == 0) return;
    for (const K& key : list.keys()) list.getObject(key);
    list.getObjects(list.keys());

    std::ostringstream out;
    list.writeCache(out);
    MstIndexFuzzList<K> again;
    std::istringstream in(out.str());
    if (!out || !again.readCache(in) || !again.sameAs(list)) {
        std::fprintf(stderr, "index cache: a valid cache does not read back the same\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    static const std::string masterPath =
        fuzzsupport::writeScratchFile("Ver1_Fz0index.dat", "QUJD\nREVGR0hJ\n\nSktMTU5P");
    const std::string cache = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    if (fuzzsupport::selector(data, size) % 2 == 0)
        mstIndexFuzzRun<int>(cache, masterPath);
    else
        mstIndexFuzzRun<MstIntPair>(cache, masterPath);
    return 0;
}
