#include "Classes/home/zvHomeMarqueeManager.h"

#include "Classes/data/GameSettingResponse.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/home/zvHomeMarqueeInfo.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/ExternalLinks.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/ScrlObjectList.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A path of server data below the writable directory that exists there.
bool marqueeFileExists(const std::string& relative)
{
    std::error_code ec;
    return isSafeWritableRelativePath(relative) && std::filesystem::exists(getWritableFilePath(relative), ec);
}

// The cache line a record's picture is fetched for.
zvHomeMarqueeManager::Record marqueeCacheLineOf(const zvHomeMarqueeInfo* info)
{
    return zvHomeMarqueeManager::Record{info->getId(), info->getVersion(), info->getImageUrl(),
                                        info->getLocalImagePath()};
}

bool sameMarqueeCacheLine(const zvHomeMarqueeManager::Record& a, const zvHomeMarqueeManager::Record& b)
{
    return a.id == b.id && a.imageVersion == b.imageVersion && a.imageUrl == b.imageUrl && a.localPath == b.localPath;
}

}  // namespace

zvHomeMarqueeManager::zvHomeMarqueeManager() : m_defaultInfo(zvHomeGenericInfo::create())
{
    m_defaultInfo->retain();
    std::error_code ec;
    std::filesystem::create_directories(getWritableFilePath(zvHomeMarqueeInfo::kFolder), ec);
    loadVersionFile();
}

zvHomeMarqueeManager::~zvHomeMarqueeManager()
{
    clearPages();
    if (m_scrollList)
        m_scrollList->engine::CCObject::release();
    if (m_offMarks)
        m_offMarks->release();
    clearInfos();
    m_defaultInfo->release();
}

void zvHomeMarqueeManager::clearInfos()
{
    for (zvHomeMarqueeInfo* info : m_infos)
        info->release();
    m_infos.clear();
}

void zvHomeMarqueeManager::addInfo(zvHomeMarqueeInfo* info)
{
    if (!info)
        return;
    info->retain();
    m_infos.push_back(info);
}

std::string zvHomeMarqueeManager::getVersionFilePath()
{
    return getWritableFilePath(std::string(zvHomeMarqueeInfo::kFolder) + "/marquee_banner.ver");
}

void zvHomeMarqueeManager::loadVersionFile()
{
    m_records.clear();
    std::ifstream in(getVersionFilePath());
    std::string token;
    while (in >> token) {
        std::vector<std::string> parts;
        std::stringstream split(token);
        for (std::string part; std::getline(split, part, ',');)
            parts.push_back(part);
        if (!token.empty() && token.back() == ',')
            parts.push_back(std::string());
        if (parts.size() != 4)
            continue;
        Record record;
        record.id = std::atoi(parts[0].c_str());
        record.imageVersion = std::atoi(parts[1].c_str());
        record.imageUrl = parts[2];
        record.localPath = parts[3];
        if (record.id <= 0 || !isSafeWritableRelativePath(record.localPath))
            continue;
        m_records[record.id] = record;
    }
}

bool zvHomeMarqueeManager::saveVersionFile() const
{
    const std::string path = getVersionFilePath();
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& stored : m_records)
            out << stored.second;
        out.flush();
        if (!out)
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

std::ostream& operator<<(std::ostream& out, const zvHomeMarqueeManager::Record& record)
{
    return out << record.id << "," << record.imageVersion << "," << record.imageUrl << "," << record.localPath << "\n";
}

void zvHomeMarqueeManager::checkDownloads()
{
    deleteUnusedImages();
    checkCachedImages();
}

void zvHomeMarqueeManager::onAllDownloadsFinished()
{
    FileDownloadManager::onAllDownloadsFinished();
    m_records.clear();
    for (zvHomeMarqueeInfo* info : m_infos) {
        const Record line = marqueeCacheLineOf(info);
        if (!line.localPath.empty() && marqueeFileExists(line.localPath)) {
            info->setState(kReady);
            m_records[line.id] = line;
        } else {
            info->setState(kFailed);
        }
    }
    saveVersionFile();
}

