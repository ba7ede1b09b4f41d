#pragma once
// The display refresh of this machine: a 60 Hz clock that calls its display links every
// `frameInterval` refreshes. The client runs it in real time; tests step it by hand, one
// refresh at a time, and never wait. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class FramePacer;

// A callback bound to the display refresh. Made and scheduled by the pacer; lives until
// it is invalidated, after which the pacer forgets it and the holder must drop its pointer.
class DisplayLink {
public:
    using Callback = std::function<void()>;

    // Refreshes per call; at least 1, so a link always advances.
    int frameInterval() const { return m_frameInterval; }
    void setFrameInterval(int refreshes);

    // Stops the callbacks for good.
    void invalidate() { m_valid = false; }
    bool isValid() const { return m_valid; }

private:
    friend class FramePacer;
    DisplayLink(Callback callback, int frameInterval, uint64_t now);

    Callback m_callback;
    int m_frameInterval = 1;
    uint64_t m_baseRefresh = 0;  // counted from here
    bool m_valid = true;
};

class FramePacer {
public:
    static constexpr double kRefreshRate = 60.0;

    static FramePacer* shared();

    // Schedules a new link: its first call comes `frameInterval` refreshes from now.
    DisplayLink* addDisplayLink(DisplayLink::Callback callback, int frameInterval);

    // Advances the display by `refreshes` refreshes, calling the due links at each.
    void step(int refreshes = 1);

    // Refreshes at 60 Hz of real time, while `keepRunning` answers true before each one.
    // A late refresh is not made up for: the display skips it, as a real one would.
    void runRealTime(const std::function<bool()>& keepRunning);

    uint64_t refreshCount() const { return m_refreshes; }
    // Links still scheduled.
    int linkCount() const;

private:
    void dropInvalidLinks();

    std::vector<std::unique_ptr<DisplayLink>> m_links;
    uint64_t m_refreshes = 0;
    bool m_stepping = false;
};

} // namespace engine
