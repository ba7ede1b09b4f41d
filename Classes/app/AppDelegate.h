#pragma once
// The game's application: sets the director up at launch (GL view, design resolution by
// device, projection, pace, first scene) and follows the application into the background
// and back.

#include "engine/CCGeometry.h"
#include "engine/platform/CCApplication.h"

class AppDelegate : public engine::CCApplication {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // A design resolution chosen from outside (the client's command line), shown whole;
    // a zero size goes back to the choice by device.
    void setDesignResolutionOverride(const engine::CCSize& size) { m_designOverride = size; }

private:
    engine::CCSize m_designOverride;
};
