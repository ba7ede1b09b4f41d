#include "platform/audio/NotificationCenter.h"

#include <algorithm>

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, std::function<void()> callback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(Entry{observer, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [observer](const Entry& e) { return e.observer == observer; }),
                    m_entries.end());
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& e) { return e.observer == observer && e.name == name; }),
                    m_entries.end());
}

void NotificationCenter::postNotification(const std::string& name)
{
    std::vector<std::function<void()>> callbacks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Entry& e : m_entries)
            if (e.name == name)
                callbacks.push_back(e.callback);
    }
    for (auto& cb : callbacks)
        cb();
}

size_t NotificationCenter::observerCount(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                              [&](const Entry& e) { return e.name == name; }));
}

} // namespace platform
