#pragma once
// A unit's ordered action list. Besides plain indexed access it answers which entry holds the
// n-th single action when every entry stands for `count` repetitions, and at which repetition.
// Main thread only.

#include "Classes/battle/BattleActionEntry.h"
#include "Classes/data/GenericArray.h"

class BattleActionList : public engine::CCObject {
public:
    // An empty list, autoreleased.
    static BattleActionList* create();
    ~BattleActionList() override;

    // Appends the entry (retained); null is ignored.
    void addAction(BattleActionEntry* entry);
    int getActionCount() const;
    // The entry at the index, or null outside 0..count-1.
    BattleActionEntry* getActionAt(int index) const;

    // Walks the entries adding up their counts until the running sum passes `number` - 1, so
    // that entry `index` holds the number-th single action as its repetition `offset` (both
    // from 0). Records both and answers true; answers false and records -1 and 0 when the list
    // holds fewer than `number` actions or `number` is below 1.
    bool locate(int number);
    int getFoundIndex() const { return m_foundIndex; }
    int getFoundOffset() const { return m_foundOffset; }

private:
    BattleActionList();
    GenericArray<BattleActionEntry*>* m_entries;  // retained
    int m_foundIndex = -1;
    int m_foundOffset = 0;
};
