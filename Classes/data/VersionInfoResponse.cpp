#include "Classes/data/VersionInfoResponse.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadMstFileList.h"

#include <climits>
#include <cstring>

namespace {

// A version is the leading decimal digits of the text ("4.000000" for a JSON number 4), at most
// 32 bits; a sign, no digits or a larger number read 0, which is refused.
unsigned long long versionInfoNumber(const char* text)
{
    unsigned long long number = 0;
    if (text == nullptr) return 0;
    while (*text == ' ') ++text;
    for (const char* c = text; *c >= '0' && *c <= '9'; ++c) {
        number = number * 10 + static_cast<unsigned long long>(*c - '0');
        if (number > UINT_MAX) return 0;
    }
    return number;
}

}  // namespace

bool VersionInfoResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0) {
        m_name.clear();
        m_version = 0;
    }
    if (std::strcmp(key, "a4hXTIm0") == 0) m_name = value;
    else if (std::strcmp(key, "wM9AfX6I") == 0) m_version = versionInfoNumber(value);
    if (!last) return true;

    if (m_version == 0) return false;
    DataMstManager* manager = DataMstManager::shared();
    bool queue = manager->getLoader(m_name) != nullptr;
    if (!queue) {
        if (m_name == "F_RSC_VERSION") manager->setResourceVersion(static_cast<unsigned int>(m_version));
        else if (m_name == "F_MST_VERSION") manager->setMstVersion(static_cast<unsigned int>(m_version));
        else queue = m_name == "F_RESOURCE_VERSION_MST_LOCALIZE" || m_name == "F_RESOURCE_MAP_VERSION_MST_LOCALIZE" ||
                     m_name == "F_MATERIA_LIMIT_MST";
    }
    if (queue) {
        // File versions are counted in int by the download list.
        if (m_version > INT_MAX) return false;
        recordVersion(m_name, static_cast<int>(m_version));
    }
    return true;
}

void VersionInfoResponse::recordVersion(const std::string& key, int newVersion)
{
    DownloadMstFileList::shared()->addFile(key, newVersion, DataMstManager::shared()->getLoaderVersion(key),
                                           m_versionInfoFlag);
    m_versions[key] = newVersion;
}

void VersionInfoResponse::onParseEnd()
{
    for (const auto& entry : m_versions) DataMstManager::shared()->setLoaderVersion(entry.first, entry.second);
}
