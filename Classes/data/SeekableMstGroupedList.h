#pragma once
// A seekable table keyed by an int id field that also keeps the ids of each group (another int
// field of the row) in file order, beside the index and as one int-group section in the index
// cache file. Only the first row of an id enters its group, and only when `isGrouped` accepts
// the row (a row it refuses stays readable by id but is listed in no group). `Base` is the plain
// seekable list or its caching form.

#include "Classes/data/JsonMapInt.h"
#include "Classes/data/SeekableMstDataList.h"

#include <vector>

template <class T, class Base = SeekableMstDataList<int, T>>
class SeekableMstGroupedList : public Base {
public:
    bool readCache(std::istream& in) override
    {
        return Base::readCache(in) && readIntToIntListMap(in, groups);
    }
    void writeCache(std::ostream& out) override
    {
        Base::writeCache(out);
        writeIndexMap(groups, out);
    }
    void resetIndex() override
    {
        Base::resetIndex();
        groups.clear();
    }
    int getKey(const picojson::object& row) override
    {
        const int id = getJsonMapInt(nullptr, idField, row);
        if (!this->hasKey(id) && isGrouped(row)) groups[getJsonMapInt(nullptr, groupField, row)].push_back(id);
        return id;
    }
    virtual bool isGrouped(const picojson::object& row)
    {
        (void)row;
        return true;
    }

    // The ids of the group in file order; empty for an unknown group.
    std::vector<int> getGroupIds(int group) const
    {
        auto it = groups.find(group);
        return it != groups.end() ? it->second : std::vector<int>();
    }
    bool hasGroup(int group) const { return groups.find(group) != groups.end(); }

protected:
    SeekableMstGroupedList(const char* idFieldKey, const char* groupFieldKey)
        : idField(idFieldKey), groupField(groupFieldKey)
    {
    }

private:
    const char* idField;
    const char* groupField;
    MstIntGroups groups;
};
