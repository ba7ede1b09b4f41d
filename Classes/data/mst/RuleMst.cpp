#include "Classes/data/mst/RuleMst.h"

#include "Classes/data/mst/MstTextKey.h"
#include "Classes/data/text/TextManager.h"

std::string RuleMst::getDescription() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_RULE_DESC_", id));
}

std::string RuleMst::getConditionText() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_RULE_COND_", id));
}
