#include "Classes/home/zvHomeMarqueeManager.h"

#include "Classes/data/GameSettingResponse.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/home/zvHomeMarqueeInfo.h"
#include "Classes/util/LogSink.h"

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

// The entry the download check works on for a record.
zvHomeMarqueeManager::Entry marqueeEntryOf(const zvHomeMarqueeInfo* info)
{
    zvHomeMarqueeManager::Entry entry;
    entry.id = info->getId();
    entry.value = info->getVersion();
    entry.text = info->getImageUrl();
    entry.imageUrl = info->getImageUrl();
    entry.fileName = info->getLocalImagePath();
    entry.state = info->getState();
    return entry;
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
    clearInfos();
    m_defaultInfo->release();
}

void zvHomeMarqueeManager::clearInfos()
{
    for (zvHomeMarqueeInfo* info : m_infos)
        info->release();
    m_infos.clear();
    m_entries.clear();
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
        record.value = std::atoi(parts[1].c_str());
        record.text = parts[2];
        record.fileName = parts[3];
        if (record.id <= 0 || !isSafeWritableRelativePath(record.fileName))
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
    return out << record.id << "," << record.value << "," << record.text << "," << record.fileName << "\n";
}

void zvHomeMarqueeManager::checkDownloads()
{
    m_entries.clear();
    for (const zvHomeMarqueeInfo* info : m_infos)
        m_entries.push_back(marqueeEntryOf(info));
    deleteUnusedImages();
    checkCachedImages();
    for (std::size_t i = 0; i < m_infos.size(); ++i)
        m_infos[i]->setState(m_entries[i].state);
}

void zvHomeMarqueeManager::onAllDownloadsFinished()
{
    FileDownloadManager::onAllDownloadsFinished();
    m_records.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        if (!entry.fileName.empty() && marqueeFileExists(entry.fileName)) {
            entry.state = kReady;
            m_records[entry.id] = Record{entry.id, entry.value, entry.text, entry.imagePath, entry.fileName};
        } else {
            entry.state = kFailed;
        }
        if (i < m_infos.size())
            m_infos[i]->setState(entry.state);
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
        bool used = false;
        for (const Entry& entry : m_entries)
            used = used || entry.id == stored.first;
        const Record& record = stored.second;
        if (!used && marqueeFileExists(record.fileName)) {
            std::error_code ec;
            std::filesystem::remove(getWritableFilePath(record.fileName), ec);
        }
    }
}

bool zvHomeMarqueeManager::recordServes(const Entry& entry) const
{
    auto it = m_records.find(entry.id);
    if (it == m_records.end())
        return false;
    const Record& record = it->second;
    return record.id == entry.id && record.value == entry.value && record.text == entry.text &&
           record.imagePath == entry.imagePath && !record.fileName.empty() &&
           marqueeFileExists(record.fileName);
}

void zvHomeMarqueeManager::checkCachedImages()
{
    m_missing = false;
    for (Entry& entry : m_entries) {
        if (entry.state == kReady)
            continue;
        if (recordServes(entry))
            entry.state = kReady;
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
    for (Entry& entry : m_entries) {
        if (entry.state == kReady || !isSafeWritableRelativePath(entry.fileName))
            continue;
        if (addDownload(entry.imageUrl, getWritableFilePath(entry.fileName))) {
            entry.state = kDownloading;
            queued = true;
        }
    }
    return queued;
}
