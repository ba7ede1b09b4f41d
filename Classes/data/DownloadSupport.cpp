#include "Classes/data/DownloadSupport.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "platform/idle_timer/IdleTimer.h"

bool mstFileExistsForKey(const std::string& key)
{
    return DataMstManager::shared()->mstFileExists(key);
}

bool deleteMstFileVersion(const std::string& key, int version)
{
    MstDataLoader* loader = DataMstManager::shared()->getLoader(key);
    if (loader == nullptr) return false;
    return MstDataLoader::deleteVersionFiles(version, loader->getFileName());
}

void removeWritableFile(const std::string& name)
{
    if (!isSafeWritableRelativePath(name)) {
        LogSink::write("removeWritableFile: refused a name that leaves the writable directory");
        return;
    }
    removeFile(getWritableFilePath(name));
}

void removeWritableFile(const char* name)
{
    removeWritableFile(std::string(name ? name : ""));
}

void setScreenSleepAllowed(bool allowed)
{
    platform::IdleTimer::shared().setDisabled(!allowed);
}
