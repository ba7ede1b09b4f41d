#pragma once
// The player's game service account: sign-in, leaderboards, scores, achievements and their
// reset. The reset completes on the next frame step, as the service answers later; a test can
// make it fail with a description. Sign-in answers come when a test calls `answerSignIn`, to
// the handler the game installed: a sign-in view to present, or none (the player then is or is
// not authenticated). Views presented and values reported are recorded.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class GameCenter {
public:
    // The error description of a failed reset; nothing on success.
    using ResetHandler = std::function<void(const std::optional<std::string>& error)>;

    // What the platform hands the authentication handler.
    enum class SignInAnswer { View, None, SignedIn };
    // `viewGiven` true: the platform offers its sign-in view to present.
    using AuthenticateHandler = std::function<void(bool viewGiven)>;

    static GameCenter& shared();

    bool isAuthenticated() const { return m_authenticated; }
    /// Installs the local player's authentication handler (replacing an earlier one).
    void setAuthenticateHandler(AuthenticateHandler handler);
    int authenticateHandlerInstalls() const { return m_handlerInstalls; }
    /// Test control: the platform answers the installed handler.
    void answerSignIn(SignInAnswer answer);
    /// Presents a platform view ("signin", "gamecenter", "leaderboard:<id>:<time scope>").
    void presentView(const std::string& view) { m_presented.push_back(view); }
    const std::vector<std::string>& presentedViews() const { return m_presented; }
    /// Reports, recorded as "achievement:<id>:<percent>" and "score:<leaderboard>:<value>".
    void reportAchievement(const std::string& id, float percent);
    void reportScore(int value, const std::string& leaderboardId);
    const std::vector<std::string>& reports() const { return m_reports; }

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
    AuthenticateHandler m_handler;
    std::vector<std::string> m_presented;
    std::vector<std::string> m_reports;
    bool m_authenticated = false;
    int m_handlerInstalls = 0;
    std::optional<std::string> m_nextError;
    int m_requestCount = 0;
    int m_completedCount = 0;
};

}  // namespace platform
