#pragma once
// The order in which a per-frame walk visits its records, kept as one array of pointers.
// Records themselves live wherever they were allocated and are found through a hash table;
// walking this array instead of a chain of next pointers lets the processor fetch many
// records at once instead of one after another. A removed record leaves a null hole, so
// that a walk in progress keeps its place; holes are closed up when no walk runs.
//
// Record must have an `unsigned int stepSlot` member, which this class maintains.

#include <cstddef>
#include <vector>

namespace engine {

template <class Record>
class ccStepOrder {
public:
    size_t size() const { return m_records.size(); }
    // Null where a record was removed.
    Record* operator[](size_t slot) const { return m_records[slot]; }

    void append(Record* record)
    {
        record->stepSlot = static_cast<unsigned int>(m_records.size());
        m_records.push_back(record);
    }

    // `walking`: a walk over the array is in progress, so its slots must not move.
    void remove(Record* record, bool walking)
    {
        m_records[record->stepSlot] = nullptr;
        ++m_holes;
        // Closing up costs one pass over the array: done only when holes make half of it,
        // so that each removal pays a constant share.
        if (!walking && m_holes * 2 > m_records.size())
            closeHoles();
    }

    void closeHoles()
    {
        if (m_holes == 0)
            return;
        size_t kept = 0;
        for (Record* record : m_records) {
            if (record != nullptr) {
                record->stepSlot = static_cast<unsigned int>(kept);
                m_records[kept++] = record;
            }
        }
        m_records.resize(kept);
        m_holes = 0;
    }

private:
    std::vector<Record*> m_records;
    size_t m_holes = 0;
};

} // namespace engine
