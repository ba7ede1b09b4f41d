#pragma once

// One keyframe of an animated property: the value (retained), its time in the sequence and
// the easing that leads from it to the next keyframe.

#include "engine/CCObject.h"

namespace engine::extension {

class CCBKeyframe : public CCObject {
public:
    static CCBKeyframe* create();
    ~CCBKeyframe() override;

    CCObject* getValue() const { return m_value; }
    void setValue(CCObject* value);
    float getTime() const { return m_time; }
    void setTime(float time) { m_time = time; }
    int getEasingType() const { return m_easingType; }
    void setEasingType(int type) { m_easingType = type; }
    float getEasingOpt() const { return m_easingOpt; }
    void setEasingOpt(float option) { m_easingOpt = option; }

private:
    CCObject* m_value = nullptr;  // retained
    float m_time = 0.0f;
    int m_easingType = 0;
    float m_easingOpt = 0.0f;
};

}  // namespace engine::extension
