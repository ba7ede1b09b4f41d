#pragma once
// The play record of a mission or event: one counter table.

#include "Classes/net/PlayRecordInfo.h"

class ArchieveResultInfo : public PlayRecordInfo {
public:
    static ArchieveResultInfo* create() { return createRecord<ArchieveResultInfo>(); }
};
