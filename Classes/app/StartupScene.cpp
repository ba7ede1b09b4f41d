#include "Classes/app/StartupScene.h"

#include "engine/CCDirector.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/layers_scenes/CCLayerGradient.h"

using namespace engine;

StartupScene* StartupScene::create()
{
    StartupScene* scene = new StartupScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool StartupScene::init()
{
    if (!CCScene::init())
        return false;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();

    CCLayerColor* background = CCLayerColor::create(kBackgroundColor, win.width, win.height);
    CCLayerGradient* gradient = CCLayerGradient::create(kGradientStartColor, kGradientEndColor, CCPoint(0, -1));
    if (!background || !gradient)
        return false;
    gradient->setContentSize(CCSize(win.width / 2, win.height / 2));
    gradient->setPosition(CCPoint(win.width / 4, win.height / 4));
    addChild(background, 0);
    addChild(gradient, 1);
    return true;
}
