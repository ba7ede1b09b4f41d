#include "Classes/gacha/GachaDetailMstList.h"

GachaDetailMstList* GachaDetailMstList::shared()
{
    static GachaDetailMstList* list = new GachaDetailMstList();
    return list;
}

const GachaDetailMst* GachaDetailMstList::find(int gachaId) const
{
    const auto it = records.find(gachaId);
    return it == records.end() ? nullptr : &it->second;
}
