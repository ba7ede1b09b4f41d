#include "engine/CCScene.h"

#include "engine/CCDirector.h"

namespace engine {

CCScene::CCScene()
{
    m_ignoreAnchorPointForPosition = true;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCScene::~CCScene() = default;

CCScene* CCScene::create()
{
    CCScene* scene = new CCScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool CCScene::init()
{
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

void CCScene::onDirectorPause() {}
void CCScene::onDirectorResume() {}

} // namespace engine
