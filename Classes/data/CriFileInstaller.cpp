#include "Classes/data/CriFileInstaller.h"

#include "Classes/data/CriFsHelper.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/util/platform/PlatformHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

const char* const kCriFileInstallerRedownloadKey = "redownload_resource_id";

std::function<void(ResourceMst*)>& criFileInstallerRequester()
{
    static std::function<void(ResourceMst*)> s_requester;
    return s_requester;
}

}  // namespace

CriFileInstaller* CriFileInstaller::shared()
{
    static CriFileInstaller* s_installer = new CriFileInstaller();
    return s_installer;
}

void CriFileInstaller::setResourceRequester(std::function<void(ResourceMst*)> requester)
{
    criFileInstallerRequester() = std::move(requester);
}

void CriFileInstaller::addRequest(const std::string& localPath, const std::string& url, const std::string& md5,
                                  std::int32_t size, std::int32_t id, int secondary)
{
    InstallRequest request;
    request.resourceId = id;
    request.destinationPath = localPath;
    request.sourceUrl = url;
    request.expectedMd5 = md5;
    request.expectedSize = size;
    (secondary == 1 ? m_secondaryList : m_primaryList).push_back(request);
}

std::vector<int> CriFileInstaller::getRedownloadIds()
{
    std::vector<int> ids;
    if (!isInstallVerification())
        return ids;
    const auto text = loadUserDefault(kCriFileInstallerRedownloadKey);
    if (!text || text->empty())
        return ids;
    std::stringstream stream(*text);
    std::string item;
    while (std::getline(stream, item, ','))
        if (!item.empty())
            ids.push_back(std::atoi(item.c_str()));
    return ids;
}

bool CriFileInstaller::isQueued(int id) const
{
    auto sameId = [id](const InstallRequest& request) { return request.resourceId == id; };
    return std::any_of(m_primaryList.begin(), m_primaryList.end(), sameId) ||
           std::any_of(m_secondaryList.begin(), m_secondaryList.end(), sameId);
}

void CriFileInstaller::queueRedownloads()
{
    for (int id : getRedownloadIds()) {
        if (isQueued(id))
            continue;
        ResourceMst* record = ResourceMstList::shared()->getResourceMst(id);
        if (record && criFileInstallerRequester())
            criFileInstallerRequester()(record);
    }
}

void CriFileInstaller::startInstall()
{
    if (m_secondaryList.empty()) {
        queueRedownloads();
        if (!m_primaryList.empty())
            queueToPool();
    } else {
        CriFsInstallerPool::shared()->startInstall(m_primaryList, m_secondaryList);
        m_secondaryList.clear();
    }
    if (!m_primaryList.empty())
        m_state = kInstalling;
}

void CriFileInstaller::queueToPool()
{
    CriFsInstallerPool::shared()->startInstall(m_primaryList);
}

void CriFileInstaller::update(float /*dt*/)
{
    CriFsInstallerPool* pool = CriFsInstallerPool::shared();
    if (!isBusy() || pool->isFailed())
        return;
    if (!pool->isPrimaryFinished()) {
        m_state = pool->step();
        if (m_state == kDone) {
            // Files that failed their verification are asked for again at the next start.
            CriFsHelper* helper = getCriFsHelper();
            if (isInstallVerification()) {
                std::string text;
                for (int id : helper->getFailedResourceIds())
                    text += std::to_string(id) + ",";
                saveUserDefault(kCriFileInstallerRedownloadKey, text);
            }
            helper->clearFailedResourceIds();
            reset();
        }
    } else if (!pool->isSecondaryFinished()) {
        pool->step();
    }
}

void CriFileInstaller::retry()
{
    CriFsInstallerPool::shared()->setFailed(false);
    m_state = kInstalling;
    m_value = 0;
    ++m_retryCount;
}

void CriFileInstaller::reset()
{
    m_primaryList.clear();
    m_secondaryList.clear();
    CriFsInstallerPool::shared()->releaseInstallers();
    m_state = kDone;
    m_value = 0;
    m_retryCount = 0;
}

bool CriFileInstaller::isBusy() const
{
    return m_state == kInstalling || !CriFsInstallerPool::shared()->isSecondaryFinished();
}

int CriFileInstaller::finishedCount() const
{
    return CriFsInstallerPool::shared()->getPrimaryFinished();
}

bool CriFileInstaller::hasProgressed() const
{
    bool advanced = false;
    for (const auto& installer : CriFsInstallerPool::shared()->getInstallers())
        if (!installer->getSecondary())
            advanced = installer->hasAdvanced() || advanced;
    return advanced;
}

std::string CriFileInstaller::errorMessage() const
{
    const char* key = CriFsInstallerPool::shared()->getInstallErrorMark() != 0 ? "INSTALL_ERROR_TITLE_BACK" : "CONNECT_ERROR";
    return TextManager::shared()->getText(key);
}

bool CriFileInstaller::clearOnInstallError()
{
    if (CriFsInstallerPool::shared()->getInstallErrorMark() == 0)
        return true;
    CriFsInstallerPool::shared()->reset();
    reset();
    return false;
}

void CriFileInstaller::takeOverPoolInstalls()
{
    CriFsInstallerPool* pool = CriFsInstallerPool::shared();
    pool->restartQueued();
    m_primaryList = pool->getPrimaryList();
    m_state = kInstalling;
}
