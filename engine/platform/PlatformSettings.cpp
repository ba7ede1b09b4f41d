#include "engine/platform/PlatformSettings.h"

#include "engine/platform/AccelerometerDispatcher.h"

namespace engine {

namespace {

struct Settings {
    int idiom = PlatformSettings::kIdiomPhone;
    bool answersIdiom = true;
    float scale = 2.0f;
    bool answersScale = true;
    CCSize screenSize{320.0f, 480.0f};
    std::string language = "en";
    float systemVersion = 9.0f;
};

Settings& settings()
{
    static Settings s;
    return s;
}

} // namespace

void PlatformSettings::reset()
{
    settings() = Settings();
    setStatusBarOrientation(UIInterfaceOrientationPortrait);
}

int PlatformSettings::deviceIdiom() { return settings().idiom; }
void PlatformSettings::setDeviceIdiom(int idiom) { settings().idiom = idiom; }
bool PlatformSettings::deviceAnswersIdiom() { return settings().answersIdiom; }
void PlatformSettings::setDeviceAnswersIdiom(bool answers) { settings().answersIdiom = answers; }

float PlatformSettings::screenScale() { return settings().scale; }
void PlatformSettings::setScreenScale(float scale) { settings().scale = scale; }
bool PlatformSettings::screenAnswersScale() { return settings().answersScale; }
void PlatformSettings::setScreenAnswersScale(bool answers) { settings().answersScale = answers; }

CCSize PlatformSettings::screenSize() { return settings().screenSize; }
void PlatformSettings::setScreenSize(const CCSize& size) { settings().screenSize = size; }

const std::string& PlatformSettings::preferredLanguage() { return settings().language; }
void PlatformSettings::setPreferredLanguage(const std::string& identifier) { settings().language = identifier; }

float PlatformSettings::systemVersion() { return settings().systemVersion; }
void PlatformSettings::setSystemVersion(float version) { settings().systemVersion = version; }

// The accelerometer's samples turn with the same orientation, so it is kept in one place.
int PlatformSettings::statusBarOrientation() { return AccelerometerDispatcher::interfaceOrientation(); }
void PlatformSettings::setStatusBarOrientation(int orientation)
{
    AccelerometerDispatcher::setInterfaceOrientation(orientation);
}

} // namespace engine
