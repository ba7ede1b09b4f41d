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

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class zvHomeMarqueeInfo;
class zvHomeGenericInfo;

class zvHomeMarqueeManager : public FileDownloadManager {
public:
    enum EntryState { kNotReady = 0, kDownloading = 1, kReady = 2, kFailed = 3 };

    // One marquee of the current answer. The file name comes from server data.
    struct Entry {
        int id = 0;
        std::int32_t value = 0;
        std::string text;
        std::string imagePath;  // "image/ui/slider/zvHomeMarquee_defaultbanner.png" when it has none
        std::string imageUrl;
        std::string fileName;
        int state = kNotReady;
    };
    // What a picture in the writable directory was fetched for.
    struct Record {
        int id = 0;
        std::int32_t value = 0;
        std::string text;
        std::string imagePath;
        std::string fileName;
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

    void setEntries(const std::vector<Entry>& entries) { m_entries = entries; }
    std::vector<Entry>& getEntries() { return m_entries; }
    // The cache map by marquee id (its refresh from storage belongs to the home screen).
    void setRecords(const std::map<int, Record>& records) { m_records = records; }

    // Deletes the pictures of stored records that no current entry refers to.
    void deleteUnusedImages();
    // Marks the entries whose cached picture still serves as ready; the others set the missing
    // flag. When any is missing the needed downloads are queued and a run starts (60 s).
    void checkCachedImages();
    // Only with the missing flag (then cleared): queues every entry not ready into the writable
    // directory and marks it downloading. Entries whose file name is no safe path below the
    // writable directory are left out. True when anything was queued.
    bool queueMissingImages();
    bool isMissing() const { return m_missing; }

private:
    bool recordServes(const Entry& entry) const;

    std::vector<zvHomeMarqueeInfo*> m_infos;  // retained
    zvHomeGenericInfo* m_defaultInfo;          // retained
    std::int64_t m_lastResponseTime = 0;
    int m_marqueeVersion = 0;
    std::vector<Entry> m_entries;
    std::map<int, Record> m_records;
    bool m_missing = false;
    bool m_enabled = false;
};

// One version-file line: id, version, address and local path joined by ",", then a line feed.
std::ostream& operator<<(std::ostream& out, const zvHomeMarqueeManager::Record& record);
