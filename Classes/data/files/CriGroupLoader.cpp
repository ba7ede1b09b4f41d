#include "Classes/data/files/CriGroupLoader.h"

#include "Classes/data/files/CriFsBind.h"
#include "Classes/util/LogSink.h"


CriGroupLoader::~CriGroupLoader() { releaseGroup(); }

void CriGroupLoader::unbindAll()
{
    releaseGroup();
    CriFileLoader::unbindAll();
}

const crifs::GroupFileInfo* CriGroupLoader::findInMemory(const std::string& path) const
{
    if (m_groupLoader == 0) return nullptr;
    for (const crifs::GroupFileInfo& file : m_files)
        if (file.path == path) return &file;
    return nullptr;
}

bool CriGroupLoader::loadGroup(const std::string& binderName, const std::string& group, const std::string& attribute)
{
    releaseGroup();
    const auto bind = m_binds.find(binderName);
    if (bind == m_binds.end() || !waitForBind(bind->second)) return false;
    m_groupLoader = crifs::createGroupLoader(bind->second, group, attribute);
    if (m_groupLoader == 0) return false;
    // A group never holds more than its archive: a table that says otherwise is damaged, and
    // its size must not become an allocation.
    const std::uint64_t total = crifs::getTotalGroupDataSize(m_groupLoader);
    if (total > crifs::getArchiveSize(bind->second)) {
        LogSink::write("CriGroupLoader: the group " + group + " claims more bytes than " + binderName + " holds");
        releaseGroup();
        return false;
    }
    m_files.resize(static_cast<std::size_t>(crifs::getGroupFileCount(m_groupLoader)));
    // Rounded up to a multiple of 32 bytes, the kit's alignment of group data.
    const std::uint64_t size = (total + 31) / 32 * 32;
    m_data.assign(static_cast<std::size_t>(size), 0);
    bool ok = crifs::loadGroup(m_groupLoader, m_data.data(), m_data.size(), m_files.data(),
                               static_cast<int>(m_files.size()));
    while (ok && crifs::getGroupLoaderStatus(m_groupLoader) == crifs::LoaderStatus::Loading) executeFileSystem();
    ok = ok && crifs::getGroupLoaderStatus(m_groupLoader) == crifs::LoaderStatus::Complete;
    if (!ok) releaseGroup();
    return ok;
}

void CriGroupLoader::releaseGroup()
{
    if (m_groupLoader != 0) {
        while (crifs::getGroupLoaderStatus(m_groupLoader) == crifs::LoaderStatus::Loading) executeFileSystem();
        crifs::destroyGroupLoader(m_groupLoader);
    }
    m_groupLoader = 0;
    m_files.clear();
    m_data.clear();
    m_data.shrink_to_fit();
}
