#pragma once
// The base of master records that list screens sort: one virtual sort value, two comparisons
// for the array sort, and the six integer sort values, kind, category, name and id that the
// item and crafting lists order by.

#include "engine/CCObject.h"

#include <string>

class SortableObject : public engine::CCObject {
public:
    virtual int getSortValue() const { return 0; }
    static bool less(const SortableObject* a, const SortableObject* b) { return a->getSortValue() < b->getSortValue(); }
    static bool grator(const SortableObject* a, const SortableObject* b)
    {
        return a->getSortValue() > b->getSortValue();
    }

    // Sort value 0..5 of the record; 0 outside that range.
    virtual int getItemSortValue(int index) const
    {
        (void)index;
        return 0;
    }
    virtual int getItemKind() const { return 0; }
    virtual int getItemCategory() const { return 0; }
    virtual std::string getItemName() const { return std::string(); }
    virtual int getItemId() const { return 0; }
};

// The sort key and order that compareItemRecords applies (set by the list screen before it
// sorts; 1 = descending).
void setItemSortSettings(int sortKey, int order);
// Several sort values in turn, each only while the earlier ones are equal: key 7 the third,
// fifth, second, fourth, sixth and first, key 8 the fourth, sixth, first, third, fifth and
// second. The sign of the first difference (a - b); 0 for equal records or another key.
int compareItemSortValues(const SortableObject* a, const SortableObject* b, int key);
// True when a comes before b under the current settings. Descending order swaps the two
// before comparing, except that sort key 6 puts the smaller kind first in either order;
// records that compare equal go by id.
bool compareItemRecords(const SortableObject* a, const SortableObject* b);
