#include "extensions/armature/utils/CCDataReaderHelper.h"

#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/FileBytes.h"
#include "engine/platform/CCThreadAutoreleasePool.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace engine::extension {

std::vector<std::string> CCDataReaderHelper::s_configFileList;
float CCDataReaderHelper::s_positionReadScale = 1.0f;
std::mutex CCDataReaderHelper::s_getFileMutex;

namespace {

CCDataReaderHelper* s_sharedDataReaderHelper = nullptr;

std::string readerBasePath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string readerExtension(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

// The whole file at the full path; empty when it cannot be read.
std::string readerFileContent(const std::string& fullPath, const char* mode)
{
    unsigned long size = 0;
    unsigned char* bytes = CCFileUtils::sharedFileUtils()->getFileData(fullPath.c_str(), mode, &size);
    std::string content;
    if (bytes != nullptr) content.assign(reinterpret_cast<const char*>(bytes), size);
    delete[] bytes;
    return content;
}

// A frame position from a track length: files may hold any durations, so lengths saturate at
// the frame limit instead of converting out of range.
int readerFrameOf(double length)
{
    return CCArmatureLimits::frames(length);
}

void readerFreeJob(AsyncStruct* job)
{
    if (job == nullptr) return;
    CC_SAFE_RELEASE(job->target);
    delete job;
}

}  // namespace

DataInfo::~DataInfo()
{
    for (PendingRecord& pending : pendingRecords) pending.record->release();
}

std::recursive_mutex& CCDataReaderHelper::addDataMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

CCDataReaderHelper* CCDataReaderHelper::sharedDataReaderHelper()
{
    if (s_sharedDataReaderHelper == nullptr) s_sharedDataReaderHelper = new CCDataReaderHelper();
    return s_sharedDataReaderHelper;
}

void CCDataReaderHelper::purge()
{
    s_configFileList.clear();
    if (s_sharedDataReaderHelper != nullptr) {
        CCDataReaderHelper* helper = s_sharedDataReaderHelper;
        s_sharedDataReaderHelper = nullptr;
        helper->stopLoadingThread();
        helper->release();
    }
}

CCDataReaderHelper::~CCDataReaderHelper()
{
    stopLoadingThread();
}

void CCDataReaderHelper::stopLoadingThread()
{
    if (m_loadingThread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_asyncStructQueueMutex);
            m_needQuit = true;
        }
        m_sleepCondition.notify_all();
        m_loadingThread.join();
    }
    // The thread has ended: what it left behind belongs to this thread now.
    for (AsyncStruct* job : m_asyncStructQueue) readerFreeJob(job);
    m_asyncStructQueue.clear();
    for (DataInfo* info : m_dataQueue) {
        readerFreeJob(info->asyncStruct);
        delete info;
    }
    m_dataQueue.clear();
    m_needQuit = false;
    m_asyncRefCount = 0;
    m_asyncRefTotalCount = 0;
    if (m_scheduler != nullptr) {
        m_scheduler->unscheduleSelector(schedule_selector(CCDataReaderHelper::addDataAsyncCallBack), this);
        CC_SAFE_RELEASE_NULL(m_scheduler);
    }
}

void CCDataReaderHelper::setPositionReadScale(float scale)
{
    s_positionReadScale = scale;
}

float CCDataReaderHelper::getPositionReadScale()
{
    return s_positionReadScale;
}

void CCDataReaderHelper::removeConfigFile(const std::string& configFile)
{
    auto last = std::find(s_configFileList.rbegin(), s_configFileList.rend(), configFile);
    if (last != s_configFileList.rend()) s_configFileList.erase(std::next(last).base());
}

// ---- Loading at once -------------------------------------------------------------------------

void CCDataReaderHelper::addDataFromFile(const char* filePath)
{
    const std::string path = filePath != nullptr ? filePath : "";
    if (std::find(s_configFileList.begin(), s_configFileList.end(), path) != s_configFileList.end()) return;
    s_configFileList.push_back(path);

    const std::string extension = readerExtension(path);
    void (*decode)(const std::string&, DataInfo*) = nullptr;
    if (extension == ".xml")
        decode = &CCDataReaderHelper::addDataFromCache;
    else if (extension == ".json" || extension == ".ExportJson")
        decode = &CCDataReaderHelper::addDataFromJsonCache;
    else if (extension == ".csb")
        decode = &CCDataReaderHelper::addDataFromBinaryCache;
    if (decode == nullptr) return;

    DataInfo dataInfo;
    dataInfo.filename = path;
    dataInfo.baseFilePath = readerBasePath(path);
    dataInfo.fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(path.c_str());
    const std::string content = readerFileContent(dataInfo.fullPath, extension == ".csb" ? "rb" : "r");
    decode(content, &dataInfo);
}

