#pragma once
// The game's interface to the platform's game service: sign-in, the service's own views,
// leaderboard and achievement reports. This base does nothing (a platform without the service);
// `GameCenterIOS` talks to the platform. Two callbacks, each a target with a member function,
// hear of a sign-in and of the second event. Main thread only.

#include <functional>
#include <map>
#include <string>

namespace engine {
class CCObject;
}

class GameCenter {
public:
    using Callback = void (engine::CCObject::*)();

    static GameCenter* shared();
    // Tests: a fresh instance at the next shared().
    static void purgeShared();
    // Where the leaderboard's identifier comes from (the server constant
    // "IOS_LEADER_BOARD_IDENTIFIER"); "" until the master data registers itself.
    static void setLeaderboardIdSource(std::function<std::string()> source);
    static std::string leaderboardId();

    virtual ~GameCenter() = default;

    virtual void start() {}
    virtual void signIn() {}
    virtual void showLeaderboard() {}
    virtual void showGameCenter() {}
    virtual bool isSignedIn() { return false; }
    virtual void reportAchievement(const std::string& /*id*/, float /*percent*/) {}
    virtual void reportScore(int /*value*/, const std::string& /*leaderboardId*/) {}
    virtual void reserved1() {}
    virtual void reserved2() {}
    virtual void reserved3() {}
    virtual void notifySignedIn();
    virtual void notifySecondCallback();

    void setSignedInCallback(engine::CCObject* target, Callback callback);
    void setSecondCallback(engine::CCObject* target, Callback callback);

protected:
    struct Target {
        engine::CCObject* target = nullptr;
        Callback callback = nullptr;
    };

    std::map<std::string, int> m_entries;  // kept for the features that fill it
    Target m_signedIn;
    Target m_second;
};

// Reports the score to the leaderboard the server names.
void reportScoreToDefaultLeaderboard(int value);
