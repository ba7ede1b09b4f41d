#include "extensions/scene_file/CCMenuItemImageLoader.h"

#include "engine/menu_nodes/CCMenuItemImage.h"

#include <cstring>

namespace engine::extension {

CCMenuItemImageLoader* CCMenuItemImageLoader::loader()
{
    CCMenuItemImageLoader* loader = new CCMenuItemImageLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCMenuItemImageLoader::createNode(CCNode*, CCBReader*) { return CCMenuItemImage::create(); }

void CCMenuItemImageLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propName, CCSpriteFrame* frame, CCBReader* reader)
{
    CCMenuItemImage* item = static_cast<CCMenuItemImage*>(node);
    if (std::strcmp(propName, "normalSpriteFrame") == 0) {
        if (frame != nullptr) item->setNormalSpriteFrame(frame);
    } else if (std::strcmp(propName, "selectedSpriteFrame") == 0) {
        if (frame != nullptr) item->setSelectedSpriteFrame(frame);
    } else if (std::strcmp(propName, "disabledSpriteFrame") == 0) {
        if (frame != nullptr) item->setDisabledSpriteFrame(frame);
    } else {
        CCMenuItemLoader::onHandlePropTypeSpriteFrame(node, parent, propName, frame, reader);
    }
}

}  // namespace engine::extension
