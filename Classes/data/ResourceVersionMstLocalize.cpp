#include "Classes/data/ResourceVersionMstLocalize.h"

#include "Classes/data/JsonMapInt.h"

namespace {

const LocalizedVersionKeys kResourceVersionKeys[] = {
    {"common_lang", "OzT5lSz3", "950Qpfly"}, {"en", "86SWOBTb", "Vj837Irv"}, {"fr", "6D7bv0K3", "Qs25cPB7"},
    {"de", "G4KEn0p2", "1DFs9NFO"},          {"es", "xRBQB61E", "hpCk5rJW"}, {"ko", "LNEVfZn9", "lBTy0mF9"},
    {"zh", "ijlh9qCp", "5AscS0Du"},          {"ru", "7mgrgWZn", "PSI4bCjE"}, {"it", "rRzH7h0C", "2dPm9yy1"},
    {"pt", "08DqLCaK", "slJ8eIIM"},
};

}  // namespace

const LocalizedVersionKeys* localizedVersionKeys(std::size_t& count)
{
    count = sizeof(kResourceVersionKeys) / sizeof(kResourceVersionKeys[0]);
    return kResourceVersionKeys;
}

int ResourceVersionMstLocalizeBase::getVersion(const std::string& folder, const std::string& quality) const
{
    auto it = m_versions.find(folder);
    if (it == m_versions.end()) return 0;
    if (quality == "sd") return it->second.first;
    if (quality == "hd") return it->second.second;
    return 0;
}

void ResourceVersionMstLocalizeBase::setVersions(const std::string& folder, int sdVersion, int hdVersion)
{
    m_versions[folder] = {sdVersion, hdVersion};
}

bool ResourceVersionMstLocalizeBase::setVersionByKey(const std::string& key, int version)
{
    for (const LocalizedVersionKeys& keys : kResourceVersionKeys) {
        if (key == keys.sdKey) {
            m_versions[keys.folder].first = version;
            return true;
        }
        if (key == keys.hdKey) {
            m_versions[keys.folder].second = version;
            return true;
        }
    }
    return false;
}

void ResourceVersionMstLocalizeBase::readRow(const picojson::object& row, const char* idKey)
{
    setId(getJsonMapInt(nullptr, idKey, row));
    for (const LocalizedVersionKeys& keys : kResourceVersionKeys)
        setVersions(keys.folder, getJsonMapInt(nullptr, keys.sdKey, row), getJsonMapInt(nullptr, keys.hdKey, row));
}

ResourceVersionMstLocalize* ResourceVersionMstLocalize::create()
{
    auto* record = new ResourceVersionMstLocalize();
    record->autorelease();
    return record;
}

ResourceMapVersionMstLocalize* ResourceMapVersionMstLocalize::create()
{
    auto* record = new ResourceMapVersionMstLocalize();
    record->autorelease();
    return record;
}