// ---- Loading in the background ---------------------------------------------------------------

void CCDataReaderHelper::addDataFromFileAsync(const char* imagePath, const char* plistPath, const char* filePath,
                                              CCObject* target, SEL_SCHEDULE selector)
{
    const std::string path = filePath != nullptr ? filePath : "";
    if (std::find(s_configFileList.begin(), s_configFileList.end(), path) != s_configFileList.end()) {
        if (target != nullptr && selector != nullptr) {
            const float progress = (m_asyncRefTotalCount != 0 || m_asyncRefCount != 0)
                                       ? static_cast<float>(m_asyncRefTotalCount - m_asyncRefCount) /
                                             static_cast<float>(m_asyncRefTotalCount)
                                       : 1.0f;
            (target->*selector)(progress);
        }
        return;
    }
    s_configFileList.push_back(path);

    // The loading thread only ever finds the manager made already.
    CCArmatureDataManager* manager = CCArmatureDataManager::sharedArmatureDataManager();

    if (!m_loadingThread.joinable()) {
        m_needQuit = false;
        m_loadingThread = std::thread(&CCDataReaderHelper::loadingThreadMain, this);
    }
    if (m_asyncRefCount == 0 && m_scheduler == nullptr) {
        m_scheduler = CCDirector::sharedDirector()->getScheduler();
        m_scheduler->retain();
        m_scheduler->scheduleSelector(schedule_selector(CCDataReaderHelper::addDataAsyncCallBack), this, 0.0f, false);
    }
    ++m_asyncRefCount;
    ++m_asyncRefTotalCount;
    CC_SAFE_RETAIN(target);

    auto* job = new AsyncStruct();
    job->filename = path;
    // Resolved here: the file utilities' path cache belongs to the main thread, and the loading
    // thread reads by absolute path only.
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    job->fullPath = files->fullPathForFilename(path.c_str());
    if (!files->isAbsolutePath(job->fullPath)) job->fullPath.clear();
    job->baseFilePath = readerBasePath(path);
    job->target = target;
    job->selector = selector;
    job->autoLoadSpriteFile = manager != nullptr && manager->isAutoLoadSpriteFile();
    job->imagePath = imagePath != nullptr ? imagePath : "";
    job->plistPath = plistPath != nullptr ? plistPath : "";
    const std::string extension = readerExtension(path);
    if (extension == ".json" || extension == ".ExportJson")
        job->configType = kConfigTypeJson;
    else if (extension == ".csb")
        job->configType = kConfigTypeBinary;
    else
        job->configType = kConfigTypeXml;

    {
        std::lock_guard<std::mutex> lock(m_asyncStructQueueMutex);
        m_asyncStructQueue.push_back(job);
    }
    m_sleepCondition.notify_one();
}

void CCDataReaderHelper::loadingThreadMain()
{
    for (;;) {
        // What the decoders might autorelease stays with this thread.
        CCThreadAutoreleasePoolScope pool;

        AsyncStruct* job = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_asyncStructQueueMutex);
            if (m_asyncStructQueue.empty()) {
                if (m_needQuit) break;
                m_sleepCondition.wait(lock);
                continue;
            }
            job = m_asyncStructQueue.front();
            m_asyncStructQueue.pop_front();
        }

        auto dataInfo = std::make_unique<DataInfo>();
        dataInfo->asyncStruct = job;
        dataInfo->filename = job->filename;
        dataInfo->baseFilePath = job->baseFilePath;
        // The file utilities are the main thread's: the file is read by its absolute path.
        dataInfo->fullPath = job->fullPath;
        std::vector<unsigned char> bytes;
        if (!job->fullPath.empty() && platform::readFileBytes(job->fullPath, bytes) == platform::ReadStatus::Ok)
            job->fileContent.assign(bytes.begin(), bytes.end());

        switch (job->configType) {
        case kConfigTypeJson: addDataFromJsonCache(job->fileContent, dataInfo.get()); break;
        case kConfigTypeBinary: addDataFromBinaryCache(job->fileContent, dataInfo.get()); break;
        case kConfigTypeXml: addDataFromCache(job->fileContent, dataInfo.get()); break;
        }
        // The bytes are decoded; the records hold what is needed.
        std::string().swap(job->fileContent);

        std::lock_guard<std::mutex> lock(m_dataInfoMutex);
        m_dataQueue.push_back(dataInfo.release());
    }
}

