#pragma once
// Whether high-resolution ("_HD") assets are in use and whether the screen is a large one.
// Both are read once, when the instance is made: HD from the user default
// "DISPLAY_RESOLUTION_KEY" ("HD" or the default "SD"), the large screen from a GL view frame
// 1536 points wide or more.

#include "engine/CCObject.h"

#include <functional>

class DisplayResolutionManager : public engine::CCObject {
public:
    static constexpr const char* kResolutionKey = "DISPLAY_RESOLUTION_KEY";
    static constexpr float kLargeScreenWidth = 1536.0f;
    // The scale that makes an SD image cover the points of its HD variant (not quite 2).
    static constexpr float kSdInHdScale = 1.9999875f;

    static DisplayResolutionManager* shared();
    // Frees the instance; the next shared() reads the settings again.
    static void purgeShared();

    virtual bool isLargeScreen() const { return m_largeScreen; }
    virtual void setLargeScreen(bool large) { m_largeScreen = large; }
    bool isHD() const { return m_hd; }
    // The debug server screen switches HD for the next start.
    void setHD(bool hd) { m_hd = hd; }
    // Whether the player may choose the graphic quality: a large screen (kLargeScreenWidth
    // pixels wide or more).
    bool isSelectable() const { return isLargeScreen(); }

    // The player's choice of graphic quality. When it differs from the current mode: stores it,
    // sets the director's content scale (kSdInHdScale for HD, 1 for SD), stores "HD" or "SD"
    // under kResolutionKey, runs the change hook (the downloaded images drawn for the old mode
    // and the packed-file lookups go) and marks the mode as changed. The same mode does nothing.
    void setResolutionMode(bool hd);
    bool isModeChanged() const { return m_modeChanged; }
    // What else a change of mode drops; the features that keep such files register it.
    static void setModeChangeHook(std::function<void()> hook);

private:
    DisplayResolutionManager();
    bool m_hd = false;
    bool m_largeScreen = false;
    bool m_modeChanged = false;
};
