#pragma once
// A seekable table keyed by an int id field that also keeps the ids of each group in file
// order, beside the index and as one group section after the key index in the index cache
// file. A group is one int field of the row, or the pair of two int fields (G = MstIntPair).
// Only the first row of an id enters its group, and only when `isGrouped` accepts the row
// (a row it refuses stays readable by id but is listed in no group). `Base` is the seekable
// list the table reads rows through (with or without a record cache).

#include "Classes/data/JsonMapInt.h"
#include "Classes/data/SeekableMstDataList.h"

#include <vector>

template <class T, class G = int, class Base = SeekableMstDataList<int, T>>
class SeekableMstGroupedList : public Base {
public:
    using Groups = std::map<G, std::vector<int>>;

    // A group section that ends early or names an id the key index lacks refuses the cache, so
    // that the table is indexed anew from its master file.
    bool readCache(std::istream& in) override
    {
        if (!Base::readCache(in) || !readGroups(in, groups)) return false;
        for (const auto& group : groups) {
            for (int id : group.second) {
                if (!this->hasKey(id)) return false;
            }
        }
        return true;
    }
    void writeCache(std::ostream& out) override
    {
        Base::writeCache(out);
        writeGroups(groups, out);
    }
    void resetIndex() override
    {
        Base::resetIndex();
        groups.clear();
    }
    int getKey(const picojson::object& row) override
    {
        const int id = getJsonMapInt(nullptr, idField, row);
        if (!this->hasKey(id) && isGrouped(row)) groups[groupOf(row, static_cast<G*>(nullptr))].push_back(id);
        return id;
    }
    virtual bool isGrouped(const picojson::object& row)
    {
        (void)row;
        return true;
    }

    // The ids of the group in file order; empty for an unknown group.
    std::vector<int> getGroupIds(const G& group) const
    {
        auto it = groups.find(group);
        return it != groups.end() ? it->second : std::vector<int>();
    }
    bool hasGroup(const G& group) const { return groups.find(group) != groups.end(); }

protected:
    SeekableMstGroupedList(const char* idFieldKey, const char* groupFieldKey, const char* secondGroupFieldKey = nullptr)
        : idField(idFieldKey), groupField(groupFieldKey), secondGroupField(secondGroupFieldKey)
    {
    }

private:
    int groupOf(const picojson::object& row, int*) const { return getJsonMapInt(nullptr, groupField, row); }
    MstIntPair groupOf(const picojson::object& row, MstIntPair*) const
    {
        return {getJsonMapInt(nullptr, groupField, row), getJsonMapInt(nullptr, secondGroupField, row)};
    }
    static bool readGroups(std::istream& in, MstIntGroups& out) { return readIntToIntListMap(in, out); }
    static bool readGroups(std::istream& in, MstPairKeyedGroups& out) { return readPairToIntListMap(in, out); }
    static void writeGroups(const MstIntGroups& in, std::ostream& out) { writeIndexMap(in, out); }
    static void writeGroups(const MstPairKeyedGroups& in, std::ostream& out) { writePairToIntListMap(in, out); }

    const char* idField;
    const char* groupField;
    const char* secondGroupField;
    Groups groups;
};
