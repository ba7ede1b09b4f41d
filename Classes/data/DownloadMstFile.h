#pragma once
// One master or text file to fetch from the content server: its file key, the version to fetch,
// the version the client had when the file was listed (0 when it was listed as missing) and
// whether it belongs to the background download list.

#include "engine/CCObject.h"

#include <string>

class DownloadMstFile : public engine::CCObject {
public:
    // Autoreleased.
    static DownloadMstFile* create(const std::string& key, int newVersion, int oldVersion, bool background);

    const std::string& getKey() const { return m_key; }
    int getNewVersion() const { return m_newVersion; }
    int getOldVersion() const { return m_oldVersion; }
    bool isBackground() const { return m_background; }

    // The local name of the table at the version to fetch ("Ver<new>_<file name>.dat"); empty
    // when no table is registered under the key.
    std::string getLocalFileName() const;

    // Whether the file at the version to fetch is absent from / present in the writable
    // directory; both false for a null entry and for a key without a registered table. The
    // download list's filters (getFiles) split its files with them.
    static bool isFileMissing(DownloadMstFile* file);
    static bool isFilePresent(DownloadMstFile* file);

    // Deletes the superseded local copy: nothing for old version 0; otherwise versions are
    // tried from the old version down (from one below it when it equals the new version, so a
    // re-download keeps its file), stepping by 0, 1, 2, 3, ... (v, v-1, v-3, v-6, ...), at most
    // 100 tries, until one try deletes a file or the version falls below 1. Every try also
    // removes the table's index cache.
    void deleteOldVersions() const;

private:
    DownloadMstFile(const std::string& key, int newVersion, int oldVersion, bool background);

    std::string m_key;
    int m_newVersion;
    int m_oldVersion;
    bool m_background;
};
