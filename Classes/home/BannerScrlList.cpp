#include "Classes/home/BannerScrlList.h"

#include "Classes/home/BannerMstList.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteFunctions.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <cmath>

BannerScrlObj* BannerScrlObj::create(BannerMst* banner)
{
    if (!banner)
        return nullptr;
    engine::CCTexture2D* texture = loadUiTexture(banner->getImagePath());
    GameSprite* sprite = texture ? GameSprite::createWithTexture(texture) : nullptr;
    if (!sprite)
        return nullptr;
    auto* cell = new BannerScrlObj();
    cell->init();
    cell->autorelease();
    cell->m_banner = banner;
    banner->retain();
    cell->m_sprite = sprite;
    sprite->retain();
    sprite->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    return cell;
}

BannerScrlObj::~BannerScrlObj()
{
    if (m_sprite) {
        m_sprite->removeFromParentAndCleanup(true);
        m_sprite->release();
    }
    if (m_banner)
        m_banner->release();
}

engine::CCRect BannerScrlObj::getScrollRect()
{
    const float w = getCellWidth();
    const float h = getCellHeight();
    const float windowHeight = engine::CCDirector::sharedDirector()->getWinSize().height;
    return engine::CCRect(getScreenX() - w / 2.0f, windowHeight - getScreenY() - h / 2.0f, w, h);
}

void BannerScrlObj::setVisible(bool visible)
{
    engine::CCNode::setVisible(visible);
    m_sprite->setVisible(visible);
}

void BannerScrlObj::onScreenPosition(float x, float y)
{
    // The shared layers place their nodes in layout points, as the list speaks.
    m_sprite->setPosition(x, y);
}

void BannerScrlObj::onAttach(int layer, float, float, float, float)
{
    setNodeSize(m_sprite, getCellWidth(), getCellHeight());
    if (m_sprite->getParent() == nullptr)
        GameLayer::shared()->addChildToLayer(layer, 0, m_sprite);
}

BannerScrlList* BannerScrlList::create()
{
    auto* list = new BannerScrlList();
    list->autorelease();
    return list;
}

BannerScrlList::~BannerScrlList()
{
    // The cells take their pictures off the layer as they go.
    removeAllCells();
    m_touchedItem = nullptr;
    releaseMarks();
}

void BannerScrlList::releaseMarks()
{
    if (m_markBatch) {
        m_markBatch->removeFromParentAndCleanup(true);
        m_markBatch->release();
        m_markBatch = nullptr;
    }
    if (m_marks) {
        m_marks->release();
        m_marks = nullptr;
    }
}

void BannerScrlList::setViewArea(int layerIndex, const engine::CCRect& rect)
{
    m_layerIndex = layerIndex;
    m_viewArea = rect;
    setPosition(rect.origin.x, rect.origin.y);
    setItemWidth(rect.size.width);
    setItemHeight(rect.size.height);
    setViewWidth(rect.size.width);
    setViewHeight(rect.size.height);
    GameLayer::shared()->setScrollEnabled(layerIndex, layerIndex, true);
    GameLayer::shared()->getLayer(layerIndex)->setViewRect(rect.origin.x, rect.origin.y, rect.size.width,
                                                           rect.size.height);
}

bool BannerScrlList::addBanner(BannerMst* banner)
{
    BannerScrlObj* cell = BannerScrlObj::create(banner);
    if (!cell || m_layerIndex < 0)
        return false;
    addObject(cell);
    placeObjects(m_layerIndex);
    return true;
}

bool BannerScrlList::createMarks(int markLayer)
{
    releaseMarks();
    m_markLayer = markLayer;
    m_shownMark = 0;
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    engine::CCTexture2D* texture = loadUiTexture(kMarkImage);
    if (!texture || !frames->getSpriteFrameByName(kMarkOn) || !frames->getSpriteFrameByName(kMarkOff))
        return false;
    m_markBatch = engine::CCSpriteBatchNode::createWithTexture(texture);
    m_markBatch->retain();
    GameLayer::shared()->addChildToLayer(markLayer, 1, m_markBatch);
    m_marks = engine::CCArray::create();
    m_marks->retain();

    // The shared layers place their nodes in layout points (y downward).
    const float centre = m_viewArea.origin.x + m_viewArea.size.width / 2.0f;
    GameSprite* background = GameSprite::createWithSpriteFrameName(kMarkBackground);
    const float backgroundHeight = background ? background->getContentSize().height : 0.0f;
    const float y = static_cast<float>(
        static_cast<int>(m_viewArea.origin.y + m_viewArea.size.height + backgroundHeight / 2.0f));
    if (background) {
        background->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
        background->setPosition(centre, y);
        m_markBatch->addChild(background, 0);
    }

    const int count = static_cast<int>(getCount());
    const float first = centre - static_cast<float>(count / 2) * kMarkSpacing + (count % 2 == 0 ? kMarkSpacing / 2.0f : 0.0f);
    for (int i = 0; i < count; ++i) {
        GameSprite* mark = GameSprite::createWithSpriteFrameName(i == 0 ? kMarkOn : kMarkOff);
        if (!mark)
            continue;
        mark->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
        mark->setPosition(first + kMarkSpacing * static_cast<float>(i), y);
        m_markBatch->addChild(mark, 1);
        m_marks->addObject(mark);
    }
    return true;
}

void BannerScrlList::update(float dt)
{
    if (!m_held) {
        m_autoTimer += dt;
        if (m_autoTimer >= kStepSeconds) {
            fling(kStepFling);
            m_autoTimer -= kStepSeconds;
            release();
        }
    }
    updateScroll();

    const int count = static_cast<int>(getCount());
    if (!m_marks || m_marks->count() == 0 || count == 0 || static_cast<int>(getVelocity()) != 0 ||
        getItemWidth() <= 0.0f)
        return;
    int current = static_cast<int>(getScroll() / getItemWidth()) % count;
    if (current < 0)
        current += count;
    if (current == m_shownMark)
        return;
    for (unsigned int i = 0; i < m_marks->count(); ++i)
        setSpriteFrameHd(static_cast<engine::CCSprite*>(m_marks->objectAtIndex(i)),
                         static_cast<int>(i) == current ? kMarkOn : kMarkOff);
    m_shownMark = current;
}

bool BannerScrlList::hitTestList(engine::CCTouch* touch)
{
    if (!touch)
        return false;
    const engine::CCPoint gl = touch->getLocation();
    const engine::CCPoint at(gl.x, static_cast<float>(getWinHeight()) - gl.y);
    m_held = m_viewArea.containsPoint(at);
    if (!m_held) {
        m_touchedItem = nullptr;
        return false;
    }
    m_autoTimer = 0.0f;
    m_touchedItem = nullptr;
    for (unsigned int i = 0; i < getCount(); ++i) {
        auto* cell = static_cast<BannerScrlObj*>(getObjectAt(i));
        // Cells answer their rectangle in GL points (y upward).
        if (cell->isVisible() && cell->getScrollRect().containsPoint(gl)) {
            m_touchedItem = cell;
            break;
        }
    }
    onTouchBegan(touch);
    return true;
}
