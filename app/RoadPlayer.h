#pragma once
// Plays the game's road from start-up to a goal screen as a new player would: it watches the
// running scene after every frame, writes one PNG of each screen it enters and that stays
// (once the screen shows itself: the start-up cards after their first card faded in; a scene
// that only waits for an answer is gone before that), and taps where a screen waits for the
// player (the title's start area; on the account form the consent box, then OK with the
// offered name). Anything else that asks the player (a notice, a question) ends the play as a
// failure, naming what was shown, unless a tap rule answers it. Main thread, between frames.

#include "engine/CCGeometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class BaseScene;

class RoadPlayer {
public:
    enum class Goal { Title, Home };
    enum class Outcome { Playing, Reached, Failed };

    struct Options {
        Goal goal = Goal::Home;
        // Where the screens' PNGs go ("NN-SceneName.png"); empty writes none.
        std::string shotsFolder;
        // Frames a screen is shown, once set up and faded in, before its shot and its taps.
        int settleFrames = 12;
    };

    // Where the player taps on a screen: given the scene and the number of frames since it
    // settled, a point in design coordinates (origin bottom left), or nothing this frame.
    using TapRule = std::function<std::optional<engine::CCPoint>(BaseScene* scene, int framesSettled)>;

    explicit RoadPlayer(Options options);

    // The rule of the screen of that class name (replaces an older one).
    void setTapRule(const std::string& sceneName, TapRule rule);

    // Looks at the frame just drawn: shoots, taps, and tells whether the goal is reached.
    Outcome step();

    // Why the play failed (empty while it has not).
    const std::string& failure() const { return m_failure; }
    // The screens entered, in order, by class name.
    const std::vector<std::string>& screens() const { return m_screens; }
    // The PNGs written, full paths.
    const std::vector<std::string>& shots() const { return m_shots; }
    // Shots that could not be written.
    const std::vector<std::string>& missingShots() const { return m_missing; }

    // Taps the design point through the platform view, as a finger would.
    static void tapDesignPoint(const engine::CCPoint& point);

private:
    void shoot(const std::string& name);
    Outcome fail(const std::string& why);

    Options m_options;
    std::vector<std::pair<std::string, TapRule>> m_rules;
    BaseScene* m_scene = nullptr;
    std::string m_sceneName;
    int m_settled = -1;  // frames since the current screen settled; -1 while it has not
    bool m_shot = false;
    // The last screen entered (not a cover), to tell a return from a new entry.
    const BaseScene* m_lastScreen = nullptr;
    std::string m_lastScreenName;
    bool m_lastScreenShot = false;
    std::string m_failure;
    std::vector<std::string> m_screens;
    std::vector<std::string> m_shots;
    std::vector<std::string> m_missing;
};

// The class names the road stops at.
const char* roadGoalSceneName(RoadPlayer::Goal goal);

// The taps of a new player on the road's screens: the title's start area, the account form's
// consent box and then its OK button with the name it offers.
void addNewPlayerTapRules(RoadPlayer& road);

// Closes every notice with its button, as a player who reads and dismisses them, so that the
// play goes on through the notices' answers (a retry, the title, a restart); `seen`, when given,
// hears each notice's popup id at its first tap.
void addNoticeClosingTapRule(RoadPlayer& road, std::function<void(int popupId)> seen = {});
