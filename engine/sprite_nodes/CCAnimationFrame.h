#pragma once
// One step of an animation: a sprite frame, how many delay units it lasts, and optional
// user information sent when the step is shown.

#include "engine/CCObject.h"

namespace engine {

class CCDictionary;
class CCSpriteFrame;

class CCAnimationFrame : public CCObject {
public:
    CCAnimationFrame();
    ~CCAnimationFrame() override;

    // A new frame (or the zone's) holding copies of the sprite frame and the user info.
    CCObject* copyWithZone(CCZone* zone) override;

    // Added after the object model's virtual operations, in this order. The object
    // setters retain the new value and release the old one.
    virtual CCSpriteFrame* getSpriteFrame() { return m_pSpriteFrame; }
    virtual void setSpriteFrame(CCSpriteFrame* spriteFrame);
    virtual float getDelayUnits() { return m_fDelayUnits; }
    virtual void setDelayUnits(float delayUnits) { m_fDelayUnits = delayUnits; }
    virtual CCDictionary* getUserInfo() { return m_pUserInfo; }
    virtual void setUserInfo(CCDictionary* userInfo);

    bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo);

private:
    CCSpriteFrame* m_pSpriteFrame = nullptr;  // retained
    float m_fDelayUnits = 0.0f;
    CCDictionary* m_pUserInfo = nullptr;  // retained
};

} // namespace engine
