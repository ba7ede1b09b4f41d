#pragma once
// A map effect that plays a sprite-animation project on a shared layer through the player list.
// `setup` stores where and what it plays; `start` creates the player when auto play is on;
// `update` makes the player again when the layers were rebuilt under it. The end of the
// animation marks the effect finished and a restart pending; the next `update` then plays the
// restart animation (the restart label) once. The effect owns its player:
// releasing it, or the effect going away, takes the player off the list and its layer.
// Main thread only.

#include "Classes/ui/SS5Player.h"

#include "engine/CCObject.h"

#include <string>

class MapEffectSsbp : public engine::CCObject, public ss::PlayerDelegate {
public:
    MapEffectSsbp() = default;
    // Autoreleased.
    static MapEffectSsbp* create();
    ~MapEffectSsbp() override;

    void setup(int group, int layerIndex, int x, int y, int option, const std::string& file, const std::string& pack,
               const std::string& motion, int loopCount, const std::string& restartLabel);

    virtual void start();
    // The per-frame step of the effect; the scheduler's update(dt) stays as it is.
    using engine::CCObject::update;
    virtual void update();
    // Releases any player, makes sure the project is loaded and creates the player of the motion
    // at (x, y) on the layer (the option is its z-order), playing once, with this effect as its
    // delegate.
    void createPlayer();
    void releasePlayer();
    // On: shows the player (creating it when there is none); off: releases it with `release`,
    // else hides it. Sets auto play to `on`.
    void setPlaying(bool on, bool release);
    void setPlayerOpacity(int value);

    void onAnimationEnd(ss::Player* player) override;

    bool isFinished() const { return m_finished; }
    bool isRestartPending() const { return m_restartPending; }
    bool isAutoPlay() const { return m_autoPlay; }
    ss::Player* getPlayer() const { return m_player; }
    int getGroup() const { return m_group; }
    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    int getX() const { return m_x; }
    int getY() const { return m_y; }
    void setX(int x) { m_x = x; }
    void setY(int y) { m_y = y; }
    // The player's x too, when there is one.
    void setPlayerX(int x);
    int getProperty() const { return m_property; }
    void setProperty(int value) { m_property = value; }
    const std::string& getFile() const { return m_file; }
    const std::string& getPack() const { return m_pack; }
    const std::string& getMotion() const { return m_motion; }
    const std::string& getRestartLabel() const { return m_restartLabel; }

private:
    int m_loopCount = 0;
    ss::Player* m_player = nullptr;  // retained
    bool m_finished = false;
    std::string m_restartLabel;
    bool m_autoPlay = true;
    int m_option = 0;
    int m_id = 0;
    int m_group = 0;
    int m_x = 0;
    int m_y = 0;
    std::string m_file;
    std::string m_pack;
    std::string m_motion;
    int m_layerIndex = 0;
    bool m_restartPending = false;
    int m_property = 0;
};
