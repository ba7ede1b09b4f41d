#include "Classes/data/mst/RuleMst.h"

#include "Classes/data/mst/MstSubText.h"

std::string RuleMst::getDescription() const
{
    return mstSubText(mstTextKey("MST_RULE_DESC_", id));
}

std::string RuleMst::getConditionText() const
{
    return mstSubText(mstTextKey("MST_RULE_COND_", id));
}
