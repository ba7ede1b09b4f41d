#include "engine/platform/CCApplication.h"

#include "engine/platform/CCCommon.h"
#include "engine/platform/CCDirectorCaller.h"
#include "engine/platform/PlatformSettings.h"

#include <cstring>
#include <string>

namespace engine {

namespace {

CCApplication* sm_pSharedApplication = nullptr;
constexpr const char* kFile = "engine/platform/CCApplication";

} // namespace

CCApplication::CCApplication()
{
    if (sm_pSharedApplication)
        assertFailed("! sm_pSharedApplication", "CCApplication", kFile, 38);
    sm_pSharedApplication = this;
}

CCApplication::~CCApplication()
{
    if (this != sm_pSharedApplication)
        assertFailed("this == sm_pSharedApplication", "~CCApplication", kFile, 44);
    sm_pSharedApplication = nullptr;
}

int CCApplication::run()
{
    if (applicationDidFinishLaunching())
        CCDirectorCaller::sharedDirectorCaller()->startMainLoop();
    return 0;
}

void CCApplication::setAnimationInterval(double interval)
{
    CCDirectorCaller::sharedDirectorCaller()->setAnimationInterval(interval);
}

CCApplication* CCApplication::sharedApplication()
{
    if (!sm_pSharedApplication)
        assertFailed("sm_pSharedApplication", "sharedApplication", kFile, 68);
    return sm_pSharedApplication;
}

CCApplication* CCApplication::currentApplication()
{
    return sm_pSharedApplication;
}

ccLanguageType CCApplication::languageFromIdentifier(const char* identifier)
{
    // Only the language code counts: "zh-Hant", "pt_BR" and "en-GB" go by "zh", "pt", "en".
    const std::string id = identifier ? identifier : "";
    const std::string code = id.substr(0, id.find_first_of("-_"));
    static const struct {
        const char* code;
        ccLanguageType language;
    } kCodes[] = {
        {"zh", kLanguageChinese},  {"en", kLanguageEnglish},    {"fr", kLanguageFrench},  {"it", kLanguageItalian},
        {"de", kLanguageGerman},   {"es", kLanguageSpanish},    {"nl", kLanguageDutch},   {"ru", kLanguageRussian},
        {"ko", kLanguageKorean},   {"ja", kLanguageJapanese},   {"hu", kLanguageHungarian},
        {"pt", kLanguagePortuguese}, {"ar", kLanguageArabic},
    };
    for (const auto& entry : kCodes) {
        if (code == entry.code)
            return entry.language;
    }
    return kLanguageEnglish;
}

ccLanguageType CCApplication::getCurrentLanguage()
{
    return languageFromIdentifier(PlatformSettings::preferredLanguage().c_str());
}

TargetPlatform CCApplication::getTargetPlatform()
{
    const bool pad = PlatformSettings::deviceAnswersIdiom() && PlatformSettings::deviceIdiom() == PlatformSettings::kIdiomPad;
    return pad ? kTargetIpad : kTargetIphone;
}

} // namespace engine
