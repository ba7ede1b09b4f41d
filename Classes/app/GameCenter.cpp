#include "Classes/app/GameCenter.h"

#include "Classes/app/GameCenterIOS.h"
#include "engine/CCObject.h"

#include <memory>
#include <utility>

namespace {

std::unique_ptr<GameCenter>& gameCenterInstance()
{
    static std::unique_ptr<GameCenter> instance;
    return instance;
}

std::function<std::string()>& gameCenterLeaderboardSource()
{
    static std::function<std::string()> source;
    return source;
}

} // namespace

GameCenter* GameCenter::shared()
{
    std::unique_ptr<GameCenter>& instance = gameCenterInstance();
    if (!instance)
        instance = std::make_unique<GameCenterIOS>();
    return instance.get();
}

void GameCenter::purgeShared()
{
    gameCenterInstance().reset();
}

void GameCenter::setLeaderboardIdSource(std::function<std::string()> source)
{
    gameCenterLeaderboardSource() = std::move(source);
}

std::string GameCenter::leaderboardId()
{
    const std::function<std::string()>& source = gameCenterLeaderboardSource();
    return source ? source() : std::string();
}

void GameCenter::notifySignedIn()
{
    if (m_signedIn.target && m_signedIn.callback)
        (m_signedIn.target->*m_signedIn.callback)();
}

void GameCenter::notifySecondCallback()
{
    if (m_second.target && m_second.callback)
        (m_second.target->*m_second.callback)();
}

void GameCenter::setSignedInCallback(engine::CCObject* target, Callback callback)
{
    m_signedIn = Target{target, callback};
}

void GameCenter::setSecondCallback(engine::CCObject* target, Callback callback)
{
    m_second = Target{target, callback};
}

void reportScoreToDefaultLeaderboard(int value)
{
    GameCenter::shared()->reportScore(value, GameCenter::leaderboardId());
}
