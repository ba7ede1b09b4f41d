#pragma once
// The video service while none is built in: every operation does nothing, capture is never
// available, and the two feature flags of the game settings are only stored.

#include "Classes/net/zvVideoManager.h"

class VideoPlaceHolder : public zvVideoManager {
public:
    static VideoPlaceHolder* shared();

    void beginBattleCapture() override {}
    void endBattleCapture() override {}
    void releaseBattleCapture() override {}
    void openVideoCommunity() override {}
    void setVideoFeatureEnabled(bool enabled) override { videoFeatureEnabled = enabled; }
    bool isCaptureAvailable() override { return false; }
    void setCommunityFeatureEnabled(bool enabled) override { communityFeatureEnabled = enabled; }

    bool isVideoFeatureEnabled() const { return videoFeatureEnabled; }
    bool isCommunityFeatureEnabled() const { return communityFeatureEnabled; }

private:
    VideoPlaceHolder() = default;

    bool videoFeatureEnabled = false;
    bool communityFeatureEnabled = false;
};
