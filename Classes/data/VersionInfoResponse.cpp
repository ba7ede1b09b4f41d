#include "Classes/data/VersionInfoResponse.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadMstFileList.h"

#include <cstdlib>
#include <cstring>

bool VersionInfoResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0) {
        m_name.clear();
        m_version = 0;
    }
    if (std::strcmp(key, "a4hXTIm0") == 0) m_name = value;
    else if (std::strcmp(key, "wM9AfX6I") == 0) m_version = std::atoi(value);
    if (!last) return true;

    if (m_version <= 0) return false;
    DataMstManager* manager = DataMstManager::shared();
    bool queue = manager->getLoader(m_name) != nullptr;
    if (!queue) {
        if (m_name == "F_RSC_VERSION") manager->setResourceVersion(static_cast<unsigned int>(m_version));
        else if (m_name == "F_MST_VERSION") manager->setMstVersion(static_cast<unsigned int>(m_version));
        else queue = m_name == "F_RESOURCE_VERSION_MST_LOCALIZE" || m_name == "F_RESOURCE_MAP_VERSION_MST_LOCALIZE" ||
                     m_name == "F_MATERIA_LIMIT_MST";
    }
    if (queue) {
        DownloadMstFileList::shared()->addFile(m_name, m_version, manager->getLoaderVersion(m_name),
                                               m_versionInfoFlag);
        m_versions[m_name] = m_version;
    }
    return true;
}

void VersionInfoResponse::onParseEnd()
{
    for (const auto& entry : m_versions) DataMstManager::shared()->setLoaderVersion(entry.first, entry.second);
}
