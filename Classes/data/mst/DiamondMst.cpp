#include "Classes/data/mst/DiamondMst.h"

#include "Classes/data/text/TextManager.h"

std::string DiamondMst::getName() const
{
    return TextManager::shared()->getSubText("MST_DIAMOND_NAME_" + productId);
}

std::string DiamondMst::getDescription() const
{
    return TextManager::shared()->getSubText("MST_DIAMOND_DESC_" + productId);
}
