#include "Classes/home/BannerScrlList.h"

#include "Classes/home/BannerMstList.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteFunctions.h"

#include "engine/CCDirector.h"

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
