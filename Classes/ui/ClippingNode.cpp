#include "Classes/ui/ClippingNode.h"

#include "Classes/ui/NodeHelpers.h"

#include "engine/platform/CCEGLView.h"

#include <GLES2/gl2.h>

ClippingNode* ClippingNode::create()
{
    ClippingNode* node = new ClippingNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

ClippingNode* clipping_node_new()
{
    return ClippingNode::create();
}

ClippingNode::~ClippingNode()
{
    removeAllChildrenWithCleanup(true);
}

void ClippingNode::visit()
{
    engine::CCPoint corner = convertTopLeftPoint(m_clipOrigin.x, m_clipOrigin.y);
    glEnable(GL_SCISSOR_TEST);
    engine::CCEGLView::sharedEGLView()->setScissorInPoints(corner.x, corner.y - m_clipSize.height, m_clipSize.width,
                                                           m_clipSize.height);
    engine::CCNode::visit();
    glDisable(GL_SCISSOR_TEST);
}
