#include "extensions/scene_file/CCMenuLoader.h"

#include "engine/menu_nodes/CCMenu.h"

namespace engine::extension {

CCMenuLoader* CCMenuLoader::loader()
{
    CCMenuLoader* loader = new CCMenuLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCMenuLoader::createNode(CCNode*, CCBReader*) { return CCMenu::create(); }

}  // namespace engine::extension
