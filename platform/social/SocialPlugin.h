#pragma once
// The social-network plug-in of the middleware kit: which permissions the player granted, and
// the permission requests the game made. The player's answer to a request arrives later, when a
// test calls `grant`.

#include <string>
#include <vector>

namespace platform {

class SocialPlugin {
public:
    static SocialPlugin& shared();

    /// The kit's plug-in start, the SDK's launch hook, its URL hook and its activation event;
    /// each is recorded in `calls()` ("init", "launch", "url:<url>|<source>", "activate").
    void initialize() { m_calls.push_back("init"); }
    /// Answers the set launch result.
    bool applicationDidFinishLaunching()
    {
        m_calls.push_back("launch");
        return m_launchResult;
    }
    /// Answers whether the SDK took the URL: the set URL result.
    bool openUrl(const std::string& url, const std::string& sourceApplication)
    {
        m_calls.push_back("url:" + url + "|" + sourceApplication);
        return m_urlResult;
    }
    void activateApp() { m_calls.push_back("activate"); }
    const std::vector<std::string>& calls() const { return m_calls; }
    void setLaunchResult(bool result) { m_launchResult = result; }
    void setUrlResult(bool result) { m_urlResult = result; }

    /// The names of the permissions the player has granted, in the order granted.
    std::vector<std::string> grantedPermissions() const { return m_granted; }
    /// Asks the player for the permissions; only recorded here.
    void requestPermissions(const std::vector<std::string>& names);

    int requestCount() const { return static_cast<int>(m_requests.size()); }
    const std::vector<std::vector<std::string>>& requests() const { return m_requests; }

    /// Test controls: the player grants a permission; forget everything.
    void grant(const std::string& name) { m_granted.push_back(name); }
    /// The current access token and the network's user id it belongs to; empty when none.
    const std::string& accessToken() const { return m_accessToken; }
    const std::string& accessTokenUserId() const { return m_accessTokenUserId; }
    /// Test control: the player logged in to the network.
    void setAccessToken(const std::string& userId, const std::string& token)
    {
        m_accessTokenUserId = userId;
        m_accessToken = token;
    }
    void reset();

private:
    std::vector<std::string> m_granted;
    std::vector<std::string> m_calls;
    bool m_launchResult = true;
    bool m_urlResult = false;
    std::vector<std::vector<std::string>> m_requests;
    std::string m_accessToken;
    std::string m_accessTokenUserId;
};

}  // namespace platform
