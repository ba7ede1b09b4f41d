#include "platform/game_center/GameCenter.h"

#include <cstdio>
#include <utility>

namespace platform {

GameCenter& GameCenter::shared()
{
    static GameCenter center;
    return center;
}

void GameCenter::resetAchievements(ResetHandler handler)
{
    ++m_requestCount;
    m_pending.push_back(Pending{std::move(handler), std::move(m_nextError)});
    m_nextError.reset();
}

void GameCenter::step()
{
    // Handlers may ask again; those requests complete at the following step.
    std::vector<Pending> due;
    due.swap(m_pending);
    for (Pending& pending : due) {
        ++m_completedCount;
        if (pending.handler) pending.handler(pending.error);
    }
}

void GameCenter::setAuthenticateHandler(AuthenticateHandler handler)
{
    ++m_handlerInstalls;
    m_handler = std::move(handler);
}

void GameCenter::answerSignIn(SignInAnswer answer)
{
    if (answer == SignInAnswer::SignedIn)
        m_authenticated = true;
    else if (answer == SignInAnswer::None)
        m_authenticated = false;
    if (m_handler)
        m_handler(answer == SignInAnswer::View);
}

void GameCenter::reportAchievement(const std::string& id, float percent)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(percent));
    m_reports.push_back("achievement:" + id + ":" + text);
}

void GameCenter::reportScore(int value, const std::string& leaderboardId)
{
    m_reports.push_back("score:" + leaderboardId + ":" + std::to_string(value));
}

void GameCenter::reset()
{
    m_handler = nullptr;
    m_presented.clear();
    m_reports.clear();
    m_authenticated = false;
    m_handlerInstalls = 0;
    m_pending.clear();
    m_nextError.reset();
    m_requestCount = 0;
    m_completedCount = 0;
}

}  // namespace platform
