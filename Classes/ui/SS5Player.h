#pragma once
// The node of the sprite-animation player kit: created empty, it takes a loaded project by
// name, plays one of its animations with a loop count and start frame, and tells its delegate
// the user data of each frame it enters and the end of the last loop. The frame counter is the
// kit's own (platform/ss5player); this node steps it every frame while it runs. The project's
// texture name resolves next to the project file and only inside the resource and data roots.

#include "engine/CCNode.h"

#include "platform/ss5player/SS5AnimationClock.h"

#include <string>

namespace engine {
class CCGLProgram;
}

namespace ss {

class Player;

class PlayerDelegate {
public:
    virtual ~PlayerDelegate() = default;
    virtual void onUserData(Player* player, const std::string& text, int frame)
    {
        (void)player;
        (void)text;
        (void)frame;
    }
    virtual void onAnimationEnd(Player* player) { (void)player; }
};

class Player : public engine::CCNode {
public:
    // Empty, drawing with the "ShaderSS5Player" program, stepped by the scheduler. Autoreleased.
    static Player* create();

    // Takes the project loaded under the name; false when none is.
    bool setData(const std::string& projectName);
    const std::string& getDataName() const { return m_dataName; }
    // Plays the animation of the project; false when the project has none of that name.
    bool play(const std::string& animation, int loops, int startFrame);
    const std::string& getPlayAnimeName() const { return m_animeName; }

    void setDelegate(PlayerDelegate* delegate) { m_delegate = delegate; }
    PlayerDelegate* getDelegate() const { return m_delegate; }
    void setPause(bool paused) { m_clock.setPaused(paused); }
    bool isPause() const { return m_clock.isPaused(); }
    void setOpacity(int opacity) { m_opacity = opacity; }
    int getOpacity() const { return m_opacity; }
    int getFrameNo() const { return m_clock.frame(); }
    int getLoopCount() const { return m_clock.loopsDone(); }
    bool isFinished() const { return m_clock.isFinished(); }
    // The project's texture file, resolved and confined; empty when it lies outside.
    const std::string& getTexturePath() const { return m_texturePath; }

    void update(float dt) override;

private:
    void dispatch(const std::vector<ClockEvent>& events);

    AnimationClock m_clock;
    std::string m_dataName;
    std::string m_animeName;
    std::string m_texturePath;
    PlayerDelegate* m_delegate = nullptr;  // not retained
    int m_opacity = 255;
};

}  // namespace ss

// The program under "ShaderSS5Player" in the engine's shader cache.
engine::CCGLProgram* getSpritePlayerShader();
