#pragma once
// The game service on the platform. A sign-in that the platform cannot finish with its own view
// sends the next attempt to the service's app ("gamecenter:") instead.

#include "Classes/app/GameCenter.h"

class GameCenterIOS : public GameCenter {
public:
    void start() override { signIn(); }
    void signIn() override;
    void showLeaderboard() override;
    void showGameCenter() override;
    bool isSignedIn() override;
    void reportAchievement(const std::string& id, float percent) override;
    void reportScore(int value, const std::string& leaderboardId) override;

    bool sendsToGameCenterApp() const { return m_sendToGameCenterApp; }

private:
    bool m_sendToGameCenterApp = false;
};
