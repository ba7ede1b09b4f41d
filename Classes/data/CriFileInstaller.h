#pragma once
// The one install queue through which every resource and master file is fetched from the
// content server: requests collect in a primary list (what the screens wait for) and a
// secondary list (files the player does not need yet), a start hands them to the install pool,
// and the scenes' per-frame poll steps the pool and keeps the queue's state: 1 idle or done,
// 0 installing, 2 failed. Main thread only.

#include "Classes/data/CriFsInstaller.h"

#include "engine/CCObject.h"

#include <functional>
#include <string>
#include <vector>

class ResourceMst;

class CriFileInstaller : public engine::CCObject {
public:
    enum State { kInstalling = 0, kDone = 1, kFailed = 2 };

    static CriFileInstaller* shared();
    CriFileInstaller() = default;

    // Appends a request to the secondary list when `secondary` is 1, else to the primary list.
    void addRequest(const std::string& localPath, const std::string& url, const std::string& md5,
                    std::int32_t size, std::int32_t id, int secondary);
    // Hands the lists to the pool; see the class comment.
    void startInstall();
    // The primary list as the pool's one list.
    void queueToPool();
    // The per-frame install poll of the scenes: steps the pool while busy and not failed.
    void update(float dt) override;
    // After a failure: the pool's flag cleared and the queue installing again; the failed
    // request starts again keeping its error count.
    void retry();
    // Empties both lists and the pool's bookkeeping: state 1.
    void reset();

    // Installing, or the pool's secondary list unfinished.
    bool isBusy() const;
    // Nothing left to install (state 1).
    bool isDone() const { return m_state == kDone; }
    // The number of requests in the primary list.
    int getRequestCount() const { return static_cast<int>(m_primaryList.size()); }
    int finishedCount() const;
    // Whether any primary installer advanced its progress since the last call.
    bool hasProgressed() const;
    // "INSTALL_ERROR_TITLE_BACK" with the pool's install-error mark, else "CONNECT_ERROR".
    std::string errorMessage() const;
    // With the install-error mark: pool and queue reset, false. Otherwise true, nothing changed.
    bool clearOnInstallError();
    // Moves the pool's background installs into the foreground: the queue waits for them.
    void takeOverPoolInstalls();

    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }
    int getRetryCount() const { return m_retryCount; }
    const std::vector<InstallRequest>& getPrimaryList() const { return m_primaryList; }
    const std::vector<InstallRequest>& getSecondaryList() const { return m_secondaryList; }

    // Who asks for a resource's download again (the running game scene, with skip-if-present);
    // null while no scene is there.
    static void setResourceRequester(std::function<void(ResourceMst*)> requester);
    // The ids saved under "redownload_resource_id" (only while installs are verified).
    static std::vector<int> getRedownloadIds();

private:
    void queueRedownloads();
    bool isQueued(int id) const;

    std::vector<InstallRequest> m_primaryList;
    std::vector<InstallRequest> m_secondaryList;
    int m_state = kDone;
    int m_value = 0;
    int m_retryCount = 0;
};
