#include "Classes/home/InformationParameter.h"

#include "Classes/app/GameScene.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayoutBuilders.h"

InformationParameter* InformationParameter::shared()
{
    static InformationParameter parameter;
    return &parameter;
}

GameSprite* addInfoListSubHeader(GameScene* scene, engine::CCNode* parent)
{
    if (InformationParameter::shared()->getMode() == 0)
        return addSpriteFromLayoutKey("info_list_subheader_bg", parent, 0);
    GameSprite* picture = addSpriteFromLayoutKey("info_list_title_subheader_offset", parent, 0);
    GameLayer::shared()->setLayerSlideEnabled(scene->getLayerIndex(4), false);
    return picture;
}
