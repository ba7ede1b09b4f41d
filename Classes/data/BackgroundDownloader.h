#pragma once
// Fetches master files and resources while the player keeps playing: the files go on the shared
// install queue (usually its secondary list), the queue is started, and once it is no longer
// busy the downloader commits what arrived: master-file versions are stored and old copies
// deleted (the at-start tables reloaded when asked), archive bindings refreshed after a
// "resources" download, the built-in sound banks dropped after a sound download, and the older
// versions of each resource deleted. The flags of the player's answer to the background-download
// popup live here, in memory only. Main thread only.

#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCArray;
}

class CriFileInstaller;
class ResourceMstBase;

class BackgroundDownloader : public engine::CCObject {
public:
    // What the last commit did (the per-call refreshes happen at most once each).
    struct CommitSummary {
        int mstFiles = 0;
        int resources = 0;
        int archiveRebinds = 0;
        int soundReleases = 0;
        int deletedFiles = 0;
    };

    // Made and set up on first use.
    static BackgroundDownloader* shared();
    // Drops the shared downloader (tests, shutdown).
    static void purgeShared();
    ~BackgroundDownloader() override;

    void update(float dt) override;
    virtual bool isAsked() const { return m_asked; }
    virtual void setAsked(bool asked) { m_asked = asked; }
    virtual bool isBackground() const { return m_background; }
    virtual void setBackground(bool background) { m_background = background; }

    // Takes the shared install queue, clears both flags and schedules `update` every frame.
    void setUp();
    // Queues every file of the array (DownloadMstFile) that is not on disk under its versioned
    // name; `reloadAfterCommit` makes the commit reload the at-start tables among them.
    void queueMstFiles(engine::CCArray* files, bool secondary, bool reloadAfterCommit);
    // Queues every resource (ResourceMstBase) of the array with queueResource.
    void queueResources(engine::CCArray* resources, bool secondary);
    // Queues the resource once for each of the current language folder and "common_lang" that
    // holds a version of it (quality "sd" for sound, else the display's), creating the local
    // folder; the resource is kept for the commit once per queued file.
    void queueResource(ResourceMstBase* resource, bool secondary);
    // The first non-zero version of a resource-table row in the current language folder, then
    // "common_lang", with that folder's name in `folderOut` when given; 0 when none and for any
    // other kind of resource.
    static int findResourceVersion(const ResourceMstBase* resource, std::string* folderOut = nullptr);
    // Starts the install queue and schedules `update` when either list holds requests.
    void kick();
    bool isBusy() const;
    // Drops the queued installs: a busy queue first stops every copy of the pool (stepped until
    // none is busy, within a bound) and is reset with `update` unscheduled; an idle queue is
    // only reset.
    void cancel();

    // The player's answer to the background-download popup: asked is set; yes sets background
    // and no clears it and cancels the queued installs. Each answer sends its analytics event.
    void answerPopup(bool yes);

    bool isScheduled() const { return m_scheduled; }
    bool isReloadAfterCommit() const { return m_reloadAfterCommit; }
    engine::CCArray* getMstFiles() const { return m_mstFiles; }
    engine::CCArray* getResources() const { return m_resources; }
    const CommitSummary& getLastCommit() const { return m_lastCommit; }

    // Deletes the files of the ten versions below the current one (down to version 1) of the
    // resource in the current language folder and in "common_lang"; answers how many went.
    static int deleteOldResourceVersions(const ResourceMstBase* resource);

private:
    BackgroundDownloader();
    void schedule();
    void unschedule();
    void commitMstFiles();
    void commitResources();

    bool m_asked = false;
    bool m_background = false;
    CriFileInstaller* m_installer = nullptr;
    bool m_reloadAfterCommit = false;
    engine::CCArray* m_mstFiles;    // owned
    engine::CCArray* m_resources;   // owned
    bool m_scheduled = false;
    CommitSummary m_lastCommit;
};
