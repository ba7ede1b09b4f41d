#include "Classes/data/mst/GameTitleMst.h"

#include "Classes/data/mst/MstTextKey.h"
#include "Classes/data/text/TextManager.h"

std::string GameTitleMst::getName() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_GAME_TITLE_NAME_", id));
}
