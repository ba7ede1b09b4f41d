#pragma once

// What the engine's transfers (the HTTP client and the asset updater) share about libcurl:
// its one-time global set-up and the certificates they trust. TLS peer and host verification
// always stay on. Transfers trust the system store; an optional CA file (empty by default)
// adds certificates of its own, for a private server or a test CA. Main thread only: transfers
// take the setting when they are set up on the main thread.

#include <curl/curl.h>

#include <string>

namespace engine::extension {

class CCNetworkSettings {
public:
    /// Runs libcurl's global set-up once per process, on the calling (main) thread.
    static void ensureCurlInitialised();

    /// An extra CA file in PEM form, trusted besides the system store; empty for none.
    static void setCAFile(const std::string& path);
    static const std::string& getCAFile();

    /// The set-up every transfer shares with the rest of the process: verified TLS 1.2 or
    /// later trusting `caFile` (taken from getCAFile() on the main thread; empty: the system
    /// store only), http and https only, redirects to https only, no signals. Answers
    /// libcurl's result.
    static CURLcode applyVerifiedTls(CURL* curl, const std::string& caFile);
};

}  // namespace engine::extension
