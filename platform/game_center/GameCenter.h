#pragma once
// The player's game service account: achievements and their reset. The reset completes on the
// next frame step, as the service answers later; a test can make it fail with a description.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class GameCenter {
public:
    // The error description of a failed reset; nothing on success.
    using ResetHandler = std::function<void(const std::optional<std::string>& error)>;

    static GameCenter& shared();

    /// Asks the service to reset every achievement of the player; the handler hears the outcome
    /// at the next step.
    void resetAchievements(ResetHandler handler);
    /// Called once per frame from the main loop: completes the resets asked for until now.
    void step();

    int resetRequestCount() const { return m_requestCount; }
    int completedResetCount() const { return m_completedCount; }

    /// Test controls: the next reset fails with this description; forget everything.
    void failNextReset(const std::string& description) { m_nextError = description; }
    void reset();

private:
    struct Pending {
        ResetHandler handler;
        std::optional<std::string> error;
    };

    std::vector<Pending> m_pending;
    std::optional<std::string> m_nextError;
    int m_requestCount = 0;
    int m_completedCount = 0;
};

}  // namespace platform
