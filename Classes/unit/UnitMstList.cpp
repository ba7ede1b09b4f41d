#include "Classes/unit/UnitMstList.h"

#include "Classes/ui/IconBuilders.h"

UnitMst* UnitMst::create(int unitId, const std::string& name, int rarity)
{
    auto* record = new UnitMst();
    record->m_unitId = unitId;
    record->m_name = name;
    record->m_rarity = rarity;
    record->autorelease();
    return record;
}

UnitMstList* UnitMstList::shared()
{
    static UnitMstList list;
    return &list;
}

void UnitMst::setIllustMetrics(float scale, float offsetX, float offsetY)
{
    m_illustScale = scale;
    m_illustOffsetX = offsetX;
    m_illustOffsetY = offsetY;
}

void UnitMstList::installIllustMetricsSource()
{
    setUnitIllustMetricsSource([](int unitId, float& scale, float& offsetX, float& offsetY) {
        const UnitMst* record = shared()->get(unitId);
        if (record == nullptr) return false;
        scale = record->getIllustScale();
        offsetX = record->getIllustOffsetX();
        offsetY = record->getIllustOffsetY();
        return true;
    });
}
