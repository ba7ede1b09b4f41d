#include "Classes/data/mst/GameTitleMst.h"

#include "Classes/data/mst/MstSubText.h"

std::string GameTitleMst::getName() const
{
    return mstSubText(mstTextKey("MST_GAME_TITLE_NAME_", id));
}
