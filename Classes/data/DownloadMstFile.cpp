#include "Classes/data/DownloadMstFile.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/MstDataLoader.h"

DownloadMstFile::DownloadMstFile(const std::string& key, int newVersion, int oldVersion, bool background)
    : m_key(key), m_newVersion(newVersion), m_oldVersion(oldVersion), m_background(background)
{
}

DownloadMstFile* DownloadMstFile::create(const std::string& key, int newVersion, int oldVersion, bool background)
{
    auto* file = new DownloadMstFile(key, newVersion, oldVersion, background);
    file->autorelease();
    return file;
}

std::string DownloadMstFile::getLocalFileName() const
{
    MstDataLoader* loader = DataMstManager::shared()->getLoader(m_key);
    if (loader == nullptr) return std::string();
    return MstDataLoader::makeMstFileName(loader->getFileName(), m_newVersion);
}
