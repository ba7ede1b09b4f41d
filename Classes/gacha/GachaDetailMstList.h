#pragma once
// The gacha detail records by gacha id, in the least form the gacha execution request needs:
// each record's cost entries in order, each a kind and a value (kind 9999: bought through the
// store). The gacha screens fill and read the rest of the record.

#include <map>
#include <vector>

struct GachaCostEntry {
    int kind = 0;
    int value = 0;
};

struct GachaDetailMst {
    std::vector<GachaCostEntry> costs;
    // The kind and value of the first cost entry; -1 without one.
    int getFirstCostKind() const { return costs.empty() ? -1 : costs.front().kind; }
    int getFirstCostValue() const { return costs.empty() ? -1 : costs.front().value; }
};

class GachaDetailMstList {
public:
    static GachaDetailMstList* shared();
    // The record of the gacha; null when there is none.
    const GachaDetailMst* find(int gachaId) const;
    void setRecord(int gachaId, const GachaDetailMst& record) { records[gachaId] = record; }
    void clear() { records.clear(); }

private:
    GachaDetailMstList() = default;
    std::map<int, GachaDetailMst> records;
};
