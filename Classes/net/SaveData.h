#pragma once
// The player's save data. For now only what the engine's director needs: the retire
// markers of colosseum and ranking battles and the suspend-restart flag, written to the
// user defaults when the application is paused and resumed.

#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCRetireMarkerHook.h"

#include <string>

class SaveData {
public:
    // The single save data, made on first use.
    static SaveData* shared();

    // "clsm_retire" := "valid" / "invalid".
    static void saveColosseumRetire(bool retired);
    // "rb_retire" := "valid" / "invalid".
    static void saveRankingRetire(bool retired);
    // "suspend_restart_flg" := "".
    static void clearSuspendRestartFlag();

    // Registers the marker writes with the director; called once at start-up.
    static void registerWithDirector();

private:
    SaveData() = default;
};

// The director's view of the save data.
class SaveDataRetireMarkers : public engine::CCRetireMarkerHook {
public:
    void saveColosseumRetire(bool retired) override;
    void saveRankingRetire(bool retired) override;
    void clearSuspendRestartFlag() override;
};
