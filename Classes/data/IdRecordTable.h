#pragma once
// The table of one master's records by key, for the small masters that need no reader of
// their own yet (records are stored by the row reader or by tests). The table retains its
// records; a record stored under a key already used replaces the old one. Main thread only.

#include <map>

// `KeyOf` is a callable type whose call gives a record's key.
template <class T, class K, class KeyOf>
class IdRecordTable {
public:
    IdRecordTable() = default;
    IdRecordTable(const IdRecordTable&) = delete;
    IdRecordTable& operator=(const IdRecordTable&) = delete;
    ~IdRecordTable() { clear(); }

    // Null for an unknown key.
    T* get(const K& key) const
    {
        auto it = m_records.find(key);
        return it == m_records.end() ? nullptr : it->second;
    }
    void add(T* record)
    {
        if (record == nullptr) return;
        record->retain();
        T*& slot = m_records[KeyOf()(record)];
        if (slot != nullptr) slot->release();
        slot = record;
    }
    void clear()
    {
        for (auto& entry : m_records) entry.second->release();
        m_records.clear();
    }
    std::size_t count() const { return m_records.size(); }

private:
    std::map<K, T*> m_records;  // retained
};

// The key of records whose id accessor is getId().
struct RecordIdKey {
    template <class T>
    int operator()(const T* record) const
    {
        return record->getId();
    }
};
