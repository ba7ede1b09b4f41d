#include "extensions/scene_file/CCBSetSpriteFrame.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"

namespace engine::extension {

CCBSetSpriteFrame* CCBSetSpriteFrame::create(CCSpriteFrame* frame)
{
    CCBSetSpriteFrame* action = new CCBSetSpriteFrame();
    action->initWithSpriteFrame(frame);
    action->autorelease();
    return action;
}

CCBSetSpriteFrame::~CCBSetSpriteFrame() { CC_SAFE_RELEASE(m_frame); }

bool CCBSetSpriteFrame::initWithSpriteFrame(CCSpriteFrame* frame)
{
    CC_SAFE_RETAIN(frame);
    CC_SAFE_RELEASE(m_frame);
    m_frame = frame;
    return true;
}

CCObject* CCBSetSpriteFrame::copyWithZone(CCZone* pZone)
{
    CCBSetSpriteFrame* copy = (pZone != nullptr && pZone->m_pCopyObject != nullptr)
                                  ? static_cast<CCBSetSpriteFrame*>(pZone->m_pCopyObject)
                                  : new CCBSetSpriteFrame();
    copy->initWithSpriteFrame(m_frame);
    return copy;
}

void CCBSetSpriteFrame::update(float)
{
    if (m_frame == nullptr) return;
    if (CCSprite* sprite = dynamic_cast<CCSprite*>(m_pTarget)) sprite->setDisplayFrame(m_frame);
}

}  // namespace engine::extension
