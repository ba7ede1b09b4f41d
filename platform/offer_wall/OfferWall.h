#pragma once
// The advertising SDK's offer wall: the game asks whether offers are available and shows the
// wall. The answers are set by tests; every call is recorded.

#include <map>
#include <string>
#include <vector>

namespace platform {

/// Receives the callbacks of one placement.
class OfferWallPlacementListener {
public:
    virtual ~OfferWallPlacementListener() = default;
    virtual void requestDidSucceed(bool contentAvailable) = 0;
    virtual void requestDidFail(const std::string& error) = 0;
    virtual void contentIsReady() = 0;
    virtual void contentDidAppear() = 0;
    virtual void contentDidDisappear() = 0;
};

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
    /// Tells the SDK the player's user id (recorded as "user", the id itself kept apart).
    void setUserId(const std::string& userId)
    {
        m_userId = userId;
        m_calls.push_back("user");
    }
    const std::string& userId() const { return m_userId; }

    /// Placements: made by name with a listener (0 when a test made creation fail), released
    /// by their handle. A request is answered at once from the script: without a connection it
    /// fails; otherwise it succeeds with the set availability and, when content is available,
    /// the content becomes ready. With deferred answers a test fires the callbacks itself.
    int createPlacement(const std::string& name, OfferWallPlacementListener* listener);
    void releasePlacement(int handle);
    void requestContent(int handle);
    bool isContentReady(int handle) const;
    /// Shows ready content: the content appears (callback) and is no longer ready.
    void showContent(int handle);
    /// The player closes the shown content.
    void dismissContent(int handle);
    std::size_t placementCount() const { return m_placements.size(); }

    void setFailPlacementCreation(bool fail) { m_failPlacementCreation = fail; }
    void setDeferAnswers(bool defer) { m_deferAnswers = defer; }
    /// Scripted callbacks for deferred answers; nothing for an unknown handle.
    void fireRequestSucceeded(int handle, bool contentAvailable);
    void fireRequestFailed(int handle, const std::string& error);
    void fireContentReady(int handle);


    /// The app's session with the SDK (recorded "session:start" / "session:end").
    void startSession() { m_calls.push_back("session:start"); }
    void endSession() { m_calls.push_back("session:end"); }
    /// The remote-notification token handed over (recorded as "token:<byte count>").
    void setDeviceToken(const std::vector<unsigned char>& token) { m_calls.push_back("token:" + std::to_string(token.size())); }

    /// Every call in order ("connect", "available", "show:<placement>", "level:<n>",
    /// "create:<name>", "release:<name>", "request:<name>", "present:<name>", and the session and
    /// token lines above).
    const std::vector<std::string>& calls() const { return m_calls; }

    void setConnectResult(bool ok) { m_connectResult = ok; }
    void setOfferAvailable(bool available) { m_available = available; }
    void setShowResult(bool ok) { m_showResult = ok; }
    void reset();

private:
    struct Placement {
        std::string name;
        OfferWallPlacementListener* listener = nullptr;
        bool ready = false;
    };
    Placement* findPlacement(int handle);

    std::map<int, Placement> m_placements;
    int m_nextHandle = 1;
    bool m_failPlacementCreation = false;
    bool m_deferAnswers = false;
    bool m_connected = false;
    bool m_connectResult = true;
    bool m_available = false;
    bool m_showResult = true;
    std::vector<std::string> m_calls;
    std::string m_userId;
};

}  // namespace platform
