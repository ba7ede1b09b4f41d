#include "Classes/home/HomeScene.h"

#include "Classes/home/zvHomeMarqueeInfo.h"
#include "Classes/home/zvHomeMarqueeManager.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/ui/BlinkActions.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/UIHeader.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <string>

namespace {

constexpr int kMarqueeTabLayer = 3;
constexpr int kMarqueeControlLayer = 5;
constexpr int kMarqueeStripLayer = 6;
constexpr int kMarqueeTagBase = 137;

// The image at the layout entry (anchor top left), on the layer at the z-order with the tag;
// null when the entry or the image is missing.
engine::CCSprite* marqueeImageAt(const char* image, const char* key, int layer, int zOrder, int tag)
{
    LayoutCache* entry = LayoutCacheList::shared()->getObject(key);
    if (!entry)
        return nullptr;
    engine::CCSprite* sprite =
        addImageSprite(image, layer, zOrder, engine::CCPoint(0.0f, 1.0f), entry->getX(), entry->getY(), -1.0f, -1.0f);
    if (sprite && tag >= 0)
        sprite->setTag(tag);
    return sprite;
}

// Whether the touch lies on the node (layout points against the node's box).
bool marqueeTouchOn(engine::CCNode* node, engine::CCTouch* touch)
{
    return node && node->isVisible() && node->getBoundingBox().containsPoint(touch->getLocation());
}

}  // namespace

HomeScene::~HomeScene()
{
    if (m_marqueeBuilt)
        zvHomeMarqueeManager::shared()->stopAuto();
}

void HomeScene::initialize()
{
    loadLayout(kHeaderLayout);
    UIHeader::shared()->build();
    setupFooter();
    showFooterTicker();
    setupMarquee();
}

bool HomeScene::setupMarquee()
{
    zvHomeMarqueeManager* marquee = zvHomeMarqueeManager::shared();
    if (!marquee->isEnabled() || marquee->getInfos().empty())
        return false;
    loadLayout(kMarqueeLayout);
    LayoutCache* banner = LayoutCacheList::shared()->getObject("zvHomeMarquee_defaultbanner");
    LayoutCache* close = LayoutCacheList::shared()->getObject("zvHomeMarquee_close");
    if (!banner || !close)
        return false;
    const float windowWidth = engine::CCDirector::sharedDirector()->getWinSize().width;

    engine::CCSprite* thumb =
        marqueeImageAt("image/ui/slider/zvHomeMarquee_thumb.png", "zvHomeMarquee_thumb", kMarqueeTabLayer, 4, 132);
    engine::CCSprite* openArrow =
        marqueeImageAt("image/ui/slider/gacha_arrow_gold_l.png", "zvHomeMarquee_open", kMarqueeTabLayer, 5, 133);
    engine::CCSprite* closeArrow =
        marqueeImageAt("image/ui/slider/gacha_arrow_gold_r.png", "zvHomeMarquee_close", kMarqueeTabLayer, 5, 134);
    // Closed, the sliding part waits beyond the right edge.
    if (closeArrow)
        closeArrow->setPositionX(windowWidth);
    marquee->setTabNodes(thumb, openArrow, closeArrow);
    m_thumb = thumb;
    m_openArrow = openArrow;
    m_closeArrow = closeArrow;
    m_marqueeStrip = engine::CCRect(banner->getX(), banner->getY(), banner->getWidth(), banner->getHeight());
    marquee->setupStrip(kMarqueeTagBase, kMarqueeStripLayer, 4,
                        engine::CCRect(banner->getX(), banner->getY(), banner->getWidth(), banner->getHeight()),
                        engine::CCSize(banner->getWidth(), banner->getHeight()), windowWidth - close->getX());

    engine::CCSprite* left = marqueeImageAt("image/ui/slider/zvHomeMarquee_scrlLeft.png", "zvHomeMarquee_scrlLeft",
                                            kMarqueeControlLayer, 5, 135);
    engine::CCSprite* right = marqueeImageAt("image/ui/slider/zvHomeMarquee_scrlRight.png",
                                             "zvHomeMarquee_scrlRight", kMarqueeControlLayer, 5, 136);
    for (engine::CCSprite* arrow : {left, right})
        if (arrow)
            arrow->runAction(createStandardBlinkAction(0));
    engine::CCSprite* shadow = marqueeImageAt("image/ui/slider/zvHomeMarquee_Scroll_Shadow.png",
                                              "zvHomeMarquee_scrollarea_shadow", kMarqueeTabLayer, 4, -1);
    // One unlit mark a record of the strip, and the lit one over them.
    engine::CCArray* offMarks = engine::CCArray::create();
    LayoutCache* markEntry = LayoutCacheList::shared()->getObject("zvHomeMarquee_defaultmark");
    engine::CCSprite* onMark = nullptr;
    if (markEntry) {
        marquee->setMarkArea(
            engine::CCRect(markEntry->getX(), markEntry->getY(), markEntry->getWidth(), markEntry->getHeight()));
        for (const zvHomeMarqueeInfo* info : marquee->getInfos()) {
            if (info->getTarget() != 4 && info->getTarget() != 6)
                continue;
            if (engine::CCSprite* mark = marqueeImageAt("image/ui/slider/positionmark_off.png",
                                                        "zvHomeMarquee_defaultmark", kMarqueeControlLayer, 5, -1))
                offMarks->addObject(mark);
        }
        onMark = marqueeImageAt("image/ui/slider/positionmark_on.png", "zvHomeMarquee_defaultmark",
                                kMarqueeControlLayer, 6, -1);
    }
    marquee->setStripNodes(onMark, left, right, shadow, offMarks);
    marquee->buildPages(getServerTime());
    marquee->setClosed();
    m_marqueeBuilt = true;
    return marquee->getPageCount() > 0;
}

void HomeScene::updateEvent()
{
    if (m_marqueeBuilt)
        zvHomeMarqueeManager::shared()->update(engine::CCDirector::sharedDirector()->getDeltaTime());
}

bool HomeScene::onTouchBegan(engine::CCTouch* touch, engine::CCEvent*)
{
    if (!m_marqueeBuilt || !touch)
        return false;
    zvHomeMarqueeManager* marquee = zvHomeMarqueeManager::shared();
    if (marquee->getTabState() == zvHomeMarqueeManager::kClosed &&
        (marqueeTouchOn(m_thumb, touch) || marqueeTouchOn(m_openArrow, touch))) {
        marquee->openIfClosed();
        return true;
    }
    if (!marquee->isOpen())
        return false;
    if (marqueeTouchOn(m_closeArrow, touch)) {
        marquee->closeIfOpen();
        return true;
    }
    const engine::CCPoint at = touch->getLocationInView();
    if (!m_marqueeStrip.containsPoint(at))
        return false;
    std::string link;
    const int type = marquee->tapCurrentPage(link);
    // The links the home follows itself wait for it (notices are fetched first).
    if (type == 1 || (type >= 3 && type <= 8)) {
        marquee->setPendingLink(link);
        marquee->setPendingLinkType(type);
    }
    return true;
}
