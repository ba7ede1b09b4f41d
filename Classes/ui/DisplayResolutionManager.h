#pragma once
// Whether high-resolution ("_HD") assets are in use and whether the screen is a large one.
// Both are read once, when the instance is made: HD from the user default
// "DISPLAY_RESOLUTION_KEY" ("HD" or the default "SD"), the large screen from a GL view frame
// 1536 points wide or more.

#include "engine/CCObject.h"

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

private:
    DisplayResolutionManager();
    bool m_hd = false;
    bool m_largeScreen = false;
};
