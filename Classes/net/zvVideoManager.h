#pragma once
// The gameplay-video service as the battle, friend and settings screens call it.

class zvVideoManager {
public:
    virtual ~zvVideoManager() = default;
    virtual void beginBattleCapture() = 0;
    virtual void endBattleCapture() = 0;
    virtual void releaseBattleCapture() = 0;
    virtual void openVideoCommunity() = 0;
    virtual void setVideoFeatureEnabled(bool enabled) = 0;
    virtual bool isCaptureAvailable() = 0;
    virtual void setCommunityFeatureEnabled(bool enabled) = 0;
};
