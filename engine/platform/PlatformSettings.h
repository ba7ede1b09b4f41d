#pragma once
// What the platform would tell about the device: its idiom, screen, preferred language,
// system version and the interface orientation. Here they are settings that the client's
// command line and the tests choose. Main thread only.

#include "engine/CCGeometry.h"

#include <string>

namespace engine {

class PlatformSettings {
public:
    enum Idiom { kIdiomPhone = 0, kIdiomPad = 1 };

    // The defaults: a phone of 320 x 480 points at scale 2, English, system 9.0, portrait.
    static void reset();

    // The user-interface idiom the device reports, as the platform numbers it: phone and
    // tablet above, other device families with other numbers.
    static int deviceIdiom();
    static void setDeviceIdiom(int idiom);
    // Whether the device answers the idiom query at all (the oldest systems do not).
    static bool deviceAnswersIdiom();
    static void setDeviceAnswersIdiom(bool answers);

    // Pixels per point of the main screen.
    static float screenScale();
    static void setScreenScale(float scale);
    // Whether the main screen answers the scale query at all (the oldest systems do not).
    static bool screenAnswersScale();
    static void setScreenAnswersScale(bool answers);

    // The main screen's bounds in points.
    static CCSize screenSize();
    static void setScreenSize(const CCSize& size);

    // The first preferred language identifier ("en", "pt-BR", "zh-Hant").
    static const std::string& preferredLanguage();
    static void setPreferredLanguage(const std::string& identifier);

    // The system version as a number (7.1, 9.0).
    static float systemVersion();
    static void setSystemVersion(float version);

    // The status-bar orientation, with the platform's values (1 portrait, 2 upside down,
    // 3 landscape right, 4 landscape left).
    static int statusBarOrientation();
    static void setStatusBarOrientation(int orientation);

    // The point size of the platform's small system font (the caret sits that far above
    // the keyboard).
    static float smallSystemFontSize() { return 12.0f; }
};

} // namespace engine
