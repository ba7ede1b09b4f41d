#include "Classes/map/UserMapInfo.h"

#include "Classes/app/GameScene.h"

UserMapInfo* UserMapInfo::shared()
{
    static UserMapInfo info;
    return &info;
}

void goToCurrentMapScene(GameScene* scene)
{
    scene->setCoverFade(true);
    scene->changeSceneById(UserMapInfo::shared()->getSceneId());
}
