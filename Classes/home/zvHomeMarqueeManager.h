#pragma once
// The home screen's marquee pictures: each marquee entry names its picture by URL and file
// name; the pictures live in the writable directory beside a cache of the records they were
// fetched for. Before a run the cache is checked: entries whose record still matches and whose
// file is there are ready at once, the others are downloaded; pictures no entry uses any more
// are deleted.

#include "Classes/data/FileDownloadManager.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class zvHomeMarqueeManager : public FileDownloadManager {
public:
    enum EntryState { kNotReady = 0, kDownloading = 1, kReady = 2 };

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

    static zvHomeMarqueeManager* create();
    // The home screen's manager, made on first use and kept for the process.
    static zvHomeMarqueeManager* shared();
    // The game settings' marquee switch; registers the setter with the game-settings answer
    // (the start-up's feature installation calls it).
    static void installFeatureSwitch();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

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
    // directory and marks it downloading. Entries whose file name holds "/" or ".." are left
    // out. True when anything was queued.
    bool queueMissingImages();
    bool isMissing() const { return m_missing; }

private:
    bool recordServes(const Entry& entry) const;

    std::vector<Entry> m_entries;
    std::map<int, Record> m_records;
    bool m_missing = false;
    bool m_enabled = false;
};
