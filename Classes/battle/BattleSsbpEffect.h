#pragma once
// A battle effect that plays one animation of the battle sprite-animation project: started, it
// makes sure "spritestudio/battle/battle_animation.ssbp" is loaded and plays its animation once
// on its layer at its position (whole points) and z-order; it stays alive until the animation
// ends or it is told to finish. Going away, it takes its player off the player list and layer.
// Main thread only.

#include "Classes/ui/SS5Player.h"

#include "engine/CCObject.h"

#include <string>

class BattleSsbpEffect : public engine::CCObject, public ss::PlayerDelegate {
public:
    static constexpr const char* kBattleProject = "spritestudio/battle/battle_animation.ssbp";

    BattleSsbpEffect() = default;
    // Autoreleased; not started.
    static BattleSsbpEffect* create(const std::string& fileName, const std::string& animeName, int layerIndex, float x,
                                    float y, int zOrder, int delayFrames);
    ~BattleSsbpEffect() override;

    // Marks the effect started, then creates the player and becomes its delegate.
    virtual void start();
    // The per-frame step of the effect; the scheduler's update(dt) stays as it is.
    using engine::CCObject::update;
    virtual void update() {}
    virtual void finish() { m_alive = false; }
    virtual const std::string& getFileName() const { return m_fileName; }
    virtual void setFileName(const std::string& name) { m_fileName = name; }
    virtual const std::string& getAnimeName() const { return m_animeName; }
    virtual void setAnimeName(const std::string& name) { m_animeName = name; }

    void onAnimationEnd(ss::Player* player) override;

    bool isAlive() const { return m_alive; }
    bool isStarted() const { return m_started; }
    int getLayer() const { return m_layerIndex; }
    int getDelayFrames() const { return m_delayFrames; }
    ss::Player* getPlayer() const { return m_player; }

private:
    void releasePlayer();

    std::string m_fileName;
    std::string m_animeName;
    ss::Player* m_player = nullptr;  // retained once started
    int m_layerIndex = 0;
    float m_x = 0.0f;
    float m_y = 0.0f;
    int m_zOrder = 0;
    int m_delayFrames = 0;
    bool m_alive = true;
    bool m_started = false;
};
