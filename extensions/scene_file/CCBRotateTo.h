#pragma once

// Rotation tweens of scene-file timelines. Unlike the engine's rotate-to they take the plain
// difference between the angles: from 350 to 10 turns back through 340 degrees.

#include "engine/actions/CCActionInterval.h"

namespace engine::extension {

class CCBRotateTo : public CCActionInterval {
public:
    static CCBRotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    void startWithTarget(CCNode* pTarget) override;

protected:
    // The rotation of the axis this tween turns; the X and Y variants pick theirs.
    virtual float currentAngle(CCNode* node) const;
    virtual void applyAngle(CCNode* node, float angle) const;
    virtual CCBRotateTo* makeEmpty() const { return new CCBRotateTo(); }

    float m_startAngle = 0.0f;
    float m_dstAngle = 0.0f;
    float m_diffAngle = 0.0f;
};

class CCBRotateXTo : public CCBRotateTo {
public:
    static CCBRotateXTo* create(float duration, float angle);

protected:
    float currentAngle(CCNode* node) const override;
    void applyAngle(CCNode* node, float angle) const override;
    CCBRotateTo* makeEmpty() const override { return new CCBRotateXTo(); }
};

class CCBRotateYTo : public CCBRotateTo {
public:
    static CCBRotateYTo* create(float duration, float angle);

protected:
    float currentAngle(CCNode* node) const override;
    void applyAngle(CCNode* node, float angle) const override;
    CCBRotateTo* makeEmpty() const override { return new CCBRotateYTo(); }
};

}  // namespace engine::extension
