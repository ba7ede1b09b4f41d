#include "Classes/unit/BeastMstList.h"

#include "Classes/data/text/TextManager.h"

BeastMst* BeastMst::create(int id, const std::string& iconName)
{
    auto* record = new BeastMst();
    record->m_id = id;
    record->m_iconName = iconName;
    record->autorelease();
    return record;
}

std::string BeastMst::getName() const
{
    return TextManager::shared()->getSubText("MST_BEAST_NAME_" + std::to_string(m_id));
}

BeastMstList* BeastMstList::shared()
{
    static BeastMstList list;
    return &list;
}
