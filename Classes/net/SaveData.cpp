#include "Classes/net/SaveData.h"

#include "engine/CCDirector.h"
#include "engine/platform/PlatformUserDefaults.h"

#include <cstdio>

void saveUserDefault(const std::string& key, const std::string& value)
{
    engine::platform::PlatformUserDefaults& store = engine::platform::PlatformUserDefaults::standard();
    store.setString(key, value);
    // The store keeps the change in memory and tries again at its next sync.
    if (!store.sync())
        std::fprintf(stderr, "SaveData: could not write the user defaults (%s)\n", key.c_str());
}

SaveData* SaveData::shared()
{
    static SaveData* instance = new SaveData();
    return instance;
}

void SaveData::saveColosseumRetire(bool retired)
{
    saveUserDefault("clsm_retire", retired ? "valid" : "invalid");
}

void SaveData::saveRankingRetire(bool retired)
{
    saveUserDefault("rb_retire", retired ? "valid" : "invalid");
}

void SaveData::clearSuspendRestartFlag()
{
    saveUserDefault("suspend_restart_flg", "");
}

void SaveData::registerWithDirector()
{
    static SaveDataRetireMarkers markers;
    engine::CCDirector::sharedDirector()->setRetireMarkerHook(&markers);
}

void SaveDataRetireMarkers::saveColosseumRetire(bool retired)
{
    SaveData::shared();
    SaveData::saveColosseumRetire(retired);
}

void SaveDataRetireMarkers::saveRankingRetire(bool retired)
{
    SaveData::shared();
    SaveData::saveRankingRetire(retired);
}

void SaveDataRetireMarkers::clearSuspendRestartFlag()
{
    SaveData::shared();
    SaveData::clearSuspendRestartFlag();
}
