#include "engine/sprite_nodes/CCSprite.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCAnimation.h"
#include "engine/sprite_nodes/CCAnimationCache.h"
#include "engine/sprite_nodes/CCAnimationFrame.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureAtlas.h"
#include "engine/textures/CCTextureCache.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

namespace engine {

namespace {

// The texture a null texture stands for: 2 x 2 opaque white pixels, shared through the
// texture cache.
constexpr const char* kWhiteTextureKey = "cc_2x2_white_image";

CCTexture2D* whiteTexture()
{
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* texture = cache->textureForKey(kWhiteTextureKey))
        return texture;
    unsigned char pixels[16];
    std::memset(pixels, 0xFF, sizeof(pixels));
    auto* image = new CCImage();
    CCTexture2D* texture = nullptr;
    if (image->initWithImageData(pixels, sizeof(pixels), CCImage::kFormatRawData, 2, 2, 8))
        texture = cache->addUIImage(image, kWhiteTextureKey);
    image->release();
    return texture;
}

template <typename T>
T* createWith(bool (T::*init)())
{
    auto* object = new (std::nothrow) T();
    if (object && (object->*init)()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace

CCSprite::CCSprite() = default;

CCSprite::~CCSprite()
{
    if (m_pobTexture)
        m_pobTexture->release();
}

// ---- Creation ---------------------------------------------------------------------------

CCSprite* CCSprite::create()
{
    return createWith<CCSprite>(&CCSprite::init);
}

CCSprite* CCSprite::create(const char* fileName)
{
    auto* sprite = new (std::nothrow) CCSprite();
    if (sprite && sprite->initWithFile(fileName)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

CCSprite* CCSprite::create(const char* fileName, const CCRect& rect)
{
    auto* sprite = new (std::nothrow) CCSprite();
    if (sprite && sprite->initWithFile(fileName, rect)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture)
{
    auto* sprite = new (std::nothrow) CCSprite();
    if (sprite && sprite->initWithTexture(texture)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    auto* sprite = new (std::nothrow) CCSprite();
    if (sprite && sprite->initWithTexture(texture, rect)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    auto* sprite = new (std::nothrow) CCSprite();
    if (sprite && sprite->initWithSpriteFrame(frame)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

CCSprite* CCSprite::createWithSpriteFrameName(const char* frameName)
{
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(frameName);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

// ---- Initialisation -----------------------------------------------------------------------

bool CCSprite::init()
{
    return initWithTexture(nullptr, CCRectZero);
}

bool CCSprite::initWithTexture(CCTexture2D* texture)
{
    CCRect rect;
    if (texture)
        rect.size = texture->getContentSize();
    return initWithTexture(texture, rect);
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return initWithTexture(texture, rect, false);
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated)
{
    if (!CCNodeRGBA::init())
        return false;
    m_pobBatchNode = nullptr;
    m_bRecursiveDirty = false;
    setDirty(false);
    m_bOpacityModifyRGB = true;
    m_sBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    m_bFlipX = m_bFlipY = false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_obOffsetPosition = CCPointZero;
    m_bHasChildren = false;

    std::memset(&m_sQuad, 0, sizeof(m_sQuad));
    const ccColor4B white{255, 255, 255, 255};
    m_sQuad.bl.colors = white;
    m_sQuad.br.colors = white;
    m_sQuad.tl.colors = white;
    m_sQuad.tr.colors = white;

    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    setBatchNode(nullptr);
    return true;
}

bool CCSprite::initWithFile(const char* fileName)
{
    if (!fileName)
        return false;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
    return texture ? initWithTexture(texture) : false;
}

bool CCSprite::initWithFile(const char* fileName, const CCRect& rect)
{
    if (!fileName)
        return false;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
    return texture ? initWithTexture(texture, rect) : false;
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame)
        return false;
    const bool result = initWithTexture(frame->getTexture(), frame->getRect());
    setDisplayFrame(frame);
    return result;
}

bool CCSprite::initWithSpriteFrameName(const char* frameName)
{
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(frameName);
    return frame ? initWithSpriteFrame(frame) : false;
}

// ---- Texture and rectangle ----------------------------------------------------------------

void CCSprite::setTexture(CCTexture2D* texture)
{
    // A batched sprite samples its batch node's texture, whatever it is given.
    if (m_pobBatchNode)
        return;
    if (!texture)
        texture = whiteTexture();
    if (texture == m_pobTexture)
        return;
    if (texture)
        texture->retain();
    if (m_pobTexture)
        m_pobTexture->release();
    m_pobTexture = texture;
    updateBlendFunc();
}

void CCSprite::updateBlendFunc()
{
    if (m_pobTexture && m_pobTexture->hasPremultipliedAlpha()) {
        m_sBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(true);
    } else {
        m_sBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(false);
    }
}

void CCSprite::setTextureRect(const CCRect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize)
{
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);

    CCPoint relativeOffset = m_obUnflippedOffsetPositionFromCenter;
    if (m_bFlipX)
        relativeOffset.x = -relativeOffset.x;
    if (m_bFlipY)
        relativeOffset.y = -relativeOffset.y;
    m_obOffsetPosition.x = relativeOffset.x + (m_contentSize.width - m_obRect.size.width) / 2;
    m_obOffsetPosition.y = relativeOffset.y + (m_contentSize.height - m_obRect.size.height) / 2;

    if (m_pobBatchNode)
        setDirty(true);
    else
        setSelfRenderedVertices();
}

void CCSprite::setSelfRenderedVertices()
{
    const float x1 = m_obOffsetPosition.x;
    const float y1 = m_obOffsetPosition.y;
    const float x2 = x1 + m_obRect.size.width;
    const float y2 = y1 + m_obRect.size.height;
    m_sQuad.bl.vertices = ccVertex3F{x1, y1, 0};
    m_sQuad.br.vertices = ccVertex3F{x2, y1, 0};
    m_sQuad.tl.vertices = ccVertex3F{x1, y2, 0};
    m_sQuad.tr.vertices = ccVertex3F{x2, y2, 0};
}

void CCSprite::setTextureCoords(const CCRect& rectInPoints)
{
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    const CCRect rect(rectInPoints.origin.x * scale, rectInPoints.origin.y * scale, rectInPoints.size.width * scale,
                      rectInPoints.size.height * scale);

    CCTexture2D* texture = m_pobBatchNode ? m_pobTextureAtlas->getTexture() : m_pobTexture;
    if (!texture)
        return;
    const auto atlasWidth = static_cast<float>(texture->getPixelsWide());
    const auto atlasHeight = static_cast<float>(texture->getPixelsHigh());

    // Half a texel in from every edge, so that neighbouring images of a sheet never bleed in.
    float left = (2 * rect.origin.x + 1) / (2 * atlasWidth);
    float top = (2 * rect.origin.y + 1) / (2 * atlasHeight);
    if (m_bRectRotated) {
        float right = left + (2 * rect.size.height - 2) / (2 * atlasWidth);
        float bottom = top + (2 * rect.size.width - 2) / (2 * atlasHeight);
        if (m_bFlipX)
            std::swap(top, bottom);
        if (m_bFlipY)
            std::swap(left, right);
        m_sQuad.bl.texCoords = ccTex2F{left, top};
        m_sQuad.br.texCoords = ccTex2F{left, bottom};
        m_sQuad.tl.texCoords = ccTex2F{right, top};
        m_sQuad.tr.texCoords = ccTex2F{right, bottom};
    } else {
        float right = left + (2 * rect.size.width - 2) / (2 * atlasWidth);
        float bottom = top + (2 * rect.size.height - 2) / (2 * atlasHeight);
        if (m_bFlipX)
            std::swap(left, right);
        if (m_bFlipY)
            std::swap(top, bottom);
        m_sQuad.bl.texCoords = ccTex2F{left, bottom};
        m_sQuad.br.texCoords = ccTex2F{right, bottom};
        m_sQuad.tl.texCoords = ccTex2F{left, top};
        m_sQuad.tr.texCoords = ccTex2F{right, top};
    }
}

void CCSprite::setFlipX(bool flipX)
{
    if (m_bFlipX == flipX)
        return;
    m_bFlipX = flipX;
    setTextureRect(m_obRect, m_bRectRotated, m_contentSize);
}

void CCSprite::setFlipY(bool flipY)
{
    if (m_bFlipY == flipY)
        return;
    m_bFlipY = flipY;
    setTextureRect(m_obRect, m_bRectRotated, m_contentSize);
}

// ---- Batch membership and the batched quad ---------------------------------------------------

void CCSprite::setBatchNode(CCSpriteBatchNode* batchNode)
{
    m_pobBatchNode = batchNode;
    if (batchNode) {
        m_transformToBatch = CCAffineTransformIdentity;
        m_pobTextureAtlas = batchNode->getTextureAtlas();
    } else {
        m_uAtlasIndex = kIndexNotInitialized;
        m_pobTextureAtlas = nullptr;
        m_bRecursiveDirty = false;
        setDirty(false);
        setSelfRenderedVertices();
    }
}

void CCSprite::updateTransform()
{
    if (isDirty()) {
        auto* parentSprite = m_parent && m_parent != m_pobBatchNode ? dynamic_cast<CCSprite*>(m_parent) : nullptr;
        if (!m_visible || (parentSprite && parentSprite->m_bShouldBeHidden)) {
            m_sQuad.br.vertices = m_sQuad.tl.vertices = m_sQuad.tr.vertices = m_sQuad.bl.vertices =
                ccVertex3F{0, 0, 0};
            m_bShouldBeHidden = true;
        } else {
            m_bShouldBeHidden = false;
            if (!m_parent || m_parent == m_pobBatchNode || !parentSprite)
                m_transformToBatch = nodeToParentTransform();
            else
                m_transformToBatch = CCAffineTransformConcat(nodeToParentTransform(), parentSprite->m_transformToBatch);

            const CCAffineTransform& t = m_transformToBatch;
            const float x1 = m_obOffsetPosition.x;
            const float y1 = m_obOffsetPosition.y;
            const float x2 = x1 + m_obRect.size.width;
            const float y2 = y1 + m_obRect.size.height;
            const float z = m_vertexZ;
            m_sQuad.bl.vertices = ccVertex3F{x1 * t.a + y1 * t.c + t.tx, x1 * t.b + y1 * t.d + t.ty, z};
            m_sQuad.br.vertices = ccVertex3F{x2 * t.a + y1 * t.c + t.tx, x2 * t.b + y1 * t.d + t.ty, z};
            m_sQuad.tr.vertices = ccVertex3F{x2 * t.a + y2 * t.c + t.tx, x2 * t.b + y2 * t.d + t.ty, z};
            m_sQuad.tl.vertices = ccVertex3F{x1 * t.a + y2 * t.c + t.tx, x1 * t.b + y2 * t.d + t.ty, z};
        }
        if (m_pobTextureAtlas)
            m_pobTextureAtlas->updateQuad(&m_sQuad, m_uAtlasIndex);
        m_bRecursiveDirty = false;
        setDirty(false);
    }
    CCNode::updateTransform();
}

void CCSprite::markTransformDirty()
{
    if (m_pobBatchNode && !m_bRecursiveDirty) {
        m_bRecursiveDirty = true;
        setDirty(true);
        if (m_bHasChildren)
            setDirtyRecursively(true);
    }
}

void CCSprite::setDirtyRecursively(bool value)
{
    m_bRecursiveDirty = value;
    setDirty(value);
    if (m_bHasChildren && m_children) {
        for (CCObject* item : *m_children) {
            if (auto* child = dynamic_cast<CCSprite*>(item))
                child->setDirtyRecursively(true);
        }
    }
}

void CCSprite::setReorderChildDirtyRecursively()
{
    if (m_reorderChildDirty)
        return;
    m_reorderChildDirty = true;
    for (CCNode* node = m_parent; node && node != m_pobBatchNode; node = node->getParent()) {
        auto* sprite = dynamic_cast<CCSprite*>(node);
        if (!sprite)
            break;
        sprite->setReorderChildDirtyRecursively();
    }
}

// ---- Transform setters ----------------------------------------------------------------------

void CCSprite::setVertexZ(float vertexZ)
{
    CCNodeRGBA::setVertexZ(vertexZ);
    markTransformDirty();
}

void CCSprite::setScaleX(float scaleX)
{
    CCNodeRGBA::setScaleX(scaleX);
    markTransformDirty();
}

void CCSprite::setScaleY(float scaleY)
{
    CCNodeRGBA::setScaleY(scaleY);
    markTransformDirty();
}

void CCSprite::setScale(float scale)
{
    CCNodeRGBA::setScale(scale);
    markTransformDirty();
}

void CCSprite::setScale(float scaleX, float scaleY)
{
    CCNodeRGBA::setScale(scaleX, scaleY);
    markTransformDirty();
}

void CCSprite::setPosition(const CCPoint& position)
{
    CCNodeRGBA::setPosition(position);
    markTransformDirty();
}

void CCSprite::setSkewX(float skewX)
{
    CCNodeRGBA::setSkewX(skewX);
    markTransformDirty();
}

void CCSprite::setSkewY(float skewY)
{
    CCNodeRGBA::setSkewY(skewY);
    markTransformDirty();
}

void CCSprite::setAnchorPoint(const CCPoint& anchorPoint)
{
    CCNodeRGBA::setAnchorPoint(anchorPoint);
    markTransformDirty();
}

void CCSprite::setVisible(bool visible)
{
    CCNodeRGBA::setVisible(visible);
    markTransformDirty();
}

void CCSprite::setRotation(float rotation)
{
    CCNodeRGBA::setRotation(rotation);
    markTransformDirty();
}

void CCSprite::setRotationX(float rotationX)
{
    CCNodeRGBA::setRotationX(rotationX);
    markTransformDirty();
}

void CCSprite::setRotationY(float rotationY)
{
    CCNodeRGBA::setRotationY(rotationY);
    markTransformDirty();
}

void CCSprite::setIgnoreAnchorPointForPosition(bool ignore)
{
    CCNodeRGBA::setIgnoreAnchorPointForPosition(ignore);
}

// ---- Children -----------------------------------------------------------------------------

void CCSprite::addChild(CCNode* child)
{
    CCNodeRGBA::addChild(child);
}

void CCSprite::addChild(CCNode* child, int zOrder)
{
    CCNodeRGBA::addChild(child, zOrder);
}

void CCSprite::addChild(CCNode* child, int zOrder, int tag)
{
    if (!child)
        return;
    if (m_pobBatchNode) {
        // Children of a batched sprite are sprites of the same texture; they get quads too.
        if (auto* sprite = dynamic_cast<CCSprite*>(child)) {
            m_pobBatchNode->appendChild(sprite);
            if (!m_reorderChildDirty)
                setReorderChildDirtyRecursively();
        }
    }
    CCNodeRGBA::addChild(child, zOrder, tag);
    m_bHasChildren = true;
}

void CCSprite::reorderChild(CCNode* child, int zOrder)
{
    if (!child || zOrder == child->getZOrder())
        return;
    if (m_pobBatchNode && !m_reorderChildDirty) {
        setReorderChildDirtyRecursively();
        m_pobBatchNode->reorderBatch(true);
    }
    CCNodeRGBA::reorderChild(child, zOrder);
}

void CCSprite::removeChild(CCNode* child, bool cleanup)
{
    if (m_pobBatchNode) {
        if (auto* sprite = dynamic_cast<CCSprite*>(child))
            m_pobBatchNode->removeSpriteFromAtlas(sprite);
    }
    CCNodeRGBA::removeChild(child, cleanup);
}

void CCSprite::removeAllChildrenWithCleanup(bool cleanup)
{
    if (m_pobBatchNode && m_children) {
        for (CCObject* item : *m_children) {
            if (auto* sprite = dynamic_cast<CCSprite*>(item))
                m_pobBatchNode->removeSpriteFromAtlas(sprite);
        }
    }
    CCNodeRGBA::removeAllChildrenWithCleanup(cleanup);
    m_bHasChildren = false;
}

void CCSprite::sortAllChildren()
{
    if (!m_reorderChildDirty)
        return;
    if (m_children) {
        CCObject** items = m_children->data->arr;
        const unsigned int n = m_children->count();
        for (unsigned int i = 1; i < n; ++i) {
            auto* item = static_cast<CCNode*>(items[i]);
            int j = static_cast<int>(i) - 1;
            while (j >= 0) {
                auto* other = static_cast<CCNode*>(items[j]);
                if (item->getZOrder() < other->getZOrder() ||
                    (item->getZOrder() == other->getZOrder() &&
                     item->getOrderOfArrival() < other->getOrderOfArrival())) {
                    items[j + 1] = other;
                    --j;
                } else {
                    break;
                }
            }
            items[j + 1] = item;
        }
        if (m_pobBatchNode) {
            for (CCObject* item : *m_children)
                static_cast<CCNode*>(item)->sortAllChildren();
        }
    }
    m_reorderChildDirty = false;
}

// ---- Drawing ------------------------------------------------------------------------------

void CCSprite::draw()
{
    setUpDraw();
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    ccGLBindTexture2D(m_pobTexture ? m_pobTexture->getName() : 0);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);

    // Client-side arrays: no vertex buffer may be bound here.
    constexpr GLsizei kStride = sizeof(ccV3F_C4B_T2F);
    const auto* base = reinterpret_cast<const unsigned char*>(&m_sQuad.tl);
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, kStride,
                          base + offsetof(ccV3F_C4B_T2F, vertices));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, kStride,
                          base + offsetof(ccV3F_C4B_T2F, texCoords));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          base + offsetof(ccV3F_C4B_T2F, colors));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++g_uNumberOfDraws;
}

// ---- Colour -------------------------------------------------------------------------------

void CCSprite::updateColor()
{
    ccColor4B color{m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity};
    if (m_bOpacityModifyRGB) {
        const float factor = m_displayedOpacity / 255.0f;
        color.r = static_cast<uint8_t>(color.r * factor);
        color.g = static_cast<uint8_t>(color.g * factor);
        color.b = static_cast<uint8_t>(color.b * factor);
    }
    m_sQuad.bl.colors = color;
    m_sQuad.br.colors = color;
    m_sQuad.tl.colors = color;
    m_sQuad.tr.colors = color;

    if (m_pobBatchNode) {
        if (m_uAtlasIndex != kIndexNotInitialized)
            m_pobTextureAtlas->updateQuad(&m_sQuad, m_uAtlasIndex);
        else
            setDirty(true);
    }
}

void CCSprite::setOpacity(uint8_t opacity)
{
    CCNodeRGBA::setOpacity(opacity);
    updateColor();
}

void CCSprite::updateDisplayedOpacity(uint8_t parentOpacity)
{
    CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void CCSprite::setColor(const ccColor3B& color)
{
    CCNodeRGBA::setColor(color);
    updateColor();
}

void CCSprite::updateDisplayedColor(const ccColor3B& parentColor)
{
    CCNodeRGBA::updateDisplayedColor(parentColor);
    updateColor();
}

void CCSprite::setOpacityModifyRGB(bool value)
{
    if (m_bOpacityModifyRGB == value)
        return;
    m_bOpacityModifyRGB = value;
    updateColor();
}

// ---- Frames -------------------------------------------------------------------------------

void CCSprite::setDisplayFrame(CCSpriteFrame* frame)
{
    if (!frame)
        return;
    m_obUnflippedOffsetPositionFromCenter = frame->getOffset();
    CCTexture2D* texture = frame->getTexture();
    if (texture != m_pobTexture)
        setTexture(texture);
    m_bRectRotated = frame->isRotated();
    setTextureRect(frame->getRect(), m_bRectRotated, frame->getOriginalSize());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame)
{
    if (!frame)
        return false;
    CCTexture2D* texture = frame->getTexture();
    const GLuint frameName = texture ? texture->getName() : 0;
    const GLuint ownName = m_pobTexture ? m_pobTexture->getName() : 0;
    return frame->getRect().equals(m_obRect) && frameName == ownName &&
           frame->getOffset().equals(m_obUnflippedOffsetPositionFromCenter);
}

CCSpriteFrame* CCSprite::getDisplayFrame()
{
    const float s = CCDirector::sharedDirector()->getContentScaleFactor();
    const CCRect rect(m_obRect.origin.x * s, m_obRect.origin.y * s, m_obRect.size.width * s,
                      m_obRect.size.height * s);
    return CCSpriteFrame::createWithTexture(m_pobTexture, rect, m_bRectRotated,
                                            m_obUnflippedOffsetPositionFromCenter * s, m_contentSize * s);
}

void CCSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex)
{
    CCAnimation* animation = CCAnimationCache::sharedAnimationCache()->animationByName(animationName);
    if (!animation || frameIndex < 0)
        return;
    CCArray* frames = animation->getFrames();
    if (!frames || static_cast<unsigned int>(frameIndex) >= frames->count())
        return;
    if (auto* frame = dynamic_cast<CCAnimationFrame*>(frames->objectAtIndex(static_cast<unsigned int>(frameIndex))))
        setDisplayFrame(frame->getSpriteFrame());
}

} // namespace engine
