#pragma once
// The pool of installers that fetches the install queue's files: installers serving the
// primary list (the files the screens wait for) and, with two lists, one serving the secondary
// list once the primary list is done. A pool step, run once per frame by the scenes' install
// poll, moves every installer on and answers 2 after a copy error of a primary request, 1 when
// the primary list is finished, else 0. A primary request that fails for the third time while
// the network is reachable sets the install-error mark: 1 for a master file ("Ver<n>_<name>.dat"),
// 2 for any other file. Main thread only.

#include "Classes/data/CriFsInstaller.h"

#include <memory>
#include <vector>

class CriFsInstallerPool {
public:
    static constexpr std::int64_t kInstallerWorkSize = 0x400000;
    // How many kit steps stopAll runs at most while waiting for its installers to go quiet.
    static constexpr int kStopAllMaxSteps = 300;
    enum Mark { kMarkMasterFile = 1, kMarkOtherFile = 2 };

    static CriFsInstallerPool* shared();
    CriFsInstallerPool() = default;
    virtual ~CriFsInstallerPool();

    virtual int getSecondaryFinished() const { return m_secondaryFinished; }
    virtual const std::vector<InstallRequest>& getPrimaryList() const { return m_primaryList; }
    virtual const std::vector<InstallRequest>& getSecondaryList() const { return m_secondaryList; }
    virtual const std::vector<std::unique_ptr<CriFsInstaller>>& getInstallers() const { return m_installers; }
    virtual bool isFailed() const { return m_failed; }
    virtual void setFailed(bool failed) { m_failed = failed; }
    virtual int getInstallErrorMark() const { return m_installErrorMark; }
    // While paused the scenes' install poll leaves the pool alone.
    virtual bool isPaused() const { return m_paused; }
    virtual void setPaused(bool paused) { m_paused = paused; }

    // Two lists: 4 primary installers and 1 secondary when none exist.
    void startInstall(const std::vector<InstallRequest>& primary, const std::vector<InstallRequest>& secondary);
    // One list as the primary list: 5 primary installers when none exist.
    void startInstall(const std::vector<InstallRequest>& primary);
    // One step of every installer; the result above.
    int step();
    // Moves the unfinished secondary list, with its index and count, into the primary list and
    // makes every installer primary (copies under way go on).
    void restartQueued();
    // Installers and the secondary list go when nothing of it is unfinished; the primary list
    // is always emptied.
    void releaseInstallers();
    // Back to nothing: both lists, indexes, counts, the failure flag and the mark.
    void reset();
    // When installers exist: resets the pool (every copy stopped), steps the kit until no
    // installer reports a copy under way, then destroys the installers. The wait is bounded by
    // kStopAllMaxSteps kit steps, never a sleep; past the bound it logs and gives up. Answers
    // whether the installers went quiet (true when there were none).
    bool stopAll();

    int getPrimaryFinished() const { return m_primaryFinished; }
    // A wait condition: kind 1 asks whether the shared pool still has secondary items to
    // complete, kind 0 whether the installer is idle; any other kind answers false.
    static bool isDone(const CriFsInstaller* installer, int kind);
    bool isPrimaryFinished() const { return listFinished(m_primaryList, m_primaryFinished); }
    bool isSecondaryFinished() const { return listFinished(m_secondaryList, m_secondaryFinished); }
    // Whether the file name ends a master file's versioned name, in any letter case.
    static bool isMasterFileName(const std::string& path);

private:
    static bool listFinished(const std::vector<InstallRequest>& list, int finished)
    {
        return list.empty() || finished >= static_cast<int>(list.size());
    }
    void prepareInstallers(int primaryCount, int secondaryCount);
    void stepInstaller(CriFsInstaller& installer);

    int m_primaryNext = 0;
    int m_secondaryNext = 0;
    int m_primaryFinished = 0;
    int m_secondaryFinished = 0;
    std::vector<InstallRequest> m_primaryList;
    std::vector<InstallRequest> m_secondaryList;
    std::vector<std::unique_ptr<CriFsInstaller>> m_installers;
    bool m_failed = false;
    int m_installErrorMark = 0;
    bool m_paused = false;
};
