#pragma once
// The picture of an on/off switch: the on and off images side by side with the thumb, slid
// horizontally together, rendered into an off-screen texture and drawn through a mask image
// with a two-texture program, so that only the part inside the mask's shape shows.

#include "engine/actions/CCActionTween.h"
#include "engine/sprite_nodes/CCSprite.h"

#include <GLES2/gl2.h>

namespace engine {
class CCLabelTTF;
class CCTexture2D;
}

namespace engine::extension {

class CCControlSwitchSprite : public CCSprite, public CCActionTweenDelegate {
public:
    CCControlSwitchSprite();
    ~CCControlSwitchSprite() override;

    bool initWithMaskSprite(CCSprite* mask, CCSprite* onSprite, CCSprite* offSprite, CCSprite* thumb,
                            CCLabelTTF* onLabel, CCLabelTTF* offLabel);

    void draw() override;
    void updateTweenAction(float value, const char* key) override;
    // Lays the strip out at the slider position and renders it into a fresh texture.
    void needsLayout();

    virtual void setSliderXPosition(float x);
    virtual float getOnPosition() const { return m_onPosition; }
    virtual void setOnPosition(float x) { m_onPosition = x; }
    virtual float getOffPosition() const { return m_offPosition; }
    virtual void setOffPosition(float x) { m_offPosition = x; }
    virtual CCTexture2D* getMaskTexture() const { return m_maskTexture; }
    virtual void setMaskTexture(CCTexture2D* texture);
    virtual GLint getTextureLocation() const { return m_textureLocation; }
    virtual void setTextureLocation(GLint location) { m_textureLocation = location; }
    virtual GLint getMaskLocation() const { return m_maskLocation; }
    virtual void setMaskLocation(GLint location) { m_maskLocation = location; }
    virtual CCSprite* getOnSprite() const { return m_onSprite; }
    virtual void setOnSprite(CCSprite* sprite);
    virtual CCSprite* getOffSprite() const { return m_offSprite; }
    virtual void setOffSprite(CCSprite* sprite);
    virtual CCSprite* getThumbSprite() const { return m_thumbSprite; }
    virtual void setThumbSprite(CCSprite* sprite);
    virtual CCLabelTTF* getOnLabel() const { return m_onLabel; }
    virtual void setOnLabel(CCLabelTTF* label);
    virtual CCLabelTTF* getOffLabel() const { return m_offLabel; }
    virtual void setOffLabel(CCLabelTTF* label);

    float getSliderXPosition() const { return m_sliderXPosition; }

private:
    float m_sliderXPosition = 0.0f;
    float m_onPosition = 0.0f;
    float m_offPosition = 0.0f;
    CCTexture2D* m_maskTexture = nullptr;  // retained
    GLint m_textureLocation = 0;
    GLint m_maskLocation = 0;
    CCSprite* m_onSprite = nullptr;     // retained
    CCSprite* m_offSprite = nullptr;    // retained
    CCSprite* m_thumbSprite = nullptr;  // retained
    CCLabelTTF* m_onLabel = nullptr;    // retained
    CCLabelTTF* m_offLabel = nullptr;   // retained
};

} // namespace engine::extension
