#include "extensions/scene_file/CCLabelBMFontLoader.h"

#include "engine/label_nodes/CCLabelBMFont.h"
#include "extensions/scene_file/CCBReader.h"

#include <cstring>

namespace engine::extension {

CCLabelBMFontLoader* CCLabelBMFontLoader::loader()
{
    CCLabelBMFontLoader* loader = new CCLabelBMFontLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLabelBMFontLoader::createNode(CCNode*, CCBReader*) { return CCLabelBMFont::create(); }

void CCLabelBMFontLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader)
{
    if (std::strcmp(propName, "opacity") == 0) static_cast<CCLabelBMFont*>(node)->setOpacity(value);
    else CCNodeLoader::onHandlePropTypeByte(node, parent, propName, value, reader);
}

void CCLabelBMFontLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader)
{
    if (std::strcmp(propName, "color") == 0) static_cast<CCLabelBMFont*>(node)->setColor(color);
    else CCNodeLoader::onHandlePropTypeColor3(node, parent, propName, color, reader);
}

void CCLabelBMFontLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader)
{
    if (std::strcmp(propName, "blendFunc") == 0) static_cast<CCLabelBMFont*>(node)->setBlendFunc(blendFunc);
    else CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, propName, blendFunc, reader);
}

void CCLabelBMFontLoader::onHandlePropTypeFntFile(CCNode* node, CCNode* parent, const char* propName, const char* fntFile, CCBReader* reader)
{
    if (std::strcmp(propName, "fntFile") == 0) {
        // The root path is already joined; the name must still stay inside the roots.
        const std::string path = reader->resolveResource(std::string(fntFile).substr(reader->getRootPath().size()));
        if (!path.empty()) static_cast<CCLabelBMFont*>(node)->setFntFile(path.c_str());
    } else {
        CCNodeLoader::onHandlePropTypeFntFile(node, parent, propName, fntFile, reader);
    }
}

void CCLabelBMFontLoader::onHandlePropTypeString(CCNode* node, CCNode* parent, const char* propName, const char* text, CCBReader* reader)
{
    if (std::strcmp(propName, "string") == 0) static_cast<CCLabelBMFont*>(node)->setString(text);
    else CCNodeLoader::onHandlePropTypeString(node, parent, propName, text, reader);
}

}  // namespace engine::extension
