#pragma once
// A sequence of animation frames with the length of one delay unit, a loop count and
// whether the sprite gets its original frame back at the end. The animate action plays it.

#include "engine/CCObject.h"

namespace engine {

class CCArray;

class CCAnimation : public CCObject {
public:
    CCAnimation();
    ~CCAnimation() override;

    // A new animation (or the zone's) with copies of the frames and the same settings.
    CCObject* copyWithZone(CCZone* zone) override;

    // Added after the object model's virtual operations, in this order.
    virtual float getTotalDelayUnits() { return m_fTotalDelayUnits; }
    virtual float getDelayPerUnit() { return m_fDelayPerUnit; }
    virtual void setDelayPerUnit(float delayPerUnit) { m_fDelayPerUnit = delayPerUnit; }
    // Seconds: total delay units times the delay per unit.
    virtual float getDuration() { return m_fTotalDelayUnits * m_fDelayPerUnit; }
    virtual CCArray* getFrames() { return m_pFrames; }
    virtual void setFrames(CCArray* frames);
    virtual bool getRestoreOriginalFrame() { return m_bRestoreOriginalFrame; }
    virtual void setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }
    virtual unsigned int getLoops() { return m_uLoops; }
    virtual void setLoops(unsigned int loops) { m_uLoops = loops; }

    // `animationFrames` holds CCAnimationFrame objects; the animation keeps deep copies.
    static CCAnimation* create(CCArray* animationFrames, float delayPerUnit, unsigned int loops);
    // Adds to the total delay units (the constructor starts it at 0).
    bool initWithAnimationFrames(CCArray* animationFrames, float delayPerUnit, unsigned int loops);

private:
    float m_fTotalDelayUnits = 0.0f;
    float m_fDelayPerUnit = 0.0f;
    CCArray* m_pFrames = nullptr;  // retained
    bool m_bRestoreOriginalFrame = false;
    unsigned int m_uLoops = 0;
};

} // namespace engine
