#pragma once

// One named timeline of a scene document: its length, id, the sequence that follows it and
// its callback and sound channels.

#include "engine/CCObject.h"

#include <string>

namespace engine::extension {

class CCBSequenceProperty;

class CCBSequence : public CCObject {
public:
    static CCBSequence* create();
    ~CCBSequence() override;

    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    const char* getName() const { return m_name.c_str(); }
    void setName(const char* name) { m_name = name != nullptr ? name : ""; }
    int getSequenceId() const { return m_sequenceId; }
    void setSequenceId(int id) { m_sequenceId = id; }
    int getChainedSequenceId() const { return m_chainedSequenceId; }
    void setChainedSequenceId(int id) { m_chainedSequenceId = id; }
    CCBSequenceProperty* getCallbackChannel() const { return m_callbackChannel; }
    void setCallbackChannel(CCBSequenceProperty* channel);
    CCBSequenceProperty* getSoundChannel() const { return m_soundChannel; }
    void setSoundChannel(CCBSequenceProperty* channel);

private:
    float m_duration = 0.0f;
    std::string m_name;
    int m_sequenceId = 0;
    int m_chainedSequenceId = 0;
    CCBSequenceProperty* m_callbackChannel = nullptr;  // retained
    CCBSequenceProperty* m_soundChannel = nullptr;     // retained
};

}  // namespace engine::extension
