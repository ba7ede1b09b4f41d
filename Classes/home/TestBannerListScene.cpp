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
#include <set>
#include <string>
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
    const std::vector<int> ids = banners->getBannerIds();
    BannerMst* first = ids.empty() ? nullptr : banners->getObject(ids.front());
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
    // Banners drawn at random positions of the id index until five different pictures are
    // taken; with fewer different pictures in the table, all of them.
    std::vector<BannerMst*> records;
    std::set<std::string> pictures;
    for (int id : ids) {
        if (BannerMst* banner = banners->getObject(id)) {
            records.push_back(banner);
            pictures.insert(banner->getImagePath());
        }
    }
    const std::size_t wanted = std::min<std::size_t>(pictures.size(), kBannerCount);
    std::set<std::string> taken;
    std::mt19937 random(g_testBannerListSeed);
    std::uniform_int_distribution<std::size_t> pick(0, records.size() - 1);
    while (taken.size() < wanted) {
        BannerMst* banner = records[pick(random)];
        if (!taken.insert(banner->getImagePath()).second)
            continue;
        m_bannerList->addBanner(banner);
    }
}

void TestBannerListScene::updateEvent()
{
    if (m_bannerList)
        m_bannerList->update(engine::CCDirector::sharedDirector()->getDeltaTime());
}

bool TestBannerListScene::onTouchBegan(engine::CCTouch* touch, engine::CCEvent*)
{
    return m_bannerList && m_bannerList->hitTestList(touch);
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
