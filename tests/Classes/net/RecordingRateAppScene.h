#pragma once
// The rate-the-app screen with its transport and its leaving recorded instead of done.

#include "Classes/app/RateAppScene.h"

class RecordingRateAppScene : public RateAppScene {
public:
    int sent = 0;
    int closed = 0;

protected:
    void sendRewardRequest() override { ++sent; }
    void closeScene() override { ++closed; }
};
