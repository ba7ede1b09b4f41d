#include "app/ClientSettings.h"

#include "Classes/net/UrlSettings.h"
#include "Classes/net/requests/BaseRequest.h"
#include "engine/platform/WritableDataRoot.h"
#include "extensions/network/CCNetworkSettings.h"
#include "platform/ResourceRoot.h"
#include "platform/download_task/TransferPump.h"
#include "platform/system_info/SystemInfo.h"

void applyClientSettings(const ClientSettings& settings)
{
    if (!settings.dataRoot.empty())
        engine::platform::setWritableDataRoot(settings.dataRoot);
    if (!settings.resourceRoot.empty())
        engine::platform::setResourceRoot(settings.resourceRoot);
    if (!settings.gameServer.empty())
        UrlSettings::setGameServerHost(settings.gameServer);
    if (!settings.contentScheme.empty())
        UrlSettings::setScheme(settings.contentScheme);
    if (!settings.caFile.empty()) {
        engine::extension::CCNetworkSettings::setCAFile(settings.caFile);
        ::platform::TransferPump::setCAFile(settings.caFile);
    }
}

void setClientBundleValues()
{
    ::platform::SystemInfo& info = ::platform::SystemInfo::shared();
    std::string unused;
    if (!info.infoValue("CFBundleVersion", unused))
        info.setInfoValue("CFBundleVersion", std::to_string(kRequestAppVersion));
    if (!info.infoValue("CFBundleShortVersionString", unused))
        info.setInfoValue("CFBundleShortVersionString", std::to_string(kRequestAppVersion / 1000) + "." +
                                                            std::to_string(kRequestAppVersion / 100 % 10) + "." +
                                                            std::to_string(kRequestAppVersion % 100));
}
