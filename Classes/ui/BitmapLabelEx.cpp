#include "Classes/ui/BitmapLabelEx.h"

#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/FontInfo.h"
#include "Classes/ui/FontInfoCache.h"
#include "Classes/ui/FontInfoList.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/util/text/TextSplit.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/actions/CCAction.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/textures/CCTexture2D.h"

#include <algorithm>

using engine::CCAction;
using engine::CCArray;
using engine::CCObject;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCSpriteBatchNode;

BitmapLabelEx::BitmapLabelEx() : m_glyphs(new CCArray()), m_glyphInfos(new CCArray())
{
    m_glyphs->init();
    m_glyphInfos->init();
}

BitmapLabelEx::~BitmapLabelEx()
{
    // The glyphs stay in the batch node: a label made and let go still shows its text until
    // the screen clears its batch (clearGlyphs takes them out on purpose).
    m_glyphs->release();
    m_glyphInfos->release();
    if (m_batchNode)
        m_batchNode->release();
}

BitmapLabelEx* BitmapLabelEx::create(CCSpriteBatchNode* batchNode, const std::string& fontFile,
                                     const std::string& text, const CCPoint& anchor, float x, float y, float scale)
{
    if (!batchNode)
        return nullptr;
    BitmapLabelEx* label = new BitmapLabelEx();
    if (!label->initWithTexture(batchNode->getTexture())) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    label->setOpacity(255);
    label->m_fontFile = fontFile;
    label->m_designX = x;
    label->m_designY = y;
    label->CCSprite::setPosition(convertTopLeftPoint(x, y));
    label->m_text = text;
    label->m_batchNode = batchNode;
    batchNode->retain();
    label->CCSprite::setScale(scale);
    label->setAnchorPoint(anchor);
    label->setString(text);
    return label;
}

void BitmapLabelEx::setZOrder(int zOrder)
{
    m_glyphZOrder = zOrder;
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_glyphs, object)
    {
        auto* glyph = static_cast<GameSprite*>(object);
        if (glyph->getParent())
            glyph->getParent()->reorderChild(glyph, zOrder);
        else
            glyph->setZOrder(zOrder);
    }
}

void BitmapLabelEx::setScale(float scale)
{
    CCSprite::setScale(scale);
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_glyphs, object)
    {
        static_cast<GameSprite*>(object)->setScale(scale);
    }
}

void BitmapLabelEx::setVisible(bool visible)
{
    CCSprite::setVisible(visible);
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_glyphs, object)
    {
        static_cast<GameSprite*>(object)->setVisible(visible);
    }
}

void BitmapLabelEx::setColor(const engine::ccColor3B& color)
{
    CCSprite::setColor(color);
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_glyphs, object)
    {
        static_cast<GameSprite*>(object)->setColor(color);
    }
}

void BitmapLabelEx::draw()
{
    // The label shows nothing itself; its glyphs are drawn by the batch node.
    if (getActionManager()->numberOfRunningActionsInTarget(this) > 0) {
        m_actionsRunning = true;
        layoutGlyphs(true);
    } else if (m_actionsRunning) {
        layoutGlyphs(true);
        m_actionsRunning = false;
    }
}

void BitmapLabelEx::setPosition(float x, float y)
{
    m_designX = x;
    m_designY = y;
    CCSprite::setPosition(convertTopLeftPoint(x, y));
    layoutGlyphs(false);
}

void BitmapLabelEx::clearGlyphs()
{
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_glyphs, object)
    {
        auto* glyph = static_cast<GameSprite*>(object);
        if (glyph->getParent())
            glyph->getParent()->removeChild(glyph, true);
    }
    m_glyphs->removeAllObjects();
    m_glyphInfos->removeAllObjects();
}

void BitmapLabelEx::setString(const std::string& text)
{
    m_text = text;
    clearGlyphs();
    if (!m_batchNode)
        return;
    FontInfoList* list = FontInfoCache::shared()->getFontInfoList(m_fontFile);
    engine::CCTexture2D* texture = m_batchNode->getTexture();
    float contentScale = engine::CCDirector::sharedDirector()->getContentScaleFactor();
    if (contentScale <= 0.0f)
        contentScale = 1.0f;
    for (const std::string& character : splitUtf8Characters(text)) {
        FontInfo* info = list->getGlyph(character);
        if (!info)
            continue;
        CCRect rect(info->x / contentScale, info->y / contentScale, info->width / contentScale,
                    info->height / contentScale);
        GameSprite* glyph = GameSprite::createWithTextureRect(texture, rect);
        if (!glyph)
            continue;
        glyph->setAnchorPoint(CCPoint(0.0f, 1.0f));
        glyph->setScaleX(getScaleX());
        glyph->setScaleY(getScaleY());
        glyph->setColor(getColor());
        glyph->setVisible(isVisible());
        m_batchNode->addChild(glyph, m_glyphZOrder);
        m_glyphs->addObject(glyph);
        m_glyphInfos->addObject(info);
    }
    layoutGlyphs(false);
}

