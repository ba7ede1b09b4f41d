#pragma once
// What happened in the current town and is not yet reported, in the least form the request
// queue's town decision needs: the entry list.

#include <vector>

class TownResultInfo {
public:
    static TownResultInfo* shared();
    bool hasEntries() const { return !entries.empty(); }
    void addEntry(int value) { entries.push_back(value); }
    void clear() { entries.clear(); }

private:
    TownResultInfo() = default;
    std::vector<int> entries;
};
