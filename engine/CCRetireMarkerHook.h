#pragma once
// How the director reaches the game's save data without knowing the game: the game
// registers one of these at start-up, and the director calls it when the application is
// paused or resumed, so that an interrupted colosseum or ranking battle can be told apart
// at the next start. With no hook registered the director writes nothing.

namespace engine {

class CCRetireMarkerHook {
public:
    virtual ~CCRetireMarkerHook() = default;
    // "clsm_retire" := "valid" (true) or "invalid" (false).
    virtual void saveColosseumRetire(bool retired) = 0;
    // "rb_retire" := "valid" (true) or "invalid" (false).
    virtual void saveRankingRetire(bool retired) = 0;
    // "suspend_restart_flg" := "".
    virtual void clearSuspendRestartFlag() = 0;
};

} // namespace engine
