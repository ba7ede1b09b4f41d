#include "Classes/data/mst/PictureStoryMst.h"

#include "Classes/data/text/TextManager.h"

std::string PictureStoryMst::getName() const
{
    return TextManager::shared()->getSubText("MST_PICTURE_STORY_NAME_" + std::to_string(m_id));
}
