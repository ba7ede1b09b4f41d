#include "engine/sprite_nodes/CCAnimationFrame.h"

#include "engine/CCDictionary.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"

#include <new>

namespace engine {

CCAnimationFrame::CCAnimationFrame() = default;

CCAnimationFrame::~CCAnimationFrame()
{
    if (m_pSpriteFrame)
        m_pSpriteFrame->release();
    if (m_pUserInfo)
        m_pUserInfo->release();
}

bool CCAnimationFrame::initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo)
{
    setSpriteFrame(spriteFrame);
    setDelayUnits(delayUnits);
    setUserInfo(userInfo);
    return true;
}

void CCAnimationFrame::setSpriteFrame(CCSpriteFrame* spriteFrame)
{
    if (spriteFrame == m_pSpriteFrame)
        return;
    if (spriteFrame)
        spriteFrame->retain();
    if (m_pSpriteFrame)
        m_pSpriteFrame->release();
    m_pSpriteFrame = spriteFrame;
}

void CCAnimationFrame::setUserInfo(CCDictionary* userInfo)
{
    if (userInfo == m_pUserInfo)
        return;
    if (userInfo)
        userInfo->retain();
    if (m_pUserInfo)
        m_pUserInfo->release();
    m_pUserInfo = userInfo;
}

CCObject* CCAnimationFrame::copyWithZone(CCZone* zone)
{
    CCAnimationFrame* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = dynamic_cast<CCAnimationFrame*>(zone->m_pCopyObject);
        if (!copy)
            return nullptr;
    } else {
        copy = new (std::nothrow) CCAnimationFrame();
        if (!copy)
            return nullptr;
    }
    CCSpriteFrame* frame = m_pSpriteFrame ? static_cast<CCSpriteFrame*>(m_pSpriteFrame->copy()) : nullptr;
    CCDictionary* info = m_pUserInfo ? static_cast<CCDictionary*>(m_pUserInfo->copy()) : nullptr;
    if (frame)
        frame->autorelease();
    if (info)
        info->autorelease();
    copy->initWithSpriteFrame(frame, m_fDelayUnits, info);
    return copy;
}

} // namespace engine
