#include "Classes/data/text/zvMstTextLocalizationData.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/text/TextManager.h"

#include <utility>

zvMstTextLocalizationData::zvMstTextLocalizationData(std::string mstKey, std::string fileName, std::string decodeKey)
    : m_mstKey(std::move(mstKey)), m_fileName(std::move(fileName)), m_decodeKey(std::move(decodeKey))
{
}

zvMstTextLocalizationData::~zvMstTextLocalizationData() = default;

int zvMstTextLocalizationData::load()
{
    DataMstManager* manager = DataMstManager::shared();
    // The text manager's read finds a missing file out.
    const std::string path = manager->localMstPath(m_mstKey);
    if (TextManager::shared()->loadLocalizedText(m_mstKey, path, m_decodeKey)) return 0;
    manager->deleteAllFiles();
    return 1;
}

void zvMstTextLocalizationData::readRecord(const picojson::object& row)
{
    (void)row;
}