void zvHomeMarqueeManager::clearDownloadedBanners()
{
    removeWritableFiles(std::string(zvHomeMarqueeInfo::kFolder) + "/", "");
    m_records.clear();
    clearInfos();
}

zvHomeMarqueeManager* zvHomeMarqueeManager::create()
{
    auto* manager = new zvHomeMarqueeManager();
    manager->autorelease();
    return manager;
}

zvHomeMarqueeManager* zvHomeMarqueeManager::shared()
{
    static zvHomeMarqueeManager* manager = new zvHomeMarqueeManager();
    return manager;
}

void zvHomeMarqueeManager::installFeatureSwitch()
{
    GameSettingResponse::setFeatureSwitchHandler(GameSettingResponse::kHomeMarqueeSwitch,
                                                 [](bool enabled) { shared()->setEnabled(enabled); });
}

void zvHomeMarqueeManager::deleteUnusedImages()
{
    for (const auto& stored : m_records) {
        const Record& record = stored.second;
        bool used = false;
        for (const zvHomeMarqueeInfo* info : m_infos)
            used = used || sameMarqueeCacheLine(record, marqueeCacheLineOf(info));
        if (!used && marqueeFileExists(record.localPath)) {
            std::error_code ec;
            std::filesystem::remove(getWritableFilePath(record.localPath), ec);
        }
    }
}

bool zvHomeMarqueeManager::recordServes(const zvHomeMarqueeInfo* info) const
{
    auto it = m_records.find(info->getId());
    if (it == m_records.end())
        return false;
    const Record& record = it->second;
    return sameMarqueeCacheLine(record, marqueeCacheLineOf(info)) && !record.localPath.empty() &&
           marqueeFileExists(record.localPath);
}

void zvHomeMarqueeManager::checkCachedImages()
{
    m_missing = false;
    for (zvHomeMarqueeInfo* info : m_infos) {
        if (info->getState() != kNotReady)
            continue;
        if (recordServes(info))
            info->setState(kReady);
        else
            m_missing = true;
    }
    if (m_missing && queueMissingImages())
        startDownloads(60.0f);
}

bool zvHomeMarqueeManager::queueMissingImages()
{
    if (!m_missing)
        return false;
    m_missing = false;
    bool queued = false;
    for (zvHomeMarqueeInfo* info : m_infos) {
        const std::string localPath = info->getLocalImagePath();
        if (info->getState() != kNotReady || !isSafeWritableRelativePath(localPath))
            continue;
        if (addDownload(info->getImageUrl(), getWritableFilePath(localPath))) {
            info->setState(kDownloading);
            queued = true;
        }
    }
    return queued;
}

// ---- The tab on the home screen -------------------------------------------------------------

