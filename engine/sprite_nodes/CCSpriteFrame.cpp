#include "engine/sprite_nodes/CCSpriteFrame.h"

#include "engine/CCDirector.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

#include <new>

namespace engine {

namespace {

float contentScale()
{
    return CCDirector::sharedDirector()->getContentScaleFactor();
}

} // namespace

CCSpriteFrame::CCSpriteFrame() = default;

CCSpriteFrame::~CCSpriteFrame()
{
    if (m_pobTexture)
        m_pobTexture->release();
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    const float s = contentScale();
    const CCRect inPixels(rect.origin.x * s, rect.origin.y * s, rect.size.width * s, rect.size.height * s);
    return createWithTexture(texture, inPixels, false, CCPointZero, inPixels.size);
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                                const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels)
{
    auto* frame = new (std::nothrow) CCSpriteFrame();
    if (!frame)
        return nullptr;
    frame->initWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    frame->autorelease();
    return frame;
}

CCSpriteFrame* CCSpriteFrame::create(const char* fileName, const CCRect& rectInPixels, bool rotated,
                                     const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels)
{
    auto* frame = new (std::nothrow) CCSpriteFrame();
    if (!frame)
        return nullptr;
    frame->initWithTextureFilename(fileName, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    frame->autorelease();
    return frame;
}

void CCSpriteFrame::setPixelValues(const CCRect& rectInPixels, bool rotated, const CCPoint& offsetInPixels,
                                   const CCSize& originalSizeInPixels)
{
    const float s = contentScale();
    m_obRectInPixels = rectInPixels;
    m_obRect = CCRect(rectInPixels.origin.x / s, rectInPixels.origin.y / s, rectInPixels.size.width / s,
                      rectInPixels.size.height / s);
    m_obOffsetInPixels = offsetInPixels;
    m_obOffset = CCPoint(offsetInPixels.x / s, offsetInPixels.y / s);
    m_obOriginalSizeInPixels = originalSizeInPixels;
    m_obOriginalSize = CCSize(originalSizeInPixels.width / s, originalSizeInPixels.height / s);
    m_bRotated = rotated;
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                    const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels)
{
    setTexture(texture);
    setPixelValues(rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    return true;
}

bool CCSpriteFrame::initWithTextureFilename(const char* fileName, const CCRect& rectInPixels, bool rotated,
                                            const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels)
{
    setTexture(nullptr);
    m_strTextureFilename = fileName ? fileName : "";
    setPixelValues(rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    return true;
}

CCObject* CCSpriteFrame::copyWithZone(CCZone*)
{
    auto* copy = new (std::nothrow) CCSpriteFrame();
    if (!copy)
        return nullptr;
    copy->initWithTextureFilename(m_strTextureFilename.c_str(), m_obRectInPixels, m_bRotated, m_obOffsetInPixels,
                                  m_obOriginalSizeInPixels);
    copy->setTexture(m_pobTexture);
    return copy;
}

CCTexture2D* CCSpriteFrame::getTexture()
{
    if (m_pobTexture)
        return m_pobTexture;
    if (!m_strTextureFilename.empty())
        return CCTextureCache::sharedTextureCache()->addImage(m_strTextureFilename.c_str());
    return nullptr;
}

void CCSpriteFrame::setTexture(CCTexture2D* texture)
{
    if (texture)
        texture->retain();
    if (m_pobTexture)
        m_pobTexture->release();
    m_pobTexture = texture;
}

} // namespace engine
