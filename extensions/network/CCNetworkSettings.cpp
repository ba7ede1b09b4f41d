#include "extensions/network/CCNetworkSettings.h"

namespace engine::extension {

namespace {

std::string& networkSettingsCAFile()
{
    static std::string s_caFile;
    return s_caFile;
}

}  // namespace

void CCNetworkSettings::ensureCurlInitialised()
{
    static const CURLcode s_initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)s_initialised;
}

void CCNetworkSettings::setCAFile(const std::string& path)
{
    networkSettingsCAFile() = path;
}

const std::string& CCNetworkSettings::getCAFile()
{
    return networkSettingsCAFile();
}

CURLcode CCNetworkSettings::applyTrust(CURL* curl, const std::string& caFile)
{
    if (caFile.empty()) {
        return CURLE_OK;
    }
    // The CA file replaces libcurl's default bundle file; the system's certificate folder
    // (libcurl's default CA path) stays in force, so the system store is still trusted.
    return curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
}

}  // namespace engine::extension