CCSize BitmapLabelEx::getTextSize(bool scaled) const
{
    float width = 0.0f;
    int height = 0;
    for (unsigned int i = 0; i < m_glyphs->count(); ++i) {
        auto* info = static_cast<FontInfo*>(m_glyphInfos->objectAtIndex(i));
        width += info->xAdvance * getScaleX();
        height = std::max(height, getScaledHeight(static_cast<GameSprite*>(m_glyphs->objectAtIndex(i))));
    }
    return CCSize(width, scaled ? height * getScaleY() : static_cast<float>(height));
}

void BitmapLabelEx::layoutGlyphs(bool forActions)
{
    CCPoint design = convertTopLeftPoint(getPosition().x, getPosition().y);
    const CCPoint& anchor = getAnchorPoint();
    float sx = getScaleX();
    float sy = getScaleY();
    if (forActions) {
        CCObject* object = nullptr;
        CCARRAY_FOREACH(m_glyphs, object)
        {
            static_cast<GameSprite*>(object)->setScaleX(sx);
            static_cast<GameSprite*>(object)->setScaleY(sy);
        }
    }
    CCSize size = getTextSize(!forActions);
    float pen = design.x;
    if (anchor.x == 1.0f)
        pen -= size.width;
    else if (anchor.x == 0.5f)
        pen -= size.width / 2.0f;
    float top = design.y;
    if (anchor.y == 0.0f)
        top -= size.height;
    else if (anchor.y == 0.5f)
        top -= size.height / 2.0f;
    for (unsigned int i = 0; i < m_glyphs->count(); ++i) {
        auto* glyph = static_cast<GameSprite*>(m_glyphs->objectAtIndex(i));
        auto* info = static_cast<FontInfo*>(m_glyphInfos->objectAtIndex(i));
        if (forActions) {
            glyph->setAnchorPoint(CCPoint(0.0f, 1.0f));
            glyph->setPosition(pen + info->xOffset * sx, top + info->yOffset * sy);
        } else {
            glyph->setAnchorPoint(CCPoint(0.5f, 0.5f));
            glyph->setScaleX(sx);
            glyph->setScaleY(sy);
            int w = getScaledWidth(glyph);
            int h = getScaledHeight(glyph);
            glyph->setPosition(pen + info->xOffset * sx + static_cast<float>(w / 2),
                               top + info->yOffset * sy + static_cast<float>(h / 2));
        }
        pen += info->xAdvance * sx;
    }
}

int BitmapLabelEx::runActionOnGlyphs(CCAction* action)
{
    if (!action)
        return 0;
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_glyphs, object)
    {
        auto* copy = static_cast<CCAction*>(action->copy());
        static_cast<GameSprite*>(object)->runAction(copy);
        copy->release();
    }
    return static_cast<int>(m_glyphs->count());
}

engine::CCAction* BitmapLabelEx::runPopAction(float t1, float s1, float t2, float s2)
{
    const unsigned int count = m_glyphs ? m_glyphs->count() : 0;
    if (count == 0)
        return nullptr;
    const float width = getTextWidth() / static_cast<float>(count);
    const float growth = width * s1 - width;
    const float half = static_cast<float>(count - 1) * growth / 2.0f;
    engine::CCAction* last = nullptr;
    for (unsigned int i = 0; i < count; ++i) {
        auto* glyph = static_cast<engine::CCNode*>(m_glyphs->objectAtIndex(i));
        engine::CCFiniteTimeAction* scale =
            engine::CCSequence::create(engine::CCScaleTo::create(t1, s1), engine::CCScaleTo::create(t2, s2));
        engine::CCAction* action = scale;
        if (count > 1) {
            const float shift = growth * static_cast<float>(i) - half;
            action = engine::CCSpawn::create(
                scale, engine::CCSequence::create(engine::CCMoveBy::create(t1, engine::CCPoint(shift, 0)),
                                                  engine::CCMoveBy::create(t2, engine::CCPoint(-shift, 0))));
        }
        glyph->runAction(action);
        last = action;
    }
    return last;
}

void BitmapLabelEx::setLabelOpacity(int opacity)
{
    const auto value = static_cast<GLubyte>(opacity & 0xFF);
    CCSprite::setOpacity(value);
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_glyphs, object)
    {
        static_cast<GameSprite*>(object)->setOpacity(value);
    }
    layoutGlyphs(false);
}

float BitmapLabelEx::sumGlyphWidths() const
{
    float sum = 0.0f;
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_glyphs, object)
    {
        auto* glyph = static_cast<GameSprite*>(object);
        const int width = static_cast<int>(glyph->getContentSize().width * glyph->getScaleMultiplier());
        sum += static_cast<float>(width) * getScaleX();
    }
    return sum;
}
