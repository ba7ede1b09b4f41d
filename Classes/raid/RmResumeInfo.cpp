#include "Classes/raid/RmResumeInfo.h"

RmResumeInfo* RmResumeInfo::shared()
{
    static RmResumeInfo* record = new RmResumeInfo();
    return record;
}

bool RmResumeInfo::isPending() const
{
    const int state = getState();
    return state == 0 || state == 1 || state == 3;
}
