#pragma once
// The game's engine application. Its launch sets the director up (GL view, design resolution
// and screen kind by device, projection, pace), restores the identity and the stored settings,
// chooses the language, starts the kits (audio: three attempts, else the process ends with
// status 1) and the SDKs, and runs the start-up scene. It follows the application into the
// background and back.

#include "engine/CCGeometry.h"
#include "engine/platform/CCApplication.h"

#include <functional>

class LocalizationManager;

class AppDelegate : public engine::CCApplication {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Design size, policy and screen kind (3 tall, 4 standard, 9 between) from the device and
    // its frame in pixels.
    void setupResolution();
    // The stored language when there is one, else the system's; stored back either way.
    void setupLanguage(LocalizationManager* manager);

    // A design resolution chosen from outside (the client's command line), shown whole;
    // a zero size goes back to the choice by device.
    void setDesignResolutionOverride(const engine::CCSize& size) { m_designOverride = size; }

    // The engine's audio manager ended, the sound player with the audio kit, then the
    // file-system kit, finalised; once. The
    // destructor does it unless the program did before its exit (the kits' own statics may be
    // gone by the time a static application is destroyed).
    void shutdown();

    // How the process ends (the game's one quit hook, setQuitApplicationHook: std::exit by
    // default; tests record), here when the audio kit cannot start.
    static void setExitHook(std::function<void(int status)> hook);

    // The audio kit's error callback: the message to the kit's default output; a report while
    // the kit's library starts fails that start.
    static void onAudioKitError(const char* message);
    // Sound processing paused and the audio graph stopped; then the graph started again when
    // it is not running, and processing resumed.
    static void suspendAudioOutput();
    static void resumeAudioOutput();

private:
    // Up to three starts of the audio kit, then the player's set-up; false after the exit hook.
    bool startSound();

    engine::CCSize m_designOverride;
    bool m_shutDown = false;
};
