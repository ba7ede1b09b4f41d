#pragma once
// One queued sound: a BGM change (kind 1) or an effect cue on the effect channel (kind 2) or
// on the second effect channel (kind 3), run when its delay in frames has passed.

#include "engine/CCObject.h"

#include <string>

class SoundRequest : public engine::CCObject {
public:
    enum Kind { kBgm = 1, kEffect = 2, kSecondEffect = 3 };
    enum Target { kSeSheet = 2, kSystemSheet = 3 };

    // Autoreleased, with the construction values (pending, nothing else set).
    static SoundRequest* create();

    virtual int getFadeOutDelay() const { return m_fadeOutDelay; }
    virtual void setFadeOutDelay(int frames) { m_fadeOutDelay = frames; }
    virtual int getFadeTime() const { return m_fadeTime; }
    virtual void setFadeTime(int frames) { m_fadeTime = frames; }
    virtual int getStartParameter() const { return m_startParameter; }
    virtual void setStartParameter(int value) { m_startParameter = value; }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    int getDelay() const { return m_delay; }
    void setDelay(int frames) { m_delay = frames; }
    int getTarget() const { return m_target; }
    void setTarget(int target) { m_target = target; }
    int getKind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    int getBgmMode() const { return m_bgmMode; }
    void setBgmMode(int mode) { m_bgmMode = mode; }
    bool isPending() const { return m_pending; }
    bool getStoredFlag() const { return m_storedFlag; }
    void setStoredFlag(bool flag) { m_storedFlag = flag; }
    // A held request is skipped by the queue: it neither runs nor counts down.
    bool isHeld() const { return m_hold; }
    void setHold(bool hold) { m_hold = hold; }

    // One frame: counts the delay down and, when it has run out, drives the sound player.
    void run();

private:
    SoundRequest() = default;

    std::string m_name;
    int m_delay = 0;
    int m_target = 0;
    int m_kind = 0;
    int m_bgmMode = 0;
    bool m_pending = true;
    bool m_storedFlag = false;
    bool m_hold = false;
    int m_fadeOutDelay = 0;
    int m_fadeTime = 0;
    int m_startParameter = 0;
};
