#include "Classes/data/mst/DiamondMst.h"

#include "Classes/data/mst/MstSubText.h"

std::string DiamondMst::getName() const
{
    return mstSubText("MST_DIAMOND_NAME_" + productId);
}

std::string DiamondMst::getDescription() const
{
    return mstSubText("MST_DIAMOND_DESC_" + productId);
}
