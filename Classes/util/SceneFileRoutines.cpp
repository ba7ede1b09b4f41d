#include "Classes/util/SceneFileRoutines.h"

#include "extensions/scene/TriggerMng.h"
#include "extensions/scene_file/CCBReader.h"

#include "engine/CCDirector.h"
#include "engine/CCScene.h"

engine::CCNode* readNodeGraphFromFileInWindow(engine::extension::CCBReader* reader, const char* fileName)
{
    return reader->readNodeGraphFromFile(fileName, nullptr, engine::CCDirector::sharedDirector()->getWinSize());
}

engine::CCScene* createSceneWithNodeGraphFromFile(engine::extension::CCBReader* reader, const char* fileName,
                                                  engine::CCObject* owner)
{
    engine::CCNode* node =
        reader->readNodeGraphFromFile(fileName, owner, engine::CCDirector::sharedDirector()->getWinSize());
    if (!node)
        return nullptr;
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChild(node);
    return scene;
}

void purgeTriggerManager()
{
    engine::extension::TriggerMng::destroyInstance();
}
