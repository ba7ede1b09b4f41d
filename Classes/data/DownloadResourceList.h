#pragma once
// The resources that answers report as changed and that scene entry then fetches: one
// dictionary of `ResourceVersionMstBase` records by resource id for resources, one for map
// resources. Main thread only.

#include "engine/CCDictionary.h"
#include "engine/CCObject.h"

#include <functional>
#include <string>

// One resource waiting for download.
class ResourceVersionMstBase : public engine::CCObject {
public:
    // Autoreleased.
    static ResourceVersionMstBase* create(int id, int version, const std::string& path, int extra);

    virtual int getKey() const { return m_id; }
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    // Not set by anything that reads answers.
    virtual int getSecond() const { return m_second; }
    virtual void setSecond(int value) { m_second = value; }
    virtual int getVersion() const { return m_version; }
    virtual void setVersion(int version) { m_version = version; }
    virtual const std::string& getPath() const { return m_path; }
    virtual void setPath(const std::string& path) { m_path = path; }
    virtual int getExtra() const { return m_extra; }
    virtual void setExtra(int extra) { m_extra = extra; }

private:
    ResourceVersionMstBase() = default;

    int m_id = 0;
    int m_second = 0;
    int m_version = 0;
    std::string m_path;
    int m_extra = 0;
};

class DownloadResourceList : public engine::CCObject {
public:
    static DownloadResourceList* shared();
    ~DownloadResourceList() override;

    // Resources (ids of the resource table) and map resources (ids of the map-resource table).
    engine::CCDictionary* getPending() const { return m_resources; }
    engine::CCDictionary* getMapPending() const { return m_mapResources; }

    // False (the earlier record stays) when a record of the id with the same version is
    // queued; otherwise a new record replaces any earlier one of the id and the result is true.
    bool addResource(int id, int version, const std::string& path, int extra);
    bool addMapResource(int id, int version, const std::string& path, int extra);
    // Empties both dictionaries.
    void clear();

private:
    DownloadResourceList();

    engine::CCDictionary* m_resources = nullptr;
    engine::CCDictionary* m_mapResources = nullptr;
};

// Whether the resource check may run now: a scene is running and it is neither the login nor
// the start-up scene. The scene base installs the test on every scene entry
// (BaseScene::allowsLocalizedResourceCheck); until then it answers false.
void setResourceRefreshGate(std::function<bool()> gate);
// After a new resource-version table arrived on the foreground list: for every resource of the
// resource table, the file of its "common_lang" version and then of its current-language
// version, at the current quality, is queued (addResource with an empty path and extra 0)
// when that version is not 0 and its file is missing from the writable directory. Nothing for
// the background list or while the gate says no.
void refreshLocalizedResourceDownloads(bool background);
