#pragma once
// Keeps a gauge in step with a node that an action moves between two x limits: every frame the
// gauge shows how much of the way from `startX` to `endX` is still ahead of the node, and the
// follower stops by itself once the node has no running action. The follower holds the node
// and the gauge while it runs. Main thread only.

#include "engine/CCObject.h"

namespace engine {
class CCNode;
}

class ProgressBar;

class GaugeFollower : public engine::CCObject {
public:
    // Autoreleased; null without a node or a gauge.
    static GaugeFollower* create(engine::CCNode* node, ProgressBar* gauge, float startX, float endX);
    ~GaugeFollower() override;

    // Schedules followNodeWithGauge on the director's scheduler every frame.
    void start();
    bool isFollowing() const { return m_following; }
    // One step: the gauge gets the percentage of (end - start) that (end - x) is; unschedules
    // itself when the node's actions are done.
    void followNodeWithGauge(float dt);

private:
    GaugeFollower() = default;
    void stop();

    engine::CCNode* m_node = nullptr;  // retained
    ProgressBar* m_gauge = nullptr;    // retained
    float m_startX = 0.0f;
    float m_endX = 0.0f;
    bool m_following = false;
};