void CCDataReaderHelper::addDataAsyncCallBack(float dt)
{
    (void)dt;
    DataInfo* dataInfo = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_dataInfoMutex);
        if (m_dataQueue.empty()) return;
        dataInfo = m_dataQueue.front();
        m_dataQueue.pop_front();
    }
    // The callback below may tear the reader down.
    retain();
    AsyncStruct* job = dataInfo->asyncStruct;
    finishAsyncFile(dataInfo);

    if (m_asyncRefCount > 0) --m_asyncRefCount;
    if (job->target != nullptr && job->selector != nullptr && m_asyncRefTotalCount != 0) {
        const float progress = static_cast<float>(m_asyncRefTotalCount - m_asyncRefCount) /
                               static_cast<float>(m_asyncRefTotalCount);
        (job->target->*job->selector)(progress);
    }
    readerFreeJob(job);
    delete dataInfo;

    if (m_asyncRefCount == 0) {
        m_asyncRefTotalCount = 0;
        if (m_scheduler != nullptr) {
            m_scheduler->unscheduleSelector(schedule_selector(CCDataReaderHelper::addDataAsyncCallBack), this);
            CC_SAFE_RELEASE_NULL(m_scheduler);
        }
    }
    release();
}

std::size_t CCDataReaderHelper::getFinishedFileCount()
{
    std::lock_guard<std::mutex> lock(m_dataInfoMutex);
    return m_dataQueue.size();
}

void CCDataReaderHelper::finishAsyncFile(DataInfo* dataInfo)
{
    CCArmatureDataManager* manager = CCArmatureDataManager::sharedArmatureDataManager();
    for (DataInfo::PendingRecord& pending : dataInfo->pendingRecords) {
        const char* name = pending.name.c_str();
        const char* file = dataInfo->filename.c_str();
        switch (pending.kind) {
        case DataInfo::kArmatureRecord:
            manager->addArmatureData(name, static_cast<CCArmatureData*>(pending.record), file);
            break;
        case DataInfo::kAnimationRecord:
            manager->addAnimationData(name, static_cast<CCAnimationData*>(pending.record), file);
            break;
        case DataInfo::kTextureRecord:
            manager->addTextureData(name, static_cast<CCTextureData*>(pending.record), file);
            break;
        }
        pending.record->release();
    }
    dataInfo->pendingRecords.clear();

    AsyncStruct* job = dataInfo->asyncStruct;
    if (!job->imagePath.empty() && !job->plistPath.empty()) {
        std::lock_guard<std::mutex> lock(s_getFileMutex);
        manager->addSpriteFrameFromFile(job->plistPath.c_str(), job->imagePath.c_str(), "");
    }
    while (!dataInfo->configFileQueue.empty()) {
        std::lock_guard<std::mutex> lock(s_getFileMutex);
        loadSheetOfFile(dataInfo, dataInfo->configFileQueue.front(), "");
        dataInfo->configFileQueue.pop();
    }
}

// ---- Shared by the decoders ------------------------------------------------------------------

void CCDataReaderHelper::addRecord(DataInfo* dataInfo, DataInfo::RecordKind kind, const std::string& name,
                                   CCObject* record)
{
    if (record == nullptr) return;
    if (dataInfo->asyncStruct != nullptr) {
        // Keeps the decoder's reference until the main thread adds it.
        dataInfo->pendingRecords.push_back({kind, name, record});
        return;
    }
    CCArmatureDataManager* manager = CCArmatureDataManager::sharedArmatureDataManager();
    const char* file = dataInfo->filename.c_str();
    switch (kind) {
    case DataInfo::kArmatureRecord:
        manager->addArmatureData(name.c_str(), static_cast<CCArmatureData*>(record), file);
        break;
    case DataInfo::kAnimationRecord:
        manager->addAnimationData(name.c_str(), static_cast<CCAnimationData*>(record), file);
        break;
    case DataInfo::kTextureRecord:
        manager->addTextureData(name.c_str(), static_cast<CCTextureData*>(record), file);
        break;
    }
    record->release();
}

CCArmatureData* CCDataReaderHelper::findArmature(DataInfo* dataInfo, const std::string& name)
{
    // An armature decoded earlier in the same file, not yet in the manager.
    for (auto it = dataInfo->pendingRecords.rbegin(); it != dataInfo->pendingRecords.rend(); ++it) {
        if (it->kind == DataInfo::kArmatureRecord && it->name == name)
            return static_cast<CCArmatureData*>(it->record);
    }
    // On the loading thread the caller holds the add-data lock.
    return CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData(name.c_str());
}

