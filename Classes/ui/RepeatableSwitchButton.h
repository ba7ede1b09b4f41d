#pragma once
// A button that steps through states on every tap: each state has its own image nodes (kind
// 1) or its own sprite-frame names (kind 2) for the normal and overlay images. The pressed look
// is a flag of its own, not a highlight image.

#include "Classes/ui/SpriteButton.h"

#include <string>

namespace engine {
class CCArray;
}

class RepeatableSwitchButton : public SpriteButton {
public:
    // Autoreleased, anchored at its centre, in state 0 with no states yet.
    static RepeatableSwitchButton* create(int layerIndex, int zOrder, int buttonId, float x, float y);
    ~RepeatableSwitchButton() override;

    // Advances to the next state, wrapping after the last; without states it only counts up.
    void playTapEffect() override;
    void showPressed() override { m_pressed = true; }
    void hidePressed() override { m_pressed = false; }
    bool isPressed() override { return m_pressed; }
    virtual void setState(int index);
    virtual int getState() const { return m_state; }

    // Image states: only on a button not set up yet; the images become the first state.
    void setupImageSwitch(engine::CCNode* normal, engine::CCNode* overlay);
    void addImageState(engine::CCNode* normal, engine::CCNode* overlay);
    // Frame-name states: only on a button not set up yet; the nodes stay, their frames change.
    void setupSwitch(engine::CCNode* normal, engine::CCNode* overlay, const std::string& caption,
                     const std::string& secondCaption);
    void addCaption(const std::string& caption, const std::string& secondCaption);

    int getSwitchKind() const { return m_switchKind; }
    unsigned int getStateCount() const;

protected:
    RepeatableSwitchButton();
    void initSwitch(int layerIndex, int zOrder, int buttonId, float x, float y);

    int m_switchKind = 0;
    int m_state = 0;
    engine::CCArray* m_stateImages;         // owned
    engine::CCArray* m_stateOverlayImages;  // owned
    bool m_pressed = false;
};
