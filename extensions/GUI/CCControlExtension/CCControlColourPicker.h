#pragma once
// A hue ring and a saturation-brightness square over a panel, all from one sprite sheet. The
// picker keeps the colour as hue, saturation and value and sends value-changed whenever either
// part moves; the picker itself never claims a touch.

#include "extensions/GUI/CCControlExtension/CCControl.h"
#include "extensions/GUI/CCControlExtension/CCControlUtils.h"

namespace engine {
class CCSprite;
}

namespace engine::extension {

class CCControlHuePicker;
class CCControlSaturationBrightnessPicker;

class CCControlColourPicker : public CCControl {
public:
    static constexpr const char* kSheetPlist = "extensions/CCControlColourPickerSpriteSheet.plist";
    static constexpr const char* kSheetImage = "extensions/CCControlColourPickerSpriteSheet.png";

    CCControlColourPicker();
    ~CCControlColourPicker() override;

    // Null when the sprite sheet cannot be read.
    static CCControlColourPicker* create();

    bool init() override;
    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void setColor(const ccColor3B& color) override;
    void setEnabled(bool enabled) override;

    virtual CCControlSaturationBrightnessPicker* getColourPicker() const { return m_colourPicker; }
    virtual void setColourPicker(CCControlSaturationBrightnessPicker* picker);
    virtual CCControlHuePicker* getHuePicker() const { return m_huePicker; }
    virtual void setHuePicker(CCControlHuePicker* picker);
    virtual CCSprite* getBackground() const { return m_background; }
    virtual void setBackground(CCSprite* sprite);

    const HSV& getHSV() const { return m_hsv; }

    void hueSliderValueChanged(CCObject* sender, CCControlEvent event);
    void colourSliderValueChanged(CCObject* sender, CCControlEvent event);

protected:
    void updateHueAndControlPicker();
    // The layer's own colour from the current HSV, each channel truncated.
    void applyColourFromHSV();

    HSV m_hsv;
    CCControlSaturationBrightnessPicker* m_colourPicker = nullptr;  // retained
    CCControlHuePicker* m_huePicker = nullptr;                       // retained
    CCSprite* m_background = nullptr;                                // retained
};

} // namespace engine::extension
