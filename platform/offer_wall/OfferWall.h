#pragma once
// The advertising SDK's offer wall: the game asks whether offers are available and shows the
// wall. The answers are set by tests; every call is recorded.

#include <string>
#include <vector>

namespace platform {

class OfferWall {
public:
    static OfferWall& shared();

    /// Connects the SDK; answers the set connect result.
    bool connect();
    bool isConnected() const { return m_connected; }
    bool isOfferAvailable();
    /// Shows the wall for the placement; answers the set show result.
    bool show(const std::string& placement);
    /// Tells the SDK the player's level (recorded as "level:<n>").
    void setUserLevel(int level);

    /// The app's session with the SDK (recorded "session:start" / "session:end").
    void startSession() { m_calls.push_back("session:start"); }
    void endSession() { m_calls.push_back("session:end"); }
    /// The remote-notification token handed over (recorded as "token:<byte count>").
    void setDeviceToken(const std::vector<unsigned char>& token) { m_calls.push_back("token:" + std::to_string(token.size())); }

    /// Every call in order ("connect", "available", "show:<placement>", "level:<n>", and the
    /// session and token lines above).
    const std::vector<std::string>& calls() const { return m_calls; }

    void setConnectResult(bool ok) { m_connectResult = ok; }
    void setOfferAvailable(bool available) { m_available = available; }
    void setShowResult(bool ok) { m_showResult = ok; }
    void reset();

private:
    bool m_connected = false;
    bool m_connectResult = true;
    bool m_available = false;
    bool m_showResult = true;
    std::vector<std::string> m_calls;
};

}  // namespace platform
