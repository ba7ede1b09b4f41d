#pragma once
// Small node helpers that screens share: the design screen size by screen kind, canned show
// and hide actions, node lists handled as one, per-frame updates of plain objects, and the
// six-part display holder.

#include "engine/CCGeometry.h"

namespace engine {
class CCArray;
class CCNode;
class CCObject;
} // namespace engine

// 640 wide; 960 high for screen kind 4, 1024 for kind 9, 1136 for every other kind.
engine::CCSize getDesignScreenSize(int screenKind);

// Shows the node, waits 0.5 s, hides it.
void flashThenHide(engine::CCNode* node);
// Nothing for null; else shows it, waits 0.2 s and hides it.
void showBriefly(engine::CCNode* node);

// Every node of the list shown or hidden.
void setNodesVisible(engine::CCArray* nodes, bool visible);
// Doubles the node's scale and appends it to the list.
void addDoubledNode(engine::CCArray* nodes, engine::CCNode* node);
// Hides the node, makes it transparent and appends it to the list (it fades in later).
void addHiddenNode(engine::CCArray* nodes, engine::CCNode* node);
// Resumes the actions and scheduled calls of the node's children, then of the node.
void resumeNodeTree(engine::CCNode* node);

// The object's update runs every frame (not paused) until unscheduled.
void scheduleObjectUpdate(engine::CCObject* object);
void unscheduleObjectUpdate(engine::CCObject* object);

// Six display parts kept in step: centred anchors and one opacity for parts 1 to 5, plus an
// int value and three offsets (moved in on the 1024-high screen kind 9).
class SixPartHolder {
public:
    void setup(int value, engine::CCNode* const (&parts)[6], float x, float y, float z);
    void setOpacityValue(float opacity) { m_opacity = opacity; }

    int getValue() const { return m_value; }
    engine::CCNode* getPart(int index) const { return index >= 0 && index < 6 ? m_parts[index] : nullptr; }
    float getOffsetX() const { return m_offsetX; }
    float getOffsetY() const { return m_offsetY; }
    float getOffsetZ() const { return m_offsetZ; }

private:
    engine::CCNode* m_parts[6] = {};
    float m_opacity = 255.0f;
    int m_value = 0;
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;
    float m_offsetZ = 0.0f;
};
