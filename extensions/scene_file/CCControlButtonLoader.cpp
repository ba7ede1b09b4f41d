#include "extensions/scene_file/CCControlButtonLoader.h"

#include "engine/CCString.h"
#include "extensions/GUI/CCControlExtension/CCControlButton.h"

#include <cstring>
#include <string>

namespace engine::extension {

namespace {
// "name|1", "name|2" and "name|3" name the normal, highlighted and disabled states; 0 when
// the property is not `base` with one of those suffixes.
CCControlState ccbButtonState(const char* propName, const char* base)
{
    const size_t length = std::strlen(base);
    // Each character is looked at only after the one before it was found not to end the name.
    if (std::strncmp(propName, base, length) != 0 || propName[length] != '|' || propName[length + 1] == '\0' ||
        propName[length + 2] != '\0')
        return 0;
    switch (propName[length + 1]) {
    case '1': return 1;
    case '2': return 2;
    case '3': return 4;
    default: return 0;
    }
}
}  // namespace

CCControlButtonLoader* CCControlButtonLoader::loader()
{
    CCControlButtonLoader* loader = new CCControlButtonLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCControlButtonLoader::createNode(CCNode*, CCBReader*) { return CCControlButton::create(); }

void CCControlButtonLoader::onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader)
{
    if (std::strcmp(propName, "zoomOnTouchDown") == 0) static_cast<CCControlButton*>(node)->setZoomOnTouchDown(value);
    else CCControlLoader::onHandlePropTypeBool(node, parent, propName, value, reader);
}

void CCControlButtonLoader::onHandlePropTypeText(CCNode* node, CCNode* parent, const char* propName, const char* text, CCBReader* reader)
{
    if (CCControlState state = ccbButtonState(propName, "title"))
        static_cast<CCControlButton*>(node)->setTitleForState(CCString::create(text), state);
    else
        CCControlLoader::onHandlePropTypeText(node, parent, propName, text, reader);
}

void CCControlButtonLoader::onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* propName, const char* fontTTF, CCBReader* reader)
{
    if (CCControlState state = ccbButtonState(propName, "titleTTF"))
        static_cast<CCControlButton*>(node)->setTitleTTFForState(fontTTF, state);
    else
        CCControlLoader::onHandlePropTypeFontTTF(node, parent, propName, fontTTF, reader);
}

void CCControlButtonLoader::onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader)
{
    if (CCControlState state = ccbButtonState(propName, "titleTTFSize"))
        static_cast<CCControlButton*>(node)->setTitleTTFSizeForState(value, state);
    else
        CCControlLoader::onHandlePropTypeFloatScale(node, parent, propName, value, reader);
}

void CCControlButtonLoader::onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* propName, CCPoint point, CCBReader* reader)
{
    if (std::strcmp(propName, "labelAnchorPoint") == 0) static_cast<CCControlButton*>(node)->setLabelAnchorPoint(point);
    else CCControlLoader::onHandlePropTypePoint(node, parent, propName, point, reader);
}

void CCControlButtonLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propName, CCSize size, CCBReader* reader)
{
    if (std::strcmp(propName, "preferedSize") == 0) static_cast<CCControlButton*>(node)->setPreferredSize(size);
    else CCControlLoader::onHandlePropTypeSize(node, parent, propName, size, reader);
}

void CCControlButtonLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propName, CCSpriteFrame* frame, CCBReader* reader)
{
    if (CCControlState state = ccbButtonState(propName, "backgroundSpriteFrame")) {
        if (frame != nullptr) static_cast<CCControlButton*>(node)->setBackgroundSpriteFrameForState(frame, state);
    } else {
        CCControlLoader::onHandlePropTypeSpriteFrame(node, parent, propName, frame, reader);
    }
}

void CCControlButtonLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader)
{
    if (CCControlState state = ccbButtonState(propName, "titleColor"))
        static_cast<CCControlButton*>(node)->setTitleColorForState(color, state);
    else
        CCControlLoader::onHandlePropTypeColor3(node, parent, propName, color, reader);
}

}  // namespace engine::extension
