#pragma once
// The engine's application object: the one instance the game's application delegate
// derives from. It starts the frame loop, sets the display link's pace and answers the
// preferred language and the device family.

#include "engine/platform/CCApplicationProtocol.h"

namespace engine {

class CCApplication : public CCApplicationProtocol {
public:
    // A second instance is a programming error and stops the program.
    CCApplication();
    ~CCApplication() override;

    // Launches through applicationDidFinishLaunching and, when that succeeds, starts the
    // display link that drives the director. Answers 0 either way.
    int run();

    void setAnimationInterval(double interval) override;
    ccLanguageType getCurrentLanguage() override;
    TargetPlatform getTargetPlatform() override;

    // The instance; asking before one exists stops the program.
    static CCApplication* sharedApplication();
    // The instance or null, for engine code that also runs without an application.
    static CCApplication* currentApplication();

    // The language of a preferred-language identifier ("pt-BR" is Portuguese); English
    // when the language is not one the engine knows.
    static ccLanguageType languageFromIdentifier(const char* identifier);
};

} // namespace engine
