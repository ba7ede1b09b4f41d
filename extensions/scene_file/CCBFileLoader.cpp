#include "extensions/scene_file/CCBFileLoader.h"

#include "extensions/scene_file/CCBFile.h"

#include <cstring>

namespace engine::extension {

CCBFileLoader* CCBFileLoader::loader()
{
    CCBFileLoader* loader = new CCBFileLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCBFileLoader::createNode(CCNode*, CCBReader*) { return CCBFile::create(); }

void CCBFileLoader::onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* propName, CCNode* fileNode, CCBReader* reader)
{
    CCBFile* file = dynamic_cast<CCBFile*>(node);
    if (file != nullptr && std::strcmp(propName, "ccbFile") == 0) file->setCCBFileNode(fileNode);
    else CCNodeLoader::onHandlePropTypeCCBFile(node, parent, propName, fileNode, reader);
}

}  // namespace engine::extension
