#pragma once
// The two lists of master and text files to download: the background list (files announced in
// the answer to the background-download information request, fetched by the background
// downloader) and the foreground list (every other announcement, fetched at the next scene
// entry or by the login scene). A list never holds a key twice; text files stand before master
// files, the latest text file first. After a download the files are reloaded and committed:
// superseded local copies are deleted and the new versions stored under their file keys.
// Main thread only.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <functional>
#include <string>

class DownloadMstFile;

class DownloadMstFileList : public engine::CCObject {
public:
    // The notice a scene shows when a reload after a foreground download failed; its closing
    // goes back to the title.
    static constexpr const char* kMstLoadFailedMessage = "MST_LOAD_FAILED";
    static constexpr int kMstLoadFailedCode = -3993;

    // The one list, made on first use.
    static DownloadMstFileList* shared();
    ~DownloadMstFileList() override;

    // Lists by selector: true the background list, false the foreground list.
    engine::CCArray* getFiles(bool background) const { return background ? m_backgroundFiles : m_foregroundFiles; }
    unsigned int getFileCount(bool background) const;
    // Null past the end.
    DownloadMstFile* getFile(unsigned int index, bool background) const;
    bool contains(const std::string& key, bool background) const;
    bool isReloaded() const { return m_reloaded; }

    // Queues a file on the chosen list. An entry with the same key is replaced in place by the
    // new one; otherwise a text table's file goes to the front and any other file to the end.
    void addFile(const std::string& key, int newVersion, int oldVersion, bool background);
    // A new autoreleased array: the background files, then the foreground files; with a filter
    // only those it accepts (DownloadMstFile::isFileMissing, DownloadMstFile::isFilePresent).
    using FileFilter = bool (*)(DownloadMstFile* file);
    engine::CCArray* getFiles(FileFilter filter) const;
    engine::CCArray* getAllFiles() const { return getFiles(FileFilter(nullptr)); }
    // Empties the chosen list without committing it.
    void clear(bool background);

    // True while the chosen list holds files that were not reloaded yet.
    bool hasPendingReload(bool background) const;
    // Loads again every file of the list whose table is loaded at start (the resource files
    // missing under a new resource-version table are queued first); a failed load is reported
    // to the manager and makes the result false, and the walk goes on. Marks the list reloaded.
    bool reloadDownloaded(bool background);
    // Deletes the superseded versions of every file of the list, stores every new version,
    // stores the master-data set version ("parent_mst_version"), empties the list and clears the
    // reloaded mark.
    void commitDownloads(bool background);
    // The scene's step after a foreground download: reload, then commit whatever the reload
    // gave. False when the reload failed: the caller shows kMstLoadFailedMessage with
    // kMstLoadFailedCode.
    bool reloadAndCommit(bool background);

    // After a background download: deletes the superseded versions and stores the new version
    // of every file of the array (null: the files of both lists), without the set version and
    // without emptying the lists.
    void commitVersions(engine::CCArray* files);
    // Clears the cache of and loads again every file of the array (other entries are passed
    // over) whose table is loaded at start. A failed load sets a non-zero master-data set
    // version to 0 and stores it, so that the next answer lists every master file again; the
    // result is then false and the walk goes on. True when nothing failed.
    bool reloadStartupFiles(engine::CCArray* files);

private:
    DownloadMstFileList();

    bool m_reloaded = false;
    engine::CCArray* m_backgroundFiles = nullptr;
    engine::CCArray* m_foregroundFiles = nullptr;
};
