#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"

#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/platform/CCCommon.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"

namespace engine::extension {

namespace {

// Cell tags, as the cells are found in the batch node.
enum Scale9SpriteCellTag {
    kScale9SpriteTagCentre = 0,
    kScale9SpriteTagTop = 1,
    kScale9SpriteTagLeft = 2,
    kScale9SpriteTagRight = 3,
    kScale9SpriteTagBottom = 4,
    kScale9SpriteTagTopRight = 5,
    kScale9SpriteTagTopLeft = 6,
    kScale9SpriteTagBottomRight = 7,
    kScale9SpriteTagBottomLeft = 8,
};

// The batch node has nine children at most: one per cell.
constexpr unsigned int kScale9SpriteBatchCapacity = 9;

// Runs a fresh sprite's initialiser and answers it, or null (freed) when that fails.
template <typename Init>
CCScale9Sprite* scale9SpriteMake(Init init)
{
    CCScale9Sprite* sprite = new CCScale9Sprite();
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// Hands every cell with the colour interface to `apply`, stopping at the first empty entry.
template <typename Apply>
void scale9SpriteForEachColoured(CCNode* batchNode, Apply apply)
{
    CCObject* child = nullptr;
    CCARRAY_FOREACH(batchNode->getChildren(), child)
    {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child))
            apply(rgba);
    }
}

} // namespace

CCScale9Sprite::CCScale9Sprite() = default;

CCScale9Sprite::~CCScale9Sprite()
{
    CC_SAFE_RELEASE(m_topLeft);
    CC_SAFE_RELEASE(m_top);
    CC_SAFE_RELEASE(m_topRight);
    CC_SAFE_RELEASE(m_left);
    CC_SAFE_RELEASE(m_centre);
    CC_SAFE_RELEASE(m_right);
    CC_SAFE_RELEASE(m_bottomLeft);
    CC_SAFE_RELEASE(m_bottom);
    CC_SAFE_RELEASE(m_bottomRight);
    CC_SAFE_RELEASE(m_batchNode);
}

// ---------------------------------------------------------------------------------------
// Factories

