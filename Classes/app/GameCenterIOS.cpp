#include "Classes/app/GameCenterIOS.h"

#include "platform/game_center/GameCenter.h"
#include "platform/url_opener/UrlOpener.h"

void GameCenterIOS::signIn()
{
    ::platform::GameCenter& service = ::platform::GameCenter::shared();
    if (service.isAuthenticated())
        return;
    if (m_sendToGameCenterApp) {
        ::platform::UrlOpener::shared().open("gamecenter:");
        return;
    }
    service.setAuthenticateHandler([this](bool viewGiven) {
        ::platform::GameCenter& answered = ::platform::GameCenter::shared();
        if (viewGiven && !m_sendToGameCenterApp) {
            answered.presentView("signin");
            return;
        }
        if (answered.isAuthenticated())
            notifySignedIn();
        else
            m_sendToGameCenterApp = true;
    });
}

void GameCenterIOS::showLeaderboard()
{
    if (!isSignedIn()) {
        signIn();
        return;
    }
    // Time scope 2: all time.
    ::platform::GameCenter::shared().presentView("leaderboard:" + leaderboardId() + ":2");
}

void GameCenterIOS::showGameCenter()
{
    if (!isSignedIn()) {
        signIn();
        return;
    }
    ::platform::GameCenter::shared().presentView("gamecenter");
}

bool GameCenterIOS::isSignedIn()
{
    return ::platform::GameCenter::shared().isAuthenticated();
}

void GameCenterIOS::reportAchievement(const std::string& id, float percent)
{
    ::platform::GameCenter::shared().reportAchievement(id, percent);
}

void GameCenterIOS::reportScore(int value, const std::string& leaderboardId)
{
    ::platform::GameCenter::shared().reportScore(value, leaderboardId);
}
