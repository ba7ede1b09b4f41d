#pragma once
// The home screen's marquee pictures: each marquee entry names its picture by URL and file
// name; the pictures live in the writable directory beside a cache of the records they were
// fetched for. Before a run the cache is checked: entries whose record still matches and whose
// file is there are ready at once, the others are downloaded; pictures no entry uses any more
// are deleted. The records of the last marquee answer are kept here; the cache of what each
// picture was fetched for is the version file "homeMarquee/marquee_banner.ver" (one line a
// picture: id, version, address and local path joined by ","), read when the manager is made
// and written when a download run ends.

#include "Classes/data/FileDownloadManager.h"
#include "Classes/ui/ScrlObject.h"

#include "engine/CCGeometry.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class zvHomeMarqueeInfo;
class zvHomeGenericInfo;
class GameSprite;
class ScrlObjectList;

namespace engine {
class CCArray;
class CCNode;
} // namespace engine

// One page of the marquee strip: the page's picture (anchor top left) follows the cell.
class zvScrollMarqueeBanner : public ScrlObject {
public:
    // Retains the sprite; autoreleased.
    static zvScrollMarqueeBanner* create(GameSprite* sprite);
    ~zvScrollMarqueeBanner() override;

    engine::CCRect getScrollRect() override;
    void setVisible(bool visible) override;
    void onScreenPosition(float x, float y) override;
    GameSprite* getSprite() const { return m_sprite; }

private:
    zvScrollMarqueeBanner() = default;
    GameSprite* m_sprite = nullptr;  // retained
};

class zvHomeMarqueeManager : public FileDownloadManager {
public:
    enum EntryState { kNotReady = 0, kDownloading = 1, kReady = 2, kFailed = 3 };

    // What a picture in the writable directory was fetched for: one line of the version file.
    struct Record {
        int id = 0;
        int imageVersion = 0;
        std::string imageUrl;
        std::string localPath;  // relative to the writable directory
    };

    zvHomeMarqueeManager();
    ~zvHomeMarqueeManager() override;

    static zvHomeMarqueeManager* create();
    // The home screen's manager, made on first use and kept for the process.
    static zvHomeMarqueeManager* shared();
    // The game settings' marquee switch; registers the setter with the game-settings answer
    // (the start-up's feature installation calls it).
    static void installFeatureSwitch();

