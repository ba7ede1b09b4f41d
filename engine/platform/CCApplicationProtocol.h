#pragma once
// What the engine asks of the application: the launch and the two life-cycle handlers that
// the game supplies, and the platform facts that the application object answers.

namespace engine {

enum ccLanguageType {
    kLanguageEnglish = 0,
    kLanguageChinese = 1,
    kLanguageFrench = 2,
    kLanguageItalian = 3,
    kLanguageGerman = 4,
    kLanguageSpanish = 5,
    kLanguageDutch = 6,
    kLanguageRussian = 7,
    kLanguageKorean = 8,
    kLanguageJapanese = 9,
    kLanguageHungarian = 10,
    kLanguagePortuguese = 11,
    kLanguageArabic = 12,
};

enum TargetPlatform {
    kTargetIphone = 4,
    kTargetIpad = 5,
};

class CCApplicationProtocol {
public:
    virtual ~CCApplicationProtocol() = default;

    // Sets up the director and runs the first scene; false stops the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(double interval) = 0;
    virtual ccLanguageType getCurrentLanguage() = 0;
    virtual TargetPlatform getTargetPlatform() = 0;
};

} // namespace engine