bool CCDataReaderHelper::isAutoLoadSpriteFile(DataInfo* dataInfo)
{
    if (dataInfo->asyncStruct != nullptr) return dataInfo->asyncStruct->autoLoadSpriteFile;
    return CCArmatureDataManager::sharedArmatureDataManager()->isAutoLoadSpriteFile();
}

void CCDataReaderHelper::addSheet(DataInfo* dataInfo, const std::string& sheetFile)
{
    const std::size_t dot = sheetFile.rfind('.');
    const std::string name = dot == std::string::npos ? sheetFile : sheetFile.substr(0, dot);
    if (dataInfo->asyncStruct != nullptr)
        dataInfo->configFileQueue.push(name);
    else
        loadSheetOfFile(dataInfo, name, dataInfo->filename.c_str());
}

void CCDataReaderHelper::loadSheetOfFile(DataInfo* dataInfo, const std::string& sheetName, const char* configFilePath)
{
    // A name read from the file: it resolves beside the file and must stay inside the
    // resource and data roots.
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string plist = files->fullPathFromRelativeFileConfined((sheetName + ".plist").c_str(),
                                                                      dataInfo->fullPath.c_str());
    const std::string image = files->fullPathFromRelativeFileConfined((sheetName + ".png").c_str(),
                                                                      dataInfo->fullPath.c_str());
    if (plist.empty() || image.empty()) {
        logMessage("armature file %s names a sprite sheet that is missing or outside the resources: %s",
                   dataInfo->filename.c_str(), sheetName.c_str());
        return;
    }
    CCArmatureDataManager::sharedArmatureDataManager()->addSpriteFrameFromFile(plist.c_str(), image.c_str(),
                                                                               configFilePath);
}

std::string CCDataReaderHelper::particleFileName(DataInfo* dataInfo, const std::string& plist)
{
    // Checked by its text alone, as this may run on the loading thread; the display resolves
    // the name inside the roots when it is made.
    if (plist.empty()) return std::string();
    bool climbs = plist.front() == '/';
    for (std::size_t start = 0; !climbs && start <= plist.size();) {
        const std::size_t end = std::min(plist.find_first_of("/\\", start), plist.size());
        climbs = plist.compare(start, end - start, "..") == 0;
        start = end + 1;
    }
    if (climbs) {
        logMessage("armature file %s names a particle file outside its folder; the display is left empty",
                   dataInfo->filename.c_str());
        return std::string();
    }
    const std::string& base =
        dataInfo->asyncStruct != nullptr ? dataInfo->asyncStruct->baseFilePath : dataInfo->baseFilePath;
    return base + plist;
}

void CCDataReaderHelper::unwrapRotations(CCMovementBoneData* track)
{
    const double twoPi = 2.0 * M_PI;
    for (int i = static_cast<int>(track->frameList.count()) - 1; i > 0; --i) {
        CCFrameData* current = track->getFrameData(i);
        CCFrameData* previous = track->getFrameData(i - 1);
        const double differenceX = static_cast<double>(current->skewX) - previous->skewX;
        if (differenceX < -M_PI || differenceX > M_PI)
            previous->skewX = static_cast<float>(previous->skewX + (differenceX < 0 ? -twoPi : twoPi));
        const double differenceY = static_cast<double>(current->skewY) - previous->skewY;
        if (differenceY < -M_PI || differenceY > M_PI)
            previous->skewY = static_cast<float>(previous->skewY + (differenceY < 0 ? -twoPi : twoPi));
    }
}

void CCDataReaderHelper::appendClosingFrame(CCMovementBoneData* track)
{
    if (track->frameList.count() == 0) return;
    auto* closing = new CCFrameData();
    closing->copy(static_cast<CCFrameData*>(track->frameList.lastObject()));
    closing->frameID = readerFrameOf(track->duration);
    track->addFrameData(closing);
    closing->release();
}

void CCDataReaderHelper::finishTrack(CCMovementBoneData* track, DataInfo* dataInfo)
{
    if (dataInfo->studioVersion < 0.3f) {
        for (unsigned i = 0; i < track->frameList.count(); ++i) {
            CCFrameData* frame = track->getFrameData(static_cast<int>(i));
            frame->frameID = readerFrameOf(track->duration);
            track->duration += static_cast<float>(frame->duration);
        }
    }
    if (dataInfo->studioVersion < 1.0f) unwrapRotations(track);
    if (dataInfo->studioVersion < 0.3f) appendClosingFrame(track);
}

}  // namespace engine::extension
