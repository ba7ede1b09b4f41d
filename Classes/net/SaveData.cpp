#include "Classes/net/SaveData.h"

#include "engine/CCDirector.h"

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
