#pragma once
// Every list screen's SortFilter record, one list for the process. Stored as one text under
// the user-defaults key "sort_filter": the records' text forms joined by ",".

#include "Classes/data/GenericArray.h"
#include "Classes/data/SortFilter.h"

#include <string>

class SortFilterList : public GenericArray<SortFilter*> {
public:
    static constexpr const char* kDefaultsKey = "sort_filter";

    // The process-wide list, created on first use.
    static SortFilterList* shared();
    // Drops the shared list (tests start from an empty one).
    static void purgeShared();

    // The first record of that type and sub; when none exists a new one with its type's
    // default sort is appended. A null list only makes the record (autoreleased).
    static SortFilter* findOrAddFilter(SortFilterList* list, int type, int sub);

    // Empties the list and appends each ","-separated record whose type is not 0: a bad
    // record is dropped alone, the others load.
    static void loadFromText(SortFilterList* list, const std::string& text);
    // Rebuilds the shared list from "sort_filter" when the key holds a text.
    static void load();

    // The list's text form.
    static std::string toText(SortFilterList* list);
    // Writes the shared list under "sort_filter".
    static void save();
};
