#include "Classes/data/DownloadMstFile.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadSupport.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/util/FileAccess.h"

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

namespace {

// -1 no answer (null entry, unregistered key), 0 absent, 1 present.
int downloadMstFilePresence(DownloadMstFile* file)
{
    if (file == nullptr) return -1;
    const std::string name = file->getLocalFileName();
    if (name.empty()) return -1;
    return writableFileExists(name) ? 1 : 0;
}

}  // namespace

bool DownloadMstFile::isFileMissing(DownloadMstFile* file)
{
    return downloadMstFilePresence(file) == 0;
}

bool DownloadMstFile::isFilePresent(DownloadMstFile* file)
{
    return downloadMstFilePresence(file) == 1;
}

void DownloadMstFile::deleteOldVersions() const
{
    if (m_oldVersion == 0) return;
    int version = m_oldVersion == m_newVersion ? m_oldVersion - 1 : m_oldVersion;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        version -= attempt - 1;
        if (version < 1) return;
        if (deleteMstFileVersion(m_key, version)) return;
    }
}
