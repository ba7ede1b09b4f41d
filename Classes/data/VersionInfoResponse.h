#pragma once
// The version part of every answer: one record per versioned item, a name ("a4hXTIm0") and a
// version ("wM9AfX6I"). Known master and text files are queued for download with the version
// their loader has now (the list decides what is fetched); the resource-set and master-set
// versions go to the manager; at the end of the part the loaders take the new versions.
// A record with a missing, zero or negative version fails the answer; records before it have
// queued their files already.

#include "Classes/net/ResponseData.h"

#include <map>
#include <string>

class VersionInfoResponse : public ResponseData {
public:
    // `versionInfoFlag`: the answered request's flag, true only for the background-download
    // information request; it is the background flag of every queued file.
    explicit VersionInfoResponse(bool versionInfoFlag) : m_versionInfoFlag(versionInfoFlag) {}

    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
    void onParseEnd() override;

    // Queues the key's file on the download list with the new version, the version its loader
    // has now and the part's flag, and keeps the new version for the end of the part (a later
    // record of the same key replaces it).
    void recordVersion(const std::string& key, int newVersion);

    const std::map<std::string, int>& getVersions() const { return m_versions; }

private:
    std::string m_name;
    unsigned long long m_version = 0;
    bool m_versionInfoFlag;
    std::map<std::string, int> m_versions;
};
