#include "extensions/network/CCNetworkSettings.h"

#include "platform/download_task/TransferPump.h"

namespace engine::extension {

// Every transfer of the process shares one set-up and one trust setting, held by the pump.

void CCNetworkSettings::ensureCurlInitialised()
{
    platform::TransferPump::ensureCurlInitialised();
}

void CCNetworkSettings::setCAFile(const std::string& path)
{
    platform::TransferPump::setCAFile(path);
}

const std::string& CCNetworkSettings::getCAFile()
{
    return platform::TransferPump::getCAFile();
}

CURLcode CCNetworkSettings::applyVerifiedTls(CURL* curl, const std::string& caFile)
{
    return platform::TransferPump::applyVerifiedTls(curl, caFile);
}

}  // namespace engine::extension
