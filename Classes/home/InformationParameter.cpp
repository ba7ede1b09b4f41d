#include "Classes/home/InformationParameter.h"

#include "Classes/app/GameScene.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayoutBuilders.h"

#include <algorithm>

InformationParameter* InformationParameter::shared()
{
    static InformationParameter parameter;
    return &parameter;
}

void InformationParameter::addReadNotice(int id)
{
    if (!hasReadNotice(id))
        m_readNotices.push_back(id);
}

bool InformationParameter::hasReadNotice(int id) const
{
    return std::find(m_readNotices.begin(), m_readNotices.end(), id) != m_readNotices.end();
}

std::string InformationParameter::joinReadNotices() const
{
    std::string text;
    for (int id : m_readNotices) {
        if (!text.empty())
            text += ",";
        text += std::to_string(id);
    }
    return text;
}

GameSprite* addInfoListSubHeader(GameScene* scene, engine::CCNode* parent)
{
    if (InformationParameter::shared()->getMode() == 0)
        return addSpriteFromLayoutKey("info_list_subheader_bg", parent, 0);
    GameSprite* picture = addSpriteFromLayoutKey("info_list_title_subheader_offset", parent, 0);
    GameLayer::shared()->setLayerSlideEnabled(scene->getLayerIndex(4), false);
    return picture;
}
