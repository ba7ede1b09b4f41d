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
