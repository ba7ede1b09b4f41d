#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

DisplayLink::DisplayLink(Callback callback, int frameInterval, uint64_t now)
    : m_callback(std::move(callback)), m_baseRefresh(now)
{
    setFrameInterval(frameInterval);
}

void DisplayLink::setFrameInterval(int refreshes)
{
    m_frameInterval = std::max(1, refreshes);
}

FramePacer* FramePacer::shared()
{
    static FramePacer pacer;
    return &pacer;
}

DisplayLink* FramePacer::addDisplayLink(DisplayLink::Callback callback, int frameInterval)
{
    if (!m_stepping)
        dropInvalidLinks();
    m_links.push_back(std::unique_ptr<DisplayLink>(new DisplayLink(std::move(callback), frameInterval, m_refreshes)));
    return m_links.back().get();
}

int FramePacer::linkCount() const
{
    return static_cast<int>(std::count_if(m_links.begin(), m_links.end(), [](const auto& l) { return l->m_valid; }));
}

void FramePacer::dropInvalidLinks()
{
    m_links.erase(std::remove_if(m_links.begin(), m_links.end(), [](const auto& l) { return !l->m_valid; }),
                  m_links.end());
}

void FramePacer::step(int refreshes)
{
    for (int r = 0; r < refreshes; ++r) {
        ++m_refreshes;
        m_stepping = true;
        // Links added by a callback start counting from this refresh and wait for the next.
        const size_t count = m_links.size();
        for (size_t i = 0; i < count; ++i) {
            DisplayLink* link = m_links[i].get();
            if (link->m_valid && (m_refreshes - link->m_baseRefresh) % link->m_frameInterval == 0)
                link->m_callback();
        }
        m_stepping = false;
        dropInvalidLinks();
    }
}

void FramePacer::runRealTime(const std::function<bool()>& keepRunning)
{
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / kRefreshRate));
    auto next = clock::now() + period;
    while (keepRunning()) {
        std::this_thread::sleep_until(next);
        step(1);
        next += period;
        const auto now = clock::now();
        if (now > next)
            next = now + period;
    }
}

} // namespace engine
