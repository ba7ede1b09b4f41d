#include "Classes/data/mst/GameTitleMst.h"

#include "Classes/app/TextManager.h"
#include "Classes/data/mst/MstTextKey.h"

std::string GameTitleMst::getName() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_GAME_TITLE_NAME_", id));
}
