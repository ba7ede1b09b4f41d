#pragma once
// The treasures obtained on the current map and not yet reported, in the least form the
// request queue's town decision needs: their ids.

#include <vector>

class TreasureGetInfoList {
public:
    static TreasureGetInfoList* shared();
    int count() const { return static_cast<int>(treasureIds.size()); }
    void add(int treasureId) { treasureIds.push_back(treasureId); }
    void clear() { treasureIds.clear(); }

private:
    TreasureGetInfoList() = default;
    std::vector<int> treasureIds;
};
