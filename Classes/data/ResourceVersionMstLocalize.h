#pragma once
// The per-language versions of one resource: for each language folder a pair of versions, the
// "sd" version first and the "hd" version second. A version of 0, or a folder without an
// entry, means the resource does not exist in that folder and quality. `ResourceVersionMstLocalize`
// holds the versions of resource-table rows, `ResourceMapVersionMstLocalize` those of
// map-resource rows.

#include "engine/CCObject.h"

#include <picojson.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>

// One language folder with the row keys of its two versions.
struct LocalizedVersionKeys {
    const char* folder;
    const char* sdKey;
    const char* hdKey;
};

// The ten language folders ("common_lang" first) with their row keys.
const LocalizedVersionKeys* localizedVersionKeys(std::size_t& count);

class ResourceVersionMstLocalizeBase : public engine::CCObject {
public:
    virtual int getKey() const { return getId(); }
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }

    // The version for quality "sd" or "hd"; 0 for a missing folder or any other quality.
    int getVersion(const std::string& folder, const std::string& quality) const;
    void setVersions(const std::string& folder, int sdVersion, int hdVersion);
    // Sets the version named by a row key; false (nothing changed) for any other key.
    bool setVersionByKey(const std::string& key, int version);
    // Reads the id under `idKey` and the twenty versions of a master-file row (0 when absent).
    void readRow(const picojson::object& row, const char* idKey);

protected:
    ResourceVersionMstLocalizeBase() = default;

private:
    int m_id = 0;
    std::map<std::string, std::pair<int, int>> m_versions;
};

class ResourceVersionMstLocalize : public ResourceVersionMstLocalizeBase {
public:
    // Autoreleased.
    static ResourceVersionMstLocalize* create();
};

class ResourceMapVersionMstLocalize : public ResourceVersionMstLocalizeBase {
public:
    // Autoreleased.
    static ResourceMapVersionMstLocalize* create();
};
