#include "Classes/data/mst/ExplainMst.h"

#include "Classes/data/text/TextManager.h"

void ExplainMst::setKeys(const std::string& shortPrefix, const std::string& longPrefix, int id)
{
    const std::string suffix = "_" + std::to_string(id);
    shortKey = shortPrefix + suffix;
    longKey = longPrefix + suffix;
}

std::string ExplainMst::getShortText() const
{
    return TextManager::shared()->getSubText(shortKey);
}

std::string ExplainMst::getLongText() const
{
    return TextManager::shared()->getSubText(longKey);
}