CCScale9Sprite* CCScale9Sprite::create()
{
    return scale9SpriteMake([](CCScale9Sprite* s) { return s->init(); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file)
{
    return scale9SpriteMake([&](CCScale9Sprite* s) { return s->initWithFile(file); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file, const CCRect& rect)
{
    return scale9SpriteMake([&](CCScale9Sprite* s) { return s->initWithFile(file, rect); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file, const CCRect& rect, const CCRect& capInsets)
{
    return scale9SpriteMake([&](CCScale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::create(const CCRect& capInsets, const char* file)
{
    return scale9SpriteMake([&](CCScale9Sprite* s) { return s->initWithFile(capInsets, file); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* spriteFrame)
{
    return scale9SpriteMake([&](CCScale9Sprite* s) { return s->initWithSpriteFrame(spriteFrame); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* spriteFrame, const CCRect& capInsets)
{
    return scale9SpriteMake([&](CCScale9Sprite* s) { return s->initWithSpriteFrame(spriteFrame, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* spriteFrameName)
{
    CCScale9Sprite* sprite =
        scale9SpriteMake([&](CCScale9Sprite* s) { return s->initWithSpriteFrameName(spriteFrameName); });
    if (!sprite)
        logMessage("Could not allocate CCScale9Sprite()");
    return sprite;
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* spriteFrameName, const CCRect& capInsets)
{
    return scale9SpriteMake([&](CCScale9Sprite* s) { return s->initWithSpriteFrameName(spriteFrameName, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::resizableSpriteWithCapInsets(const CCRect& capInsets)
{
    return scale9SpriteMake([&](CCScale9Sprite* s) {
        return s->initWithBatchNode(m_batchNode, m_spriteRect, m_spriteFrameRotated, capInsets);
    });
}

// ---------------------------------------------------------------------------------------
// Initialisers

bool CCScale9Sprite::init()
{
    return initWithBatchNode(nullptr, CCRectZero, CCRectZero);
}

bool CCScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batchNode, const CCRect& rect, bool rotated,
                                       const CCRect& capInsets)
{
    if (batchNode) {
        // Without a texture there is nothing to cut.
        if (!updateWithBatchNode(batchNode, rect, rotated, capInsets))
            return false;
        setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    m_positionsAreDirty = true;
    return true;
}

bool CCScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batchNode, const CCRect& rect, const CCRect& capInsets)
{
    return initWithBatchNode(batchNode, rect, false, capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets)
{
    // An image that cannot be loaded gives no batch node, and no sprite.
    CCSpriteBatchNode* batchNode = file ? CCSpriteBatchNode::create(file, kScale9SpriteBatchCapacity) : nullptr;
    if (!batchNode)
        return false;
    return initWithBatchNode(batchNode, rect, capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file, const CCRect& rect)
{
    return initWithFile(file, rect, CCRectZero);
}

bool CCScale9Sprite::initWithFile(const CCRect& capInsets, const char* file)
{
    return initWithFile(file, CCRectZero, capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file)
{
    return initWithFile(file, CCRectZero);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* spriteFrame, const CCRect& capInsets)
{
    if (!spriteFrame)
        return false;
    CCSpriteBatchNode* batchNode =
        CCSpriteBatchNode::createWithTexture(spriteFrame->getTexture(), kScale9SpriteBatchCapacity);
    if (!batchNode)
        return false;
    return initWithBatchNode(batchNode, spriteFrame->getRect(), spriteFrame->isRotated(), capInsets);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* spriteFrame)
{
    return initWithSpriteFrame(spriteFrame, CCRectZero);
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* spriteFrameName, const CCRect& capInsets)
{
    if (!spriteFrameName)
        return false;
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(spriteFrameName);
    if (!frame)
        return false;
    return initWithSpriteFrame(frame, capInsets);
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* spriteFrameName)
{
    return initWithSpriteFrameName(spriteFrameName, CCRectZero);
}

// ---------------------------------------------------------------------------------------
// Cutting the cells

bool CCScale9Sprite::updateWithBatchNode(CCSpriteBatchNode* batchNode, const CCRect& rectIn, bool rotated,
                                         const CCRect& capInsets)
{
    CCTexture2D* texture = batchNode ? batchNode->getTexture() : nullptr;
    if (!texture)
        return false;

    m_spriteFrameRotated = rotated;
    const uint8_t opacity = getOpacity();
    const ccColor3B color = getColor();

    removeAllChildrenWithCleanup(true);
    CC_SAFE_RELEASE_NULL(m_topLeft);
    CC_SAFE_RELEASE_NULL(m_top);
    CC_SAFE_RELEASE_NULL(m_topRight);
    CC_SAFE_RELEASE_NULL(m_left);
    CC_SAFE_RELEASE_NULL(m_centre);
    CC_SAFE_RELEASE_NULL(m_right);
    CC_SAFE_RELEASE_NULL(m_bottomLeft);
    CC_SAFE_RELEASE_NULL(m_bottom);
    CC_SAFE_RELEASE_NULL(m_bottomRight);

    if (batchNode != m_batchNode) {
        batchNode->retain();
        CC_SAFE_RELEASE(m_batchNode);
        m_batchNode = batchNode;
    }
    m_batchNode->removeAllChildrenWithCleanup(true);

    m_capInsets = capInsets;

    CCRect rect = rectIn;
    if (rect.equals(CCRectZero)) {
        const CCSize textureSize = texture->getContentSize();
        rect = CCRect(0.0f, 0.0f, textureSize.width, textureSize.height);
    }

    m_spriteRect = rect;
    m_sourceSize = rect.size;
    m_preferredSize = m_sourceSize;
    m_capInsetsInternal = capInsets;
    const float w = rect.size.width;
    const float h = rect.size.height;
    if (m_capInsetsInternal.equals(CCRectZero))
        m_capInsetsInternal = CCRect(w / 3, h / 3, w / 3, h / 3);

    // Columns and rows; nothing is clamped, so too small a region gives negative sizes.
    const float leftW = m_capInsetsInternal.origin.x;
    const float centreW = m_capInsetsInternal.size.width;
    const float rightW = w - (leftW + centreW);
    const float topH = m_capInsetsInternal.origin.y;
    const float centreH = m_capInsetsInternal.size.height;
    const float bottomH = h - (topH + centreH);

    struct Cell {
        CCSprite** sprite;
        CCRect rect;  // relative to the region's origin, y down
        int zOrder;
        int tag;
    };
    // In the order they join the batch node.
    const Cell cells[] = {
        {&m_centre, CCRect(leftW, topH, centreW, centreH), 0, kScale9SpriteTagCentre},
        {&m_top, CCRect(leftW, 0, centreW, topH), 1, kScale9SpriteTagTop},
        {&m_bottom, CCRect(leftW, topH + centreH, centreW, bottomH), 1, kScale9SpriteTagBottom},
        {&m_left, CCRect(0, topH, leftW, centreH), 1, kScale9SpriteTagLeft},
        {&m_right, CCRect(leftW + centreW, topH, rightW, centreH), 1, kScale9SpriteTagRight},
        {&m_topLeft, CCRect(0, 0, leftW, topH), 2, kScale9SpriteTagTopLeft},
        {&m_topRight, CCRect(leftW + centreW, 0, rightW, topH), 2, kScale9SpriteTagTopRight},
        {&m_bottomLeft, CCRect(0, topH + centreH, leftW, bottomH), 2, kScale9SpriteTagBottomLeft},
        {&m_bottomRight, CCRect(leftW + centreW, topH + centreH, rightW, bottomH), 2, kScale9SpriteTagBottomRight},
    };

    CCAffineTransform t = CCAffineTransformMakeIdentity();
    if (!rotated) {
        t = CCAffineTransformTranslate(t, rect.origin.x, rect.origin.y);
    } else {
        // The region lies turned a quarter in the sheet: its top-left corner is at the
        // region's top right, and its x axis runs down the sheet.
        t = CCAffineTransformTranslate(t, rect.origin.x + rect.size.height, rect.origin.y);
        t = CCAffineTransformRotate(t, 1.5707964f);
    }
    for (const Cell& cell : cells) {
        const CCRect placed = CCRectApplyAffineTransform(cell.rect, t);
        CCSprite* sprite = new CCSprite();
        if (!rotated)
            sprite->initWithTexture(texture, placed);
        else
            sprite->initWithTexture(texture, CCRect(placed.origin.x, placed.origin.y, cell.rect.size.width, cell.rect.size.height), true);
        m_batchNode->addChild(sprite, cell.zOrder, cell.tag);
        *cell.sprite = sprite;  // the creation reference is the one the sprite keeps
    }

    setContentSize(rect.size);
    addChild(m_batchNode);

    if (m_spritesGenerated) {
        // Fresh cells start white and opaque.
        setOpacity(opacity);
        setColor(color);
    }
    m_spritesGenerated = true;
    return true;
}

void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* spriteFrame)
{
    if (!spriteFrame)
        return;
    CCSpriteBatchNode* batchNode =
        CCSpriteBatchNode::createWithTexture(spriteFrame->getTexture(), kScale9SpriteBatchCapacity);
    if (!batchNode)
        return;
    updateWithBatchNode(batchNode, spriteFrame->getRect(), spriteFrame->isRotated(), CCRectZero);
    m_insetLeft = 0.0f;
    m_insetTop = 0.0f;
    m_insetRight = 0.0f;
    m_insetBottom = 0.0f;
}

// ---------------------------------------------------------------------------------------
// Sizes and insets

CCSize CCScale9Sprite::getSourceSize() { return m_sourceSize; }
CCSize CCScale9Sprite::getPreferredSize() { return m_preferredSize; }

void CCScale9Sprite::setPreferredSize(const CCSize& size)
{
    setContentSize(size);
    m_preferredSize = size;
}

CCRect CCScale9Sprite::getCapInsets() { return m_capInsets; }

void CCScale9Sprite::setCapInsets(const CCRect& capInsets)
{
    if (!m_batchNode)
        return;
    const CCSize contentSize = m_contentSize;
    updateWithBatchNode(m_batchNode, m_spriteRect, m_spriteFrameRotated, capInsets);
    setContentSize(contentSize);
}

float CCScale9Sprite::getInsetLeft() { return m_insetLeft; }
float CCScale9Sprite::getInsetTop() { return m_insetTop; }
float CCScale9Sprite::getInsetRight() { return m_insetRight; }
float CCScale9Sprite::getInsetBottom() { return m_insetBottom; }

void CCScale9Sprite::setInsetLeft(float inset)
{
    m_insetLeft = inset;
    updateCapInset();
}

void CCScale9Sprite::setInsetTop(float inset)
{
    m_insetTop = inset;
    updateCapInset();
}

void CCScale9Sprite::setInsetRight(float inset)
{
    m_insetRight = inset;
    updateCapInset();
}

void CCScale9Sprite::setInsetBottom(float inset)
{
    m_insetBottom = inset;
    updateCapInset();
}

void CCScale9Sprite::updateCapInset()
{
    CCRect insets;
    if (m_insetLeft == 0.0f && m_insetTop == 0.0f && m_insetRight == 0.0f && m_insetBottom == 0.0f) {
        insets = CCRectZero;
    } else if (!m_spriteFrameRotated) {
        insets = CCRect(m_insetLeft, m_insetTop, m_spriteRect.size.width - m_insetLeft - m_insetRight,
                        m_spriteRect.size.height - m_insetTop - m_insetBottom);
    } else {
        insets = CCRect(m_insetBottom, m_insetLeft, m_spriteRect.size.width - m_insetRight - m_insetLeft,
                        m_spriteRect.size.height - m_insetTop - m_insetBottom);
    }
    setCapInsets(insets);
}

void CCScale9Sprite::setContentSize(const CCSize& size)
{
    CCNode::setContentSize(size);
    m_positionsAreDirty = true;
}

// ---------------------------------------------------------------------------------------
// Layout and drawing

void CCScale9Sprite::updatePositions()
{
    if (!(m_topLeft && m_topRight && m_bottomRight && m_bottomLeft && m_centre))
        return;

    const CCSize size = m_contentSize;
    const float sizableWidth = size.width - m_topLeft->getContentSize().width - m_topRight->getContentSize().width;
    const float sizableHeight =
        size.height - m_topLeft->getContentSize().height - m_bottomRight->getContentSize().height;
    const float horizontalScale = sizableWidth / m_centre->getContentSize().width;
    const float verticalScale = sizableHeight / m_centre->getContentSize().height;
    m_centre->setScaleX(horizontalScale);
    m_centre->setScaleY(verticalScale);

    const float rescaledWidth = m_centre->getContentSize().width * horizontalScale;
    const float rescaledHeight = m_centre->getContentSize().height * verticalScale;
    const float leftWidth = m_bottomLeft->getContentSize().width;
    const float bottomHeight = m_bottomLeft->getContentSize().height;

    for (CCSprite* cell : {m_bottomLeft, m_bottomRight, m_topLeft, m_topRight, m_left, m_right, m_bottom, m_top,
                           m_centre}) {
        if (cell)
            cell->setAnchorPoint(CCPointZero);
    }

    m_bottomLeft->setPosition(CCPoint(0, 0));
    m_bottomRight->setPosition(CCPoint(leftWidth + rescaledWidth, 0));
    m_topLeft->setPosition(CCPoint(0, bottomHeight + rescaledHeight));
    m_topRight->setPosition(CCPoint(leftWidth + rescaledWidth, bottomHeight + rescaledHeight));
    if (m_left) {
        m_left->setPosition(CCPoint(0, bottomHeight));
        m_left->setScaleY(verticalScale);
    }
    if (m_right) {
        m_right->setPosition(CCPoint(leftWidth + rescaledWidth, bottomHeight));
        m_right->setScaleY(verticalScale);
    }
    if (m_bottom) {
        m_bottom->setPosition(CCPoint(leftWidth, 0));
        m_bottom->setScaleX(horizontalScale);
    }
    if (m_top) {
        m_top->setPosition(CCPoint(leftWidth, bottomHeight + rescaledHeight));
        m_top->setScaleX(horizontalScale);
    }
    m_centre->setPosition(CCPoint(leftWidth, bottomHeight));
}

void CCScale9Sprite::visit()
{
    if (m_positionsAreDirty) {
        updatePositions();
        m_positionsAreDirty = false;
    }
    CCNodeRGBA::visit();
}

// ---------------------------------------------------------------------------------------
// Colour and opacity: the sprite's own values, pushed to the cells. A parent's displayed
// value replaces the own one instead of being multiplied with it.

uint8_t CCScale9Sprite::getOpacity() { return m_opacity; }

void CCScale9Sprite::setOpacity(uint8_t opacity)
{
    if (!m_batchNode)
        return;
    m_opacity = opacity;
    scale9SpriteForEachColoured(m_batchNode, [&](CCRGBAProtocol* rgba) { rgba->setOpacity(opacity); });
}

void CCScale9Sprite::updateDisplayedOpacity(uint8_t parentOpacity)
{
    CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
    setOpacity(parentOpacity);
}

const ccColor3B& CCScale9Sprite::getColor() { return m_color; }

void CCScale9Sprite::setColor(const ccColor3B& color)
{
    if (!m_batchNode)
        return;
    m_color = color;
    scale9SpriteForEachColoured(m_batchNode, [&](CCRGBAProtocol* rgba) { rgba->setColor(color); });
}

void CCScale9Sprite::updateDisplayedColor(const ccColor3B& parentColor)
{
    CCNodeRGBA::updateDisplayedColor(parentColor);
    setColor(parentColor);
}

void CCScale9Sprite::setOpacityModifyRGB(bool value)
{
    if (!m_batchNode)
        return;
    m_opacityModifyRGB = value;
    scale9SpriteForEachColoured(m_batchNode, [&](CCRGBAProtocol* rgba) { rgba->setOpacityModifyRGB(value); });
}

bool CCScale9Sprite::isOpacityModifyRGB() { return m_opacityModifyRGB; }

} // namespace engine::extension
