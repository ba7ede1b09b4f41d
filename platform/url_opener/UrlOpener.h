#pragma once
// Opening URLs in other applications (the system browser, the store, other apps by scheme).
// Which URLs can be opened is set by tests; every opened URL is recorded.

#include <set>
#include <string>
#include <vector>

namespace platform {

class UrlOpener {
public:
    static UrlOpener& shared();

    /// Whether some application takes the URL: http and https always, other schemes when a
    /// test registered them.
    bool canOpen(const std::string& url) const;
    /// Opens the URL when it can be opened; answers whether it was.
    bool open(const std::string& url);

    const std::vector<std::string>& opened() const { return m_opened; }

    void registerScheme(const std::string& scheme) { m_schemes.insert(scheme); }
    void setFailOpen(bool fail) { m_failOpen = fail; }
    void reset();

private:
    std::set<std::string> m_schemes;
    std::vector<std::string> m_opened;
    bool m_failOpen = false;
};

}  // namespace platform
