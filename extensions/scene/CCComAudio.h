#pragma once

// A component that preloads and plays sound through the engine's audio facade: a background
// music ("CCBackgroundAudio", which starts playing as soon as it is read) or a sound effect
// ("CCComAudio"). Leaving the scene stops the music and every effect.

#include "engine/CCComponent.h"

#include <string>

namespace engine::extension {

class CCComAudio : public CCComponent {
public:
    static CCComAudio* create();
    /// The creation function registered with the object factory.
    static CCObject* createInstance();

    CCComAudio();

    bool init() override { return true; }
    void onEnter() override {}
    void onExit() override;
    /// Reads the component's data (a SceneComponentData) and preloads (and for background
    /// music starts) its sound.
    bool serialize(void* data) override;

    void preloadBackgroundMusic(const char* file);
    void playBackgroundMusic();
    void playBackgroundMusic(const char* file);
    void playBackgroundMusic(const char* file, bool loop);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying();
    void preloadEffect(const char* file);
    unsigned int playEffect(const char* file, bool loop = false);
    void stopAllEffects();

    const std::string& getFile() const { return m_filePath; }
    void setLoop(bool loop) { m_loop = loop; }
    bool isLoop() const { return m_loop; }

private:
    std::string m_filePath;
    bool m_loop = false;
};

}  // namespace engine::extension
