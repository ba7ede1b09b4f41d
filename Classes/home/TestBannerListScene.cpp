#include "Classes/home/TestBannerListScene.h"

#ifndef NDEBUG

#include "Classes/home/BannerScrlList.h"
#include "Classes/home/BannerMstList.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/SpriteFunctions.h"

#include "engine/CCDirector.h"
#include "engine/textures/CCTexture2D.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {
unsigned int g_testBannerListSeed = 1;
} // namespace

void TestBannerListScene::setRandomSeed(unsigned int seed)
{
    g_testBannerListSeed = seed;
}

TestBannerListScene::~TestBannerListScene()
{
    // The list's own release() lets go of a drag; the reference goes through the object's.
    if (m_bannerList)
        m_bannerList->engine::CCObject::release();
}

void TestBannerListScene::initialize()
{
    if (m_bannerList) {
        GameLayer::shared()->clearLayer(kLayer, true);
        m_bannerList->engine::CCObject::release();
        m_bannerList = nullptr;
    } else {
        for (const char* key : {"banner", "spdungeon", "area"})
            LayoutCacheList::shared()->removeEntry(key);
    }
    BannerMstList* banners = BannerMstList::shared();
    BannerMst* first = banners->getRecordAt(0);
    engine::CCTexture2D* picture = first ? loadUiTexture(first->getImagePath()) : nullptr;
    if (!picture)
        return;
    const engine::CCSize size = picture->getContentSize();
    const float width = size.width / 1.5f;
    const float height = size.height / 1.5f;
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();

    m_bannerList = BannerScrlList::create();
    m_bannerList->retain();
    m_bannerList->setViewArea(kLayer, engine::CCRect((window.width - width) / 2.0f, (window.height - height) / 2.0f,
                                                     width, height));
    // Five different records (all of them when there are fewer).
    std::vector<unsigned int> order(banners->getCount());
    for (unsigned int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::mt19937 random(g_testBannerListSeed);
    std::shuffle(order.begin(), order.end(), random);
    order.resize(std::min<std::size_t>(order.size(), kBannerCount));
    for (unsigned int index : order)
        m_bannerList->addBanner(banners->getRecordAt(index));
}

void TestBannerListScene::updateEvent()
{
    if (m_bannerList)
        m_bannerList->updateScroll();
}

bool TestBannerListScene::onTouchBegan(engine::CCTouch* touch, engine::CCEvent*)
{
    return m_bannerList && m_bannerList->onTouchBegan(touch);
}

bool TestBannerListScene::onTouchMoved(engine::CCTouch* touch, engine::CCEvent*)
{
    return m_bannerList && m_bannerList->onTouchMoved(touch);
}

bool TestBannerListScene::onTouchEnded(engine::CCTouch* touch, engine::CCEvent*)
{
    return m_bannerList && m_bannerList->onTouchEnded(touch);
}

#endif
