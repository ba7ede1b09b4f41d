#pragma once
// The item top screen. Only the scene it returns to is here (process-wide, 100 at start: 100
// means the plain way home, any other id is opened directly); the screen comes with the item
// screens. The value is kept by the scene base, which the footer menu sets it through.

#include "Classes/app/GameScene.h"

class ItemTopScene : public GameScene {
public:
    ItemTopScene() = default;

    void initialize() override {}
    void updateEvent() override {}

    static void setReturnSceneId(int sceneId) { GameScene::setItemReturnSceneId(sceneId); }
    static int getReturnSceneId() { return GameScene::getItemReturnSceneId(); }
};
