#include "Classes/home/zvHomeMarqueeManager.h"

#include "Classes/data/GameSettingResponse.h"
#include "Classes/data/WritableFiles.h"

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
    const std::string folder = getWritableDirectory();
    for (const auto& stored : m_records) {
        bool used = false;
        for (const Entry& entry : m_entries)
            used = used || entry.id == stored.first;
        const Record& record = stored.second;
        if (!used && !record.fileName.empty() && fileExistsInDirectory(record.fileName, folder))
            deleteFileInDirectory(record.fileName, folder);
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
           fileExistsInDirectory(record.fileName, getWritableDirectory());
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
        if (entry.state == kReady || !isPlainWritableName(entry.fileName))
            continue;
        if (addDownload(entry.imageUrl, getWritableFilePath(entry.fileName))) {
            entry.state = kDownloading;
            queued = true;
        }
    }
    return queued;
}
