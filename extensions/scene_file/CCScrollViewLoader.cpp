#include "extensions/scene_file/CCScrollViewLoader.h"

#include "extensions/GUI/CCScrollView/CCScrollView.h"

#include <cstring>

namespace engine::extension {

CCScrollViewLoader* CCScrollViewLoader::loader()
{
    CCScrollViewLoader* loader = new CCScrollViewLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCScrollViewLoader::createNode(CCNode*, CCBReader*) { return CCScrollView::create(); }

void CCScrollViewLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propName, CCSize size, CCBReader* reader)
{
    if (std::strcmp(propName, "contentSize") == 0) static_cast<CCScrollView*>(node)->setViewSize(size);
    else CCNodeLoader::onHandlePropTypeSize(node, parent, propName, size, reader);
}

void CCScrollViewLoader::onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* propName, CCNode* fileNode, CCBReader* reader)
{
    if (std::strcmp(propName, "container") == 0) {
        // The scroll view keeps its own container when the nested file could not be read.
        if (fileNode != nullptr) static_cast<CCScrollView*>(node)->setContainer(fileNode);
    } else {
        CCNodeLoader::onHandlePropTypeCCBFile(node, parent, propName, fileNode, reader);
    }
}

void CCScrollViewLoader::onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propName, int value, CCBReader* reader)
{
    if (std::strcmp(propName, "direction") == 0) {
        if (value >= kCCScrollViewDirectionHorizontal && value <= kCCScrollViewDirectionBoth)
            static_cast<CCScrollView*>(node)->setDirection(static_cast<CCScrollViewDirection>(value));
    } else {
        CCNodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propName, value, reader);
    }
}

void CCScrollViewLoader::onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader)
{
    if (std::strcmp(propName, "clipsToBounds") == 0) static_cast<CCScrollView*>(node)->setClippingToBounds(value);
    else if (std::strcmp(propName, "bounces") == 0) static_cast<CCScrollView*>(node)->setBounceable(value);
    else CCNodeLoader::onHandlePropTypeBool(node, parent, propName, value, reader);
}

void CCScrollViewLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader)
{
    if (std::strcmp(propName, "scale") == 0) node->setScale(value);
    else CCNodeLoader::onHandlePropTypeFloat(node, parent, propName, value, reader);
}

}  // namespace engine::extension
