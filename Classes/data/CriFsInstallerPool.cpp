#include "Classes/data/CriFsInstallerPool.h"

#include "Classes/data/files/FilePaths.h"
#include "Classes/util/LogSink.h"

#include <string>

#include <cctype>

CriFsInstallerPool* CriFsInstallerPool::shared()
{
    static CriFsInstallerPool* s_pool = new CriFsInstallerPool();
    return s_pool;
}

CriFsInstallerPool::~CriFsInstallerPool() = default;

void CriFsInstallerPool::prepareInstallers(int primaryCount, int secondaryCount)
{
    if (!isSecondaryFinished())
        return;
    if (!m_installers.empty()) {
        for (auto& installer : m_installers)
            installer->setSecondary(0);
        return;
    }
    platform::FsInstaller::setNetworkTimeoutMilliseconds(60000);
    for (int i = 0; i < primaryCount + secondaryCount; ++i) {
        auto installer = std::make_unique<CriFsInstaller>(kInstallerWorkSize, 0);
        installer->setSecondary(i >= primaryCount ? 1 : 0);
        m_installers.push_back(std::move(installer));
    }
}

void CriFsInstallerPool::startInstall(const std::vector<InstallRequest>& primary,
                                      const std::vector<InstallRequest>& secondary)
{
    prepareInstallers(4, 1);
    m_primaryList = primary;
    m_secondaryList = secondary;
    m_primaryNext = m_secondaryNext = 0;
    m_primaryFinished = m_secondaryFinished = 0;
    m_installErrorMark = 0;
}

void CriFsInstallerPool::startInstall(const std::vector<InstallRequest>& primary)
{
    prepareInstallers(5, 0);
    m_primaryList = primary;
    m_primaryNext = 0;
    m_primaryFinished = 0;
    m_installErrorMark = 0;
}

bool CriFsInstallerPool::isMasterFileName(const std::string& path)
{
    // "Ver", digits, "_", letters and digits, ".dat", in any letter case.
    const std::string name = getFileBaseName(path);
    auto lower = [&name](std::size_t i) { return static_cast<char>(std::tolower(static_cast<unsigned char>(name[i]))); };
    if (name.size() < 10 || lower(0) != 'v' || lower(1) != 'e' || lower(2) != 'r')
        return false;
    std::size_t i = 3;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])))
        ++i;
    if (i == 3 || i >= name.size() || name[i] != '_')
        return false;
    const std::size_t nameStart = ++i;
    while (i < name.size() && std::isalnum(static_cast<unsigned char>(name[i])))
        ++i;
    return i > nameStart && i + 4 == name.size() && name[i] == '.' && lower(i + 1) == 'd' && lower(i + 2) == 'a' &&
           lower(i + 3) == 't';
}

int CriFsInstallerPool::step()
{
    m_failed = false;
    platform::FsInstaller::executeMain();
    const bool secondaryWasUnfinished = !isSecondaryFinished();
    for (auto& installer : m_installers)
        stepInstaller(*installer);
    if (secondaryWasUnfinished && isSecondaryFinished()) {
        for (auto& installer : m_installers)
            installer->setSecondary(0);
        m_primaryList.clear();
    }
    if (m_failed)
        return 2;
    return isPrimaryFinished() ? 1 : 0;
}

void CriFsInstallerPool::stepInstaller(CriFsInstaller& installer)
{
    const bool secondary = installer.getSecondary() != 0;
    std::vector<InstallRequest>& list = secondary ? m_secondaryList : m_primaryList;
    int& next = secondary ? m_secondaryNext : m_primaryNext;
    int& finished = secondary ? m_secondaryFinished : m_primaryFinished;

    switch (installer.getState()) {
    case CriFsInstaller::kFinished:
        ++finished;
        installer.reset();
        break;
    case CriFsInstaller::kCopying:
        if (installer.poll() == platform::FsInstaller::kError && !secondary) {
            m_failed = true;
            // The mark is told by the file written, not by the URL it came from.
            if (installer.getErrorCount() >= 3)
                m_installErrorMark |= isMasterFileName(installer.getDestinationPath()) ? kMarkMasterFile : kMarkOtherFile;
        }
        break;
    default:
        if (!installer.isKitIdle())
            break;
        if (installer.holdsRequest()) {
            installer.begin();
        } else if (next < static_cast<int>(list.size())) {
            if (secondary && !isPrimaryFinished())
                break;
            installer.start(list[next]);
            ++next;
        }
        break;
    }
}

void CriFsInstallerPool::restartQueued()
{
    if (isSecondaryFinished())
        return;
    for (auto& installer : m_installers)
        installer->setSecondary(0);
    m_primaryList = m_secondaryList;
    m_primaryNext = m_secondaryNext;
    m_primaryFinished = m_secondaryFinished;
    m_secondaryList.clear();
    m_secondaryNext = 0;
    m_secondaryFinished = 0;
}

void CriFsInstallerPool::releaseInstallers()
{
    if (isSecondaryFinished()) {
        m_installers.clear();
        m_secondaryList.clear();
    }
    m_primaryList.clear();
}

void CriFsInstallerPool::reset()
{
    // Copies under way belong to the lists being dropped: they stop, leaving no partial file.
    for (auto& installer : m_installers) {
        installer->stop();
        installer->reset();
    }
    m_primaryNext = m_secondaryNext = 0;
    m_primaryFinished = m_secondaryFinished = 0;
    m_primaryList.clear();
    m_secondaryList.clear();
    m_failed = false;
    m_installErrorMark = 0;
}

bool CriFsInstallerPool::stopAll()
{
    if (m_installers.empty())
        return true;
    reset();
    auto anyBusy = [this] {
        for (const auto& installer : m_installers)
            if (installer->isKitBusy())
                return true;
        return false;
    };
    bool quiet = !anyBusy();
    for (int steps = 0; !quiet && steps < kStopAllMaxSteps; ++steps) {
        platform::FsInstaller::executeMain();
        quiet = !anyBusy();
    }
    if (!quiet)
        LogSink::write("CriFsInstallerPool::stopAll: installers still busy after " + std::to_string(kStopAllMaxSteps) +
                       " steps, giving up");
    m_installers.clear();
    return quiet;
}

bool CriFsInstallerPool::isDone(const CriFsInstaller* installer, int kind)
{
    if (kind == 1)
        return !shared()->isSecondaryFinished();
    if (kind == 0)
        return installer && installer->getState() == CriFsInstaller::kIdle;
    return false;
}
