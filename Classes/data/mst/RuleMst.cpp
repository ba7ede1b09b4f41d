#include "Classes/data/mst/RuleMst.h"

#include "Classes/app/TextManager.h"
#include "Classes/data/mst/MstTextKey.h"

std::string RuleMst::getDescription() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_RULE_DESC_", id));
}

std::string RuleMst::getConditionText() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_RULE_COND_", id));
}
