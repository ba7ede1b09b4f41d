#pragma once

// Plays a sound effect once through the audio facade (the sound keyframes). Pitch, pan and
// gain are kept and copied but the effect plays at the audio engine's defaults.

#include "engine/actions/CCActionInstant.h"

#include <string>

namespace engine::extension {

class CCBSoundEffect : public CCActionInstant {
public:
    static CCBSoundEffect* create(const char* file, float pitch, float pan, float gain);
    bool initWithSoundFile(const char* file, float pitch, float pan, float gain);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;

    const std::string& getSoundFile() const { return m_soundFile; }
    float getPitch() const { return m_pitch; }
    float getPan() const { return m_pan; }
    float getGain() const { return m_gain; }

private:
    std::string m_soundFile;
    float m_pitch = 1.0f;
    float m_pan = 0.0f;
    float m_gain = 1.0f;
};

}  // namespace engine::extension
