#pragma once
// Two options side by side (on and off), as on the settings screens: each option has a
// selected and an unselected base image and, in mode 1, a selected and an unselected label
// image. A touch area with the option's id lies over each option's unselected base image. The
// images belong to the layer; the switch only points at them.

#include "engine/CCObject.h"
#include "engine/CCGeometry.h"

namespace engine {
class CCNode;
}

class SpriteSwitchButton : public engine::CCObject {
public:
    struct Option {
        int touchId = 0;
        engine::CCNode* selected = nullptr;
        engine::CCNode* selectedLabel = nullptr;
        engine::CCNode* unselected = nullptr;
        engine::CCNode* unselectedLabel = nullptr;
        float x = 0.0f;
        float y = 0.0f;
    };

    static SpriteSwitchButton* create();

    // Places both options (base images anchored top left at the option's point, labels centred
    // on the unselected base image), scales them when the scale is not 1, adds them to the
    // layer at z-order 0 with a touch area each, and shows the selection of `state` (1: on).
    void setup(int layerIndex, int state, const Option& on, const Option& off, float scale);
    // The same without label images (mode 2).
    void setupBaseOnly(int layerIndex, int state, const Option& on, const Option& off, float scale);
    void selectOn();
    void selectOff();
    // Only from state 0 (1 for switchOff); otherwise nothing.
    void switchOn();
    void switchOff();

    int getState() const { return m_state; }
    int getMode() const { return m_mode; }

private:
    SpriteSwitchButton() = default;
    void place(int layerIndex, Option& option, float scale);
    void show(const Option& chosen, const Option& other);

    int m_state = 0;
    Option m_on;
    Option m_off;
    int m_mode = 0;
};
