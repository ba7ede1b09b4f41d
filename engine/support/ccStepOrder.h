#pragma once
// The order in which a per-frame walk visits its records, kept as one array of pointers.
// Records themselves live wherever they were allocated and are found through a hash table;
// walking this array instead of a chain of next pointers lets the processor fetch many
// records at once instead of one after another. A removed record leaves a null hole, so
// that a walk in progress keeps its place; holes are closed up when no walk runs.
//
// Record must have an `unsigned int stepSlot` member, which this class maintains.
//
// A walk that needs only a few of each record's fields every frame can keep copies of them in
// a dense array beside the order (Hot, a plain value type): it then reads those instead of a
// cache line of every record. A slot's Hot starts value-initialised and is reset so when its
// record is removed; keeping it in step with its record is the owner's business.

#include <cstddef>
#include <vector>

namespace engine {

// The dense copies beside a step order; none without a Hot type.
template <class Hot>
struct ccStepHot {
    std::vector<Hot> values;
    void push() { values.emplace_back(); }
    void reset(size_t slot) { values[slot] = Hot{}; }
    void move(size_t to, size_t from) { values[to] = values[from]; }
    void resize(size_t count) { values.resize(count); }
};

template <>
struct ccStepHot<void> {
    void push() {}
    void reset(size_t) {}
    void move(size_t, size_t) {}
    void resize(size_t) {}
};

template <class Record, class Hot = void>
class ccStepOrder {
public:
    size_t size() const { return m_records.size(); }
    // Null where a record was removed.
    Record* operator[](size_t slot) const { return m_records[slot]; }
    // The dense copies of the record in `slot`. A reference stays valid until the next append
    // or closing up.
    template <class H = Hot>
    H& hot(size_t slot)
    {
        return m_hot.values[slot];
    }

    void append(Record* record)
    {
        record->stepSlot = static_cast<unsigned int>(m_records.size());
        m_records.push_back(record);
        m_hot.push();
    }

    // `walking`: a walk over the array is in progress, so its slots must not move.
    void remove(Record* record, bool walking)
    {
        m_records[record->stepSlot] = nullptr;
        m_hot.reset(record->stepSlot);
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
        for (size_t slot = 0; slot < m_records.size(); ++slot) {
            if (Record* record = m_records[slot]) {
                record->stepSlot = static_cast<unsigned int>(kept);
                m_records[kept] = record;
                m_hot.move(kept++, slot);
            }
        }
        m_records.resize(kept);
        m_hot.resize(kept);
        m_holes = 0;
    }

private:
    std::vector<Record*> m_records;
    ccStepHot<Hot> m_hot;
    size_t m_holes = 0;
};

} // namespace engine
