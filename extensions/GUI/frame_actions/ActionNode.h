#pragma once
// The animation track of one widget in a layout-editor animation: five frame lists (move,
// scale, rotation, tint, fade), the widget found by its action tag, and the engine action
// built from the frames. The node can play that action or pose the widget at any time.

#include "engine/CCObject.h"
#include "extensions/GUI/widgets/Widget.h"

#include <rapidjson/document.h>

namespace engine {
class CCAction;
class CCArray;
class CCNode;
}

namespace engine::extension {

class ActionFrame;
class BinaryLayoutLoader;
class BinaryLayoutNode;

class ActionNode : public CCObject, private ui::WidgetDestructionObserver {
public:
    ActionNode();
    ~ActionNode() override;

    // Poses the target at `time` seconds; true when a list reached a frame at or after it.
    virtual bool updateToTime(float time);
    virtual void play();
    virtual void stop();
    virtual void loadFromJson(const rapidjson::Value& json, CCObject* root);
    virtual void loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node, CCObject* root);
    virtual bool isDoneOnce();
    virtual CCNode* getTargetNode();
    virtual CCAction* buildActions();
    virtual void runOnTarget();
    virtual void bindToRoot(CCObject* root);
    virtual void easeToFrame(float duration, float progress, ActionFrame* source, ActionFrame* destination);

    void setUnitTime(float seconds);
    float getUnitTime() const { return m_fUnitTime; }
    void setActionTag(int tag) { m_actionTag = tag; }
    int getActionTag() const { return m_actionTag; }
    // A widget target is watched: when it is destroyed the node lets go of it (and of the run
    // it was playing) and reports the loss until it is given a new target.
    void setTarget(CCObject* target);
    CCObject* getTarget() const { return m_object; }
    bool hasLostTarget() const { return m_targetLost; }

    void addFrame(ActionFrame* frame);
    // The frames of one type, in the order read; null for a type out of range.
    CCArray* getFrames(int frameType) const;
    // Smallest first and largest last frame index over the lists; 0 and 0 without frames.
    int getFirstFrameIndex() const;
    int getLastFrameIndex() const;

private:
    void widgetDestroyed(ui::Widget* widget) override;

    float m_fUnitTime = 0.1f;
    int m_actionTag = 0;
    CCObject* m_object = nullptr;      // the widget, not retained; watched when it is a widget
    bool m_targetLost = false;
    CCAction* m_action = nullptr;      // built action, retained
    CCAction* m_runWrapper = nullptr;  // what play ran around it, retained
    CCArray* m_frameArray = nullptr;   // five lists, retained
};

} // namespace engine::extension
