#pragma once

// The placeholder node of a nested scene file; the reader puts the embedded node in its place.

#include "engine/CCNode.h"

namespace engine::extension {

class CCBFile : public CCNode {
public:
    static CCBFile* create();
    ~CCBFile() override;

    CCNode* getCCBFileNode() const { return m_fileNode; }
    void setCCBFileNode(CCNode* node);

private:
    CCNode* m_fileNode = nullptr;  // retained
};

}  // namespace engine::extension
