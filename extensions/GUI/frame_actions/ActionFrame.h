#pragma once
// One key frame of a layout-editor animation track: where it sits on the timeline (in frames),
// how the way to it is eased, and the value it reaches. The kinds below hold the values.

#include "engine/CCObject.h"
#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"

#include <vector>

namespace engine {
class CCActionInterval;
}

namespace engine::extension {

enum FrameType {
    kKeyframeMove = 0,
    kKeyframeScale = 1,
    kKeyframeRotate = 2,
    kKeyframeTint = 3,
    kKeyframeFade = 4,
    kKeyframeMax = 5,
};

// Easing type numbers of key frames; -1 is a cubic Bezier of the frame's parameters.
enum FrameEaseType {
    FrameEase_Custom = -1,
    FrameEase_Linear = 0,
};

class ActionFrame : public CCObject {
public:
    ActionFrame() = default;
    ~ActionFrame() override = default;

    // The eased action that reaches this frame's value over `duration`; null in the base.
    virtual CCActionInterval* getAction(float duration);
    // The same, starting from `source` where the kind needs it (rotation); null source is allowed.
    virtual CCActionInterval* getAction(float duration, ActionFrame* source);
    virtual void setEasingParameters(const std::vector<float>& parameters);
    // Wraps `action` by the easing type; null stays null.
    virtual CCActionInterval* getEasingAction(CCActionInterval* action);

    void setFrameIndex(int index) { m_frameIndex = index; }
    int getFrameIndex() const { return m_frameIndex; }
    void setFrameType(int type) { m_frameType = type; }
    int getFrameType() const { return m_frameType; }
    void setEasingType(int type) { m_easingType = type; }
    int getEasingType() const { return m_easingType; }
    const std::vector<float>& getEasingParameters() const { return m_easingParameters; }

protected:
    int m_frameType = kKeyframeMove;
    int m_frameIndex = 0;
    int m_easingType = FrameEase_Linear;
    std::vector<float> m_easingParameters;
};

class ActionMoveFrame : public ActionFrame {
public:
    ActionMoveFrame() { m_frameType = kKeyframeMove; }
    CCActionInterval* getAction(float duration) override;
    using ActionFrame::getAction;
    void setPosition(const CCPoint& position) { m_position = position; }
    const CCPoint& getPosition() const { return m_position; }

private:
    CCPoint m_position;
};

class ActionScaleFrame : public ActionFrame {
public:
    ActionScaleFrame() { m_frameType = kKeyframeScale; }
    CCActionInterval* getAction(float duration) override;
    using ActionFrame::getAction;
    void setScaleX(float scale) { m_scaleX = scale; }
    float getScaleX() const { return m_scaleX; }
    void setScaleY(float scale) { m_scaleY = scale; }
    float getScaleY() const { return m_scaleY; }

private:
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
};

class ActionRotationFrame : public ActionFrame {
public:
    ActionRotationFrame() { m_frameType = kKeyframeRotate; }
    CCActionInterval* getAction(float duration) override;
    // From a source frame: a turn by the difference of the two angles.
    CCActionInterval* getAction(float duration, ActionFrame* source) override;
    void setRotation(float rotation) { m_rotation = rotation; }
    float getRotation() const { return m_rotation; }

private:
    float m_rotation = 0.0f;
};

class ActionTintFrame : public ActionFrame {
public:
    ActionTintFrame() { m_frameType = kKeyframeTint; }
    CCActionInterval* getAction(float duration) override;
    using ActionFrame::getAction;
    void setColor(const ccColor3B& color) { m_color = color; }
    const ccColor3B& getColor() const { return m_color; }

private:
    ccColor3B m_color{255, 255, 255};
};

class ActionFadeFrame : public ActionFrame {
public:
    ActionFadeFrame() { m_frameType = kKeyframeFade; }
    CCActionInterval* getAction(float duration) override;
    using ActionFrame::getAction;
    void setOpacity(float opacity) { m_opacity = opacity; }
    float getOpacity() const { return m_opacity; }

private:
    float m_opacity = 255.0f;
};

} // namespace engine::extension
