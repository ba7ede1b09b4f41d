#include "platform/game_center/GameCenter.h"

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

void GameCenter::reset()
{
    m_pending.clear();
    m_nextError.reset();
    m_requestCount = 0;
    m_completedCount = 0;
}

}  // namespace platform
