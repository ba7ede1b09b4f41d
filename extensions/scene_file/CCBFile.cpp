#include "extensions/scene_file/CCBFile.h"

namespace engine::extension {

CCBFile* CCBFile::create()
{
    CCBFile* file = new CCBFile();
    if (!file->init()) {
        delete file;
        return nullptr;
    }
    file->autorelease();
    return file;
}

CCBFile::~CCBFile() { CC_SAFE_RELEASE(m_fileNode); }

void CCBFile::setCCBFileNode(CCNode* node)
{
    CC_SAFE_RETAIN(node);
    CC_SAFE_RELEASE(m_fileNode);
    m_fileNode = node;
}

}  // namespace engine::extension
