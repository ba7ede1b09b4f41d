#include "platform/reachability/Reachability.h"

namespace platform {

Reachability& Reachability::shared()
{
    static Reachability reachability;
    return reachability;
}

void Reachability::addListener(std::function<void(Status)> listener)
{
    if (listener) m_listeners.push_back(std::move(listener));
}

void Reachability::setPendingStatus(Status status)
{
    m_pending = status;
    m_hasPending = true;
}

void Reachability::step()
{
    if (!m_hasPending) return;
    m_hasPending = false;
    if (m_pending == m_status) return;
    m_status = m_pending;
    // A listener may add listeners; those hear the next change.
    const std::vector<std::function<void(Status)>> listeners = m_listeners;
    for (const auto& listener : listeners) listener(m_status);
}

void Reachability::reset()
{
    m_status = kReachableViaWiFi;
    m_pending = kReachableViaWiFi;
    m_hasPending = false;
    m_listeners.clear();
}

}  // namespace platform
