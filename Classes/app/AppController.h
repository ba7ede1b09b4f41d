#pragma once
// The platform side of the launch: makes the surface view the engine draws into, puts it
// in the window and runs the application; passes the life-cycle events on to the
// director and the application.

#include "engine/platform/UIApplication.h"

class AppController : public engine::UIApplicationDelegate {
public:
    // Makes the full-screen surface view (RGBA8 colour, 24-bit depth with 8-bit stencil);
    // false when there is no OpenGL ES 2.0 surface to draw into.
    bool applicationDidFinishLaunching() override;
    void applicationWillResignActive() override;
    void applicationDidBecomeActive() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
