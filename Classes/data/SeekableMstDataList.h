#pragma once
// A master table too large to keep as records: loading keeps only an index from each row's
// key to the byte position and length of its line in the local master file, and a record is
// read, decrypted, parsed and built when a caller asks for its key. The index is saved in the
// table's index cache file ("<file name>.i") after a complete read of the master file, so a
// later start with the same version reads the index instead of decrypting every line.
//
// K is int or std::pair<int, int> (ordered by first, then second member); T is a record class
// (an engine object with a default constructor) or engine::CCString. A concrete table derives
// from an instance and supplies its file key, file name, decode key, `getKey` and
// `setupObject`; a table with group indexes of its own extends `readCache`, `writeCache` and
// `resetIndex`, running the template's operation first.
//
// Index entries are not trusted when rows are read: a read stays within the file and a
// per-row cap, takes exactly `length` bytes and fails at a line feed inside them.

#include "Classes/data/GenericArray.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/MstIndexCache.h"

#include <picojson.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The longest row a seekable table reads.
constexpr std::uint32_t kSeekableMstMaxRowBytes = 16u * 1024u * 1024u;

// Opens a master file for reading rows; null when it cannot be opened.
std::FILE* openMstRecordFile(const std::string& path);
// Reads the row at (offset, length) through an open file into `out`: false when the row lies
// beyond the end of the file or the cap, when fewer than `length` bytes come back, or when
// the bytes hold a line feed.
bool readMstRecordAt(std::FILE* file, std::uint32_t offset, std::uint32_t length, std::string& out);

template <class K, class T>
class SeekableMstDataList : public MstDataLoader {
public:
    using Key = K;
    using Record = T;
    using Index = std::map<K, IndexEntry>;

    SeekableMstDataList() = default;
    ~SeekableMstDataList() override = default;

    // Rows are not turned into records while loading.
    void readRecord(const picojson::object& row) override { (void)row; }
    // Keeps the path for the rows read later, then loads (index cache first).
    int loadFile(const std::string& path) override
    {
        filePath = path;
        return MstDataLoader::loadFile(path);
    }
    // Indexes one line: 0, or 2 with the index emptied when the line does not decrypt to a
    // JSON object. Of two lines with one key the first stays.
    int parseLine(const std::string& line, std::uint32_t offset) override
    {
        picojson::value row;
        if (!decryptJsonObject(line, getDecodeKey(), row)) {
            resetIndex();
            return 2;
        }
        const K key = getKey(row.get<picojson::object>());
        IndexEntry entry;
        entry.offset = offset;
        entry.length = static_cast<std::uint32_t>(line.size());
        index.emplace(key, entry);
        return 0;
    }
    void clearData() override
    {
        if (!index.empty()) resetIndex();
    }
    bool usesBinaryCache() override { return true; }
    bool readCache(std::istream& in) override { return readMstKeyIndex(in, index); }
    void writeCache(std::ostream& out) override { writeMstKeyIndex(out, index); }

    virtual void resetIndex() { Index().swap(index); }
    virtual bool hasKey(const K& key) { return index.find(key) != index.end(); }
    // A new autoreleased record, or null (key not indexed, file or row unreadable).
    virtual T* getObject(const K& key)
    {
        if (index.find(key) == index.end()) return nullptr;
        std::FILE* file = openMstRecordFile(filePath);
        if (file == nullptr) return nullptr;
        T* record = SeekableMstDataList::readObject(file, key);
        std::fclose(file);
        return record;
    }
    // The records of the keys in their order through one open file, autoreleased and never
    // null: keys not indexed and rows that fail are skipped, a repeated key gives its record
    // again.
    virtual GenericArray<T*>* getObjects(const std::vector<K>& keys)
    {
        GenericArray<T*>* records = GenericArray<T*>::createWithCapacity(static_cast<unsigned int>(keys.size()));
        std::FILE* file = openMstRecordFile(filePath);
        if (file == nullptr) return records;
        for (const K& key : keys) {
            if (T* record = readObject(file, key)) records->addObject(record);
        }
        std::fclose(file);
        return records;
    }
    virtual K getKey(const picojson::object& row) = 0;
    virtual void setupObject(T* record, const picojson::object& row) = 0;
    // As getObject, through a file the caller opened and closes.
    virtual T* readObject(std::FILE* file, const K& key)
    {
        auto it = index.find(key);
        if (it == index.end()) return nullptr;
        std::string bytes;
        if (!readMstRecordAt(file, it->second.offset, it->second.length, bytes)) return nullptr;
        picojson::value row;
        if (!decryptJsonObject(bytes, getDecodeKey(), row)) return nullptr;
        T* record = new T();
        record->autorelease();
        setupObject(record, row.get<picojson::object>());
        return record;
    }

    const std::string& getFilePath() const { return filePath; }
    std::size_t indexSize() const { return index.size(); }

protected:
    Index index;
    std::string filePath;
};

// A seekable table that keeps every record it has read: the same object is handed out for a
// key until the cache is cleared (by `clearCache`, or by every reload through `resetIndex`).
// A key whose row fails is not cached and is tried again next time.
template <class K, class T>
class SeekableMstCacheList : public SeekableMstDataList<K, T> {
public:
    SeekableMstCacheList() = default;
    ~SeekableMstCacheList() override { SeekableMstCacheList::clearCache(); }

    void clearCache() override
    {
        for (auto& entry : cache) {
            if (entry.second != nullptr) entry.second->release();
        }
        cache.clear();
    }
    void resetIndex() override
    {
        SeekableMstDataList<K, T>::resetIndex();
        clearCache();
    }
    T* getObject(const K& key) override
    {
        if (T* cached = cachedObject(key)) return cached;
        T* record = SeekableMstDataList<K, T>::getObject(key);
        if (record != nullptr) addToCache(key, record);
        return record;
    }
    // Cached records come without the file; it is opened once, for the first key not cached.
    GenericArray<T*>* getObjects(const std::vector<K>& keys) override
    {
        GenericArray<T*>* records = GenericArray<T*>::createWithCapacity(static_cast<unsigned int>(keys.size()));
        std::FILE* file = nullptr;
        bool opened = false;
        for (const K& key : keys) {
            T* record = cachedObject(key);
            if (record == nullptr && this->hasKey(key)) {
                if (!opened) {
                    file = openMstRecordFile(this->filePath);
                    opened = true;
                }
                if (file != nullptr) record = readObject(file, key);
            }
            if (record != nullptr) records->addObject(record);
        }
        if (file != nullptr) std::fclose(file);
        return records;
    }
    T* readObject(std::FILE* file, const K& key) override
    {
        if (T* cached = cachedObject(key)) return cached;
        T* record = SeekableMstDataList<K, T>::readObject(file, key);
        if (record != nullptr) addToCache(key, record);
        return record;
    }
    virtual void addToCache(const K& key, T* record)
    {
        record->retain();
        T*& slot = cache[key];
        if (slot != nullptr) slot->release();
        slot = record;
    }

    std::size_t cacheSize() const { return cache.size(); }

protected:
    T* cachedObject(const K& key) const
    {
        auto it = cache.find(key);
        return it != cache.end() ? it->second : nullptr;
    }

    std::map<K, T*> cache;
};

// The intermediate base of the dungeon table, which gives it a cache behaviour of its own.
template <class K, class T>
class SeekableMstDataLoader : public SeekableMstCacheList<K, T> {
};