namespace {

void marqueeShow(engine::CCNode* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

bool isWebAddress(const std::string& text)
{
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

}  // namespace

zvScrollMarqueeBanner* zvScrollMarqueeBanner::create(GameSprite* sprite)
{
    if (!sprite)
        return nullptr;
    auto* cell = new zvScrollMarqueeBanner();
    cell->init();
    cell->autorelease();
    cell->m_sprite = sprite;
    sprite->retain();
    return cell;
}

zvScrollMarqueeBanner::~zvScrollMarqueeBanner()
{
    if (m_sprite)
        m_sprite->release();
}

engine::CCRect zvScrollMarqueeBanner::getScrollRect()
{
    // The sprite's top-left corner in layout points; the rectangle in window points (y upward).
    const engine::CCPoint at = m_sprite->getPosition();
    return engine::CCRect(at.x, static_cast<float>(getWinHeight()) - at.y - getCellHeight(), getCellWidth(),
                          getCellHeight());
}

void zvScrollMarqueeBanner::setVisible(bool visible)
{
    engine::CCNode::setVisible(visible);
    m_sprite->setVisible(visible);
}

void zvScrollMarqueeBanner::onScreenPosition(float x, float y)
{
    // The centre in layout points, as the shared layers place their nodes; the sprite hangs
    // from its top-left corner.
    m_sprite->setPosition(x - getCellWidth() / 2.0f, y - getCellHeight() / 2.0f);
}

void zvHomeMarqueeManager::setTabNodes(engine::CCNode* thumb, engine::CCNode* openArrow, engine::CCNode* closeArrow)
{
    m_thumb = thumb;
    m_openArrow = openArrow;
    m_closeArrow = closeArrow;
    m_closeArrowRestX = closeArrow ? closeArrow->getPositionX() : 0.0f;
}

void zvHomeMarqueeManager::setStripNodes(engine::CCNode* onMark, engine::CCNode* scrollLeft, engine::CCNode* scrollRight,
                                         engine::CCNode* shadow, engine::CCArray* offMarks)
{
    m_onMark = onMark;
    m_scrollLeft = scrollLeft;
    m_scrollRight = scrollRight;
    m_shadow = shadow;
    m_scrollLeftX = scrollLeft ? scrollLeft->getPositionX() : 0.0f;
    m_scrollRightX = scrollRight ? scrollRight->getPositionX() : 0.0f;
    m_shadowX = shadow ? shadow->getPositionX() : 0.0f;
    if (offMarks)
        offMarks->retain();
    if (m_offMarks)
        m_offMarks->release();
    m_offMarks = offMarks;
}

void zvHomeMarqueeManager::setupStrip(int tagBase, int layerIndex, int zOrder, const engine::CCRect& stripRect,
                                      const engine::CCSize& pageSize, float slideDistance)
{
    m_tagBase = tagBase;
    m_layerIndex = layerIndex;
    m_zOrder = zOrder;
    m_stripRect = stripRect;
    m_pageSize = pageSize;
    m_slideDistance = slideDistance;
    clearPages();
    if (m_scrollList)
        m_scrollList->engine::CCObject::release();
    m_scrollList = ScrlObjectList::create();
    m_scrollList->retain();
    m_scrollList->setPaging(true);
    m_scrollList->setLooping(false);
    m_scrollList->setItemWidth(pageSize.width);
    m_scrollList->setItemHeight(pageSize.height);
    m_scrollList->setViewWidth(stripRect.size.width);
    m_scrollList->setViewHeight(stripRect.size.height);
    m_slideOffset = slideDistance;
    relayout();
}

void zvHomeMarqueeManager::clearPages()
{
    if (m_scrollList)
        m_scrollList->removeAllCells();
    for (zvHomeMarqueeInfo* page : m_pages) {
        if (engine::CCNode* node = page->getNode())
            node->removeFromParentAndCleanup(true);
        page->release();
    }
    m_pages.clear();
    m_pageCount = 0;
    m_currentPage = 0;
}

bool zvHomeMarqueeManager::addPage(zvHomeMarqueeInfo* info)
{
    engine::CCTexture2D* texture = nullptr;
    if (info->isBuiltIn())
        texture = loadUiTexture(kDefaultBannerImage);
    else if (isSafeWritableRelativePath(info->getLocalImagePath()))
        texture = engine::CCTextureCache::sharedTextureCache()->addImage(
            getWritableFilePath(info->getLocalImagePath()).c_str());
    GameSprite* sprite = texture ? GameSprite::createWithTexture(texture) : nullptr;
    if (!sprite || !m_scrollList)
        return false;
    if (info->isBuiltIn())
        setNodeSize(sprite, m_pageSize.width, m_pageSize.height);
    else if (DisplayResolutionManager::shared()->isHD())
        sprite->setScale(0.5f);
    zvHomeMarqueeInfo* page = info->copy();
    page->retain();
    m_pages.push_back(page);
    sprite->setAnchorPoint(engine::CCPoint(0.0f, 1.0f));
    sprite->setTag(m_tagBase + static_cast<int>(m_pages.size()) - 1);
    page->setNode(sprite);
    GameLayer::shared()->addChildToLayer(m_layerIndex, m_zOrder, sprite);
    zvScrollMarqueeBanner* cell = zvScrollMarqueeBanner::create(sprite);
    m_scrollList->addObject(cell);
    return true;
}

void zvHomeMarqueeManager::buildPages(std::int64_t now)
{
    std::stable_sort(m_infos.begin(), m_infos.end(), &zvHomeMarqueeInfo::compareMarqueeRecords);
    clearPages();
    for (zvHomeMarqueeInfo* info : m_infos) {
        if (info->getTarget() != 6 && info->getTarget() != 4)
            continue;
        if (info->isDisplayable(now)) {
            addPage(info);
        } else if (!info->isExpired(now) && info->getState() == kFailed) {
            // A failed picture still shows: the default banner with the record's link and times.
            info->lendTo(m_defaultInfo);
            addPage(m_defaultInfo);
        } else {
            continue;
        }
        // The banner counts even when its picture could not be loaded.
        ++m_pageCount;
    }
    if (m_scrollList)
        m_scrollList->placeObjects(m_layerIndex);
    relayout();

    if (m_pageCount <= 0) {
        marqueeShow(m_thumb, false);
        marqueeShow(m_openArrow, false);
        return;
    }
    const bool viewed = loadUserDefault("marquee_viewed").value_or("0") == "1";
    const std::optional<std::string> stored = loadUserDefault("marquee_ver");
    const int storedVersion = stored ? std::atoi(stored->c_str()) : -1;
    if (m_marqueeVersion == storedVersion) {
        m_autoMove = !viewed;
        if (viewed) {
            marqueeShow(m_thumb, false);
            if (m_openArrow)
                m_openArrow->setPositionX(engine::CCDirector::sharedDirector()->getWinSize().width - m_openArrow->getContentSize().width *
                                                                                  m_openArrow->getScaleX());
        }
    } else {
        m_autoMove = true;
        marqueeShow(m_thumb, true);
        marqueeShow(m_openArrow, true);
        saveUserDefault("marquee_viewed", "0");
        saveUserDefault("marquee_ver", std::to_string(m_marqueeVersion));
    }
}

void zvHomeMarqueeManager::setClosed()
{
    m_tabState = kClosed;
    m_timer = 0.0f;
    m_isOpen = false;
    m_slideOffset = m_slideDistance;
    showMarks(false);
    relayout();
}

engine::CCPoint zvHomeMarqueeManager::markPosition(int index) const
{
    const float w = m_markRect.size.width;
    const float x = static_cast<float>(index) * (w - 2.0f) + m_markRect.origin.x +
                    (w - w * static_cast<float>(m_pageCount)) * 0.5f;
    return engine::CCPoint(x, m_markRect.origin.y);
}

void zvHomeMarqueeManager::moveOnMark(int index)
{
    if (!m_onMark)
        return;
    const engine::CCPoint at = markPosition(index);
    // The screen placed the marks on the mark row; only their x follows the page and slide.
    m_onMark->setPositionX(at.x + m_slideOffset);
}

void zvHomeMarqueeManager::showMarks(bool show)
{
    // With one page there is nothing to page through: no marks, arrows or shadow.
    const bool visible = show && m_scrollList && m_scrollList->getCount() >= 2;
    marqueeShow(m_onMark, visible);
    marqueeShow(m_scrollLeft, visible);
    marqueeShow(m_scrollRight, visible);
    marqueeShow(m_shadow, visible);
    if (m_offMarks)
        for (unsigned int i = 0; i < m_offMarks->count(); ++i)
            marqueeShow(static_cast<engine::CCNode*>(m_offMarks->objectAtIndex(i)), visible);
}

void zvHomeMarqueeManager::relayout()
{
    if (m_closeArrow)
        m_closeArrow->setPositionX(m_closeArrowRestX - (m_slideDistance - m_slideOffset));
    if (!m_scrollList)
        return;
    const float x = m_stripRect.origin.x + m_slideOffset;
    if (ScrlLayer* layer = GameLayer::shared()->getLayer(m_layerIndex)) {
        layer->setClipRect(x, m_stripRect.origin.y, m_stripRect.size.width, m_stripRect.size.height);
        layer->setViewRect(x, m_stripRect.origin.y, m_stripRect.size.width, m_stripRect.size.height);
    }
    m_scrollList->setPosition(x, m_stripRect.origin.y);
    m_scrollList->applyScroll();
    if (m_scrollList->getCount() < 2)
        return;
    if (m_scrollLeft)
        m_scrollLeft->setPositionX(m_scrollLeftX + m_slideOffset);
    if (m_scrollRight)
        m_scrollRight->setPositionX(m_scrollRightX + m_slideOffset);
    if (m_shadow)
        m_shadow->setPositionX(m_shadowX + m_slideOffset);
    if (m_offMarks)
        for (unsigned int i = 0; i < m_offMarks->count(); ++i) {
            const engine::CCPoint at = markPosition(static_cast<int>(i));
            static_cast<engine::CCNode*>(m_offMarks->objectAtIndex(i))->setPositionX(at.x + m_slideOffset);
        }
    moveOnMark(m_currentPage);
}

void zvHomeMarqueeManager::open()
{
    m_tabState = kOpening;
    marqueeShow(m_thumb, false);
    marqueeShow(m_openArrow, false);
    showMarks(true);
}

void zvHomeMarqueeManager::finishOpen()
{
    m_tabState = kOpen;
    m_timer = 0.0f;
    if (m_currentPage < static_cast<int>(m_pages.size()))
        m_pages[static_cast<std::size_t>(m_currentPage)]->setViewed(true);
    updateViewed();
    m_slideOffset = 0.0f;
    relayout();
    m_isOpen = true;
    showMarks(true);
}

void zvHomeMarqueeManager::close()
{
    m_autoMove = false;
    m_tabState = kClosing;
}

void zvHomeMarqueeManager::finishClose()
{
    m_tabState = kClosed;
    m_timer = 0.0f;
    const bool allSeen = loadUserDefault("marquee_viewed").value_or("0") == "1";
    bool unseenPage = false;
    for (const zvHomeMarqueeInfo* page : m_pages)
        unseenPage = unseenPage || !page->isViewed();
    if (!allSeen && unseenPage)
        marqueeShow(m_thumb, true);
    else if (m_openArrow)
        m_openArrow->setPositionX(engine::CCDirector::sharedDirector()->getWinSize().width -
                                  m_openArrow->getContentSize().width * m_openArrow->getScaleX());
    marqueeShow(m_openArrow, true);
    m_slideOffset = m_slideDistance;
    relayout();
    m_isOpen = false;
    showMarks(false);
}

void zvHomeMarqueeManager::openIfClosed()
{
    if (m_enabled && m_tabState == kClosed && m_pageCount > 0)
        open();
}

void zvHomeMarqueeManager::closeIfOpen()
{
    if (m_enabled && m_pageCount > 0 && m_isOpen)
        close();
}

void zvHomeMarqueeManager::updateViewed()
{
    // Only the last page is consulted: the strip is read from its first page on.
    const bool lastSeen = !m_pages.empty() && m_pages.back()->isViewed();
    if (loadUserDefault("marquee_viewed").value_or("0") == "1" || lastSeen)
        saveUserDefault("marquee_viewed", "1");
}

void zvHomeMarqueeManager::stopAuto()
{
    m_autoMove = false;
    clearPages();
}

zvHomeMarqueeInfo* zvHomeMarqueeManager::findInfoMessage(std::int64_t now) const
{
    for (zvHomeMarqueeInfo* info : m_infos)
        if ((info->getTarget() == 5 || info->getTarget() == 3) && info->isDisplayable(now))
            return info;
    return nullptr;
}

void zvHomeMarqueeManager::dragStrip(float distance)
{
    if (m_scrollList)
        m_scrollList->fling(distance);
}

void zvHomeMarqueeManager::flingStripLeft()
{
    if (!m_scrollList)
        return;
    m_scrollList->fling(-60.0f);
    m_scrollList->release();
}

void zvHomeMarqueeManager::flingStripRight()
{
    if (!m_scrollList)
        return;
    m_scrollList->fling(60.0f);
    m_scrollList->release();
}

bool zvHomeMarqueeManager::allPagesShowable(std::int64_t now) const
{
    for (const zvHomeMarqueeInfo* page : m_pages)
        if (!page->isDisplayable(now))
            return false;
    return true;
}

void zvHomeMarqueeManager::update(float dt)
{
    FileDownloadManager::update(dt);
    if (!m_enabled || m_pageCount <= 0)
        return;
    m_recheckTimer += dt;
    if (m_tabState == kOpen && m_autoMove) {
        m_timer += dt;
        if (m_timer > kAutoCloseSeconds)
            close();
    } else if (m_tabState == kClosed) {
        if (m_autoMove) {
            m_timer += dt;
            if (m_timer > kAutoOpenSeconds)
                open();
        } else if (m_recheckTimer > kRecheckSeconds) {
            const std::int64_t now = getServerTime();
            if (!allPagesShowable(now))
                buildPages(now);
            m_recheckTimer = 0.0f;
        }
    }
    if (!m_scrollList)
        return;
    const float speed = (m_slideDistance / kSlideDuration) * dt;
    if (m_tabState == kOpening) {
        m_slideOffset -= speed;
        if (m_slideOffset <= 0.0f)
            finishOpen();
        else
            relayout();
    } else if (m_tabState == kClosing) {
        m_slideOffset += speed;
        if (m_slideOffset >= m_slideDistance)
            finishClose();
        else
            relayout();
    }
    m_scrollList->updateScroll();
    const unsigned int count = m_scrollList->getCount();
    if (m_tabState == kOpening || m_tabState == kClosing || m_pageSize.width <= 0.0f || count == 0)
        return;
    int page = static_cast<int>(m_scrollList->getScroll() / m_pageSize.width) % static_cast<int>(count);
    if (page < 0)
        page += static_cast<int>(count);
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    moveOnMark(page);
    if (page < static_cast<int>(m_pages.size()))
        m_pages[static_cast<std::size_t>(page)]->setViewed(true);
    updateViewed();
}

int zvHomeMarqueeManager::tapCurrentPage(std::string& link)
{
    if (!m_enabled || m_pageCount <= 0)
        return -1;
    m_autoMove = false;
    if (m_currentPage >= static_cast<int>(m_pages.size()) || m_tabState != kOpen)
        return -1;
    const zvHomeMarqueeInfo* page = m_pages[static_cast<std::size_t>(m_currentPage)];
    const int type = page->getLinkType();
    switch (type) {
    case 1: case 3: case 4: case 5: case 6: case 7: case 8:
        link = page->getLinkParam1();
        close();
        return type;
    case 2: case 11:
        // Only a web address leaves the game.
        if (isWebAddress(page->getLinkParam1()))
            openUrl(page->getLinkParam1());
        return type;
    case 10: {
        const int sceneId = std::atoi(page->getLinkParam1().c_str());
        auto* running = dynamic_cast<GameScene*>(engine::CCDirector::sharedDirector()->getRunningScene());
        if (running && !sceneClassNameForId(sceneId).empty()) {
            link = page->getLinkParam1();
            running->changeSceneById(sceneId);
            return type;
        }
        close();
        return type;
    }
    default:
        close();
        return type;
    }
}