    virtual int getMarqueeVersion() const { return m_marqueeVersion; }
    virtual void setMarqueeVersion(int version) { m_marqueeVersion = version; }
    virtual bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }

    // The records of the last answer (retained), in answer order.
    const std::vector<zvHomeMarqueeInfo*>& getInfos() const { return m_infos; }
    void clearInfos();
    void addInfo(zvHomeMarqueeInfo* info);
    zvHomeGenericInfo* getDefaultInfo() const { return m_defaultInfo; }
    // The server time at which the last answer began to be read.
    std::int64_t getLastResponseTime() const { return m_lastResponseTime; }
    void setLastResponseTime(std::int64_t time) { m_lastResponseTime = time; }

    // Writable folder + "homeMarquee/marquee_banner.ver".
    static std::string getVersionFilePath();
    // Fills the cache map from the version file: a token counts only with exactly four parts
    // at ",", an id above 0 and a safe local path; a later line of an id replaces an earlier.
    // A missing file gives an empty map (every picture is fetched again).
    void loadVersionFile();
    // Writes the cache map (atomically).
    bool saveVersionFile() const;
    const std::map<int, Record>& getRecords() const { return m_records; }
    // After an answer: the entries follow the records, unused pictures go, cached ones are
    // ready and the others download (60 s).
    void checkDownloads();
    // The run ended: every entry whose file is there is ready and cached, the others failed;
    // the version file is written.
    void onAllDownloadsFinished() override;
    // After a language or display-quality change: removes everything under "homeMarquee/",
    // empties the cache map and the records.
    void clearDownloadedBanners();

    // The cache map by marquee id (tests; the version file fills it otherwise).
    void setRecords(const std::map<int, Record>& records) { m_records = records; }

    // Deletes the pictures of stored records that no current record matches (same id, image
    // version, address and local path).
    void deleteUnusedImages();
    // Records still new (state 0) whose cached picture still serves become ready; any other
    // sets the missing flag. When any is missing the needed downloads are queued and a run
    // starts (60 s).
    void checkCachedImages();
    // Only with the missing flag (then cleared): queues the picture of every record still new
    // into the writable directory and marks it downloading. A record without a safe local path
    // is left out. True when anything was queued.
    bool queueMissingImages();
    bool isMissing() const { return m_missing; }

    // The tab on the home screen. States: 1 closed, 2 opening, 3 closing, 4 open.
    enum TabState { kClosed = 1, kOpening = 2, kClosing = 3, kOpen = 4 };
    static constexpr float kSlideDuration = 0.2f;
    static constexpr float kAutoOpenSeconds = 2.0f;
    static constexpr float kAutoCloseSeconds = 5.0f;
    static constexpr float kRecheckSeconds = 60.0f;
    static constexpr const char* kDefaultBannerImage = "image/ui/slider/zvHomeMarquee_defaultbanner.png";

    // The home screen's frame step (after the download step): the automatic opening (2 s
    // after the tab closed) and closing (5 s after it opened), the 60 s validity check, the
    // slide, the strip's scroll and the page marks. Only when enabled and with pages.
    void update(float dt) override;

    virtual int getServerVersion() const { return m_marqueeVersion; }
    virtual void setServerVersion(int version) { m_marqueeVersion = version; }
    virtual int getPageCount() const { return m_pageCount; }
    virtual void setPageCount(int count) { m_pageCount = count; }
    virtual const std::string& getPendingLink() const { return m_pendingLink; }
    virtual void setPendingLink(const std::string& link) { m_pendingLink = link; }
    virtual int getPendingLinkType() const { return m_pendingLinkType; }
    virtual void setPendingLinkType(int type) { m_pendingLinkType = type; }

    // The tab's parts: the unseen-banners thumbnail, the open arrow and the part that slides
    // (each may be null). Not retained: they live on the screen's layers.
    void setTabNodes(engine::CCNode* thumb, engine::CCNode* openArrow, engine::CCNode* closeArrow);
    // The strip's decorations: the lit mark, the arrows, the shadow and one unlit mark a page.
    void setStripNodes(engine::CCNode* onMark, engine::CCNode* scrollLeft, engine::CCNode* scrollRight,
                       engine::CCNode* shadow, engine::CCArray* offMarks);
    // The strip: page tags from tagBase, the pages' layer and z-order, the strip's rectangle
    // (layout points) and page size, and how far the tab slides. Makes the paged scroll list,
    // clips the layer at the rectangle moved out by the slide distance, and empties the pages.
    void setupStrip(int tagBase, int layerIndex, int zOrder, const engine::CCRect& stripRect,
                    const engine::CCSize& pageSize, float slideDistance);
    // Builds the pages from the records at the server time `now`: shortest display period
    // first, kinds 4 and 6 only, a showable record's picture, or the default banner for a
    // record whose picture failed; then decides the automatic opening by the stored version
    // ("marquee_ver") and the seen flag ("marquee_viewed").
    void buildPages(std::int64_t now);
    // Closed, the strip moved out by the slide distance (the home screen's start).
    void setClosed();
    void open();
    void close();
    // Taps on the tab.
    void openIfClosed();
    void closeIfOpen();
    // A tap on the open strip: the page's link type, or -1 when nothing follows. Types 1 and
    // 3 to 8 hand the link back (`link`) and close the tab; 2 and 11 open an http(s) address
    // outside and keep it open; 10 changes to the scene of that id (or closes); others close.
    int tapCurrentPage(std::string& link);
    // "marquee_viewed" := "1" once the strip's last page was seen.
    void updateViewed();
    // The screen goes: no more automatic moves, the strip emptied.
    void stopAuto();
    // The layout rectangle of one mark, and where mark i sits in it.
    void setMarkArea(const engine::CCRect& markRect) { m_markRect = markRect; }
    engine::CCPoint markPosition(int index) const;
    void moveOnMark(int index);
    void showMarks(bool show);

    // The first record for the home's information message (where it shows: 3 or 5) that is
    // showable at `now`; null when none is.
    zvHomeMarqueeInfo* findInfoMessage(std::int64_t now) const;
    // The strip's paging controls: fling by a distance, or a page left or right (60, released).
    void dragStrip(float distance);
    void flingStripLeft();
    void flingStripRight();

    // The names the home screen's other callers know these by.
    void startOpen() { open(); }
    void startClose() { close(); }
    engine::CCPoint getMarkPosition(int index) const { return markPosition(index); }
    void setScrollControlsVisible(bool visible) { showMarks(visible); }
    int getCurrentIndex() const { return m_currentPage; }

    int getTabState() const { return m_tabState; }
    bool isAutoMove() const { return m_autoMove; }
    bool isOpen() const { return m_isOpen; }
    int getCurrentPage() const { return m_currentPage; }
    float getSlideOffset() const { return m_slideOffset; }
    ScrlObjectList* getScrollList() const { return m_scrollList; }
    // The page records (copies of the records, retained), one a page of the scroll list.
    const std::vector<zvHomeMarqueeInfo*>& getPages() const { return m_pages; }

private:
    bool recordServes(const zvHomeMarqueeInfo* info) const;

    std::vector<zvHomeMarqueeInfo*> m_infos;  // retained
    zvHomeGenericInfo* m_defaultInfo;          // retained
    std::int64_t m_lastResponseTime = 0;
    int m_marqueeVersion = 0;
    std::map<int, Record> m_records;
    bool m_missing = false;
    bool m_enabled = false;

    void clearPages();
    bool addPage(zvHomeMarqueeInfo* info);
    void relayout();
    void finishOpen();
    void finishClose();
    bool allPagesShowable(std::int64_t now) const;

    engine::CCNode* m_thumb = nullptr;
    engine::CCNode* m_openArrow = nullptr;
    engine::CCNode* m_closeArrow = nullptr;
    engine::CCNode* m_onMark = nullptr;
    engine::CCNode* m_scrollLeft = nullptr;
    engine::CCNode* m_scrollRight = nullptr;
    engine::CCNode* m_shadow = nullptr;
    engine::CCArray* m_offMarks = nullptr;  // retained
    std::vector<zvHomeMarqueeInfo*> m_pages;  // retained
    ScrlObjectList* m_scrollList = nullptr;   // retained
    int m_tabState = kClosed;
    bool m_autoMove = false;
    bool m_isOpen = false;
    float m_timer = 0.0f;
    float m_recheckTimer = 0.0f;
    int m_tagBase = 137;
    int m_layerIndex = 6;
    int m_zOrder = 4;
    engine::CCRect m_stripRect;
    engine::CCSize m_pageSize;
    float m_slideDistance = 0.0f;
    float m_slideOffset = 0.0f;
    float m_closeArrowRestX = 0.0f;
    float m_scrollLeftX = 0.0f, m_scrollRightX = 0.0f, m_shadowX = 0.0f;
    int m_currentPage = 0;
    engine::CCRect m_markRect;
    int m_pageCount = 0;
    std::string m_pendingLink;
    int m_pendingLinkType = -1;
};

// One version-file line: id, version, address and local path joined by ",", then a line feed.
std::ostream& operator<<(std::ostream& out, const zvHomeMarqueeManager::Record& record);
