#pragma once
// The best values of a battle: one counter table.

#include "Classes/net/PlayRecordInfo.h"

class ArchieveBattleMaxResultInfo : public PlayRecordInfo {
public:
    static ArchieveBattleMaxResultInfo* create() { return createRecord<ArchieveBattleMaxResultInfo>(); }
};
