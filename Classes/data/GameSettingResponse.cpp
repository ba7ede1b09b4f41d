#include "Classes/data/GameSettingResponse.h"

#include "Classes/data/GameSettingInfo.h"
#include "Classes/net/VideoPlaceHolder.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <map>
#include <utility>

namespace {

std::map<std::string, std::function<void(bool)>>& gameSettingSwitchHandlers()
{
    static std::map<std::string, std::function<void(bool)>> handlers;
    return handlers;
}

}  // namespace

void GameSettingResponse::setFeatureSwitchHandler(const std::string& key, std::function<void(bool)> handler)
{
    if (handler)
        gameSettingSwitchHandlers()[key] = std::move(handler);
    else
        gameSettingSwitchHandlers().erase(key);
}

bool GameSettingResponse::readParam(int, int, const char* key, const char* value, bool)
{
    if (key == nullptr)
        return true;
    const std::string name = key;
    const char* text = value ? value : "";
    if (GameSettingInfo::set(name, text))
        return true;
    const bool enabled = StrToInt(text) != 0;
    if (name == kVideoSwitch) {
        VideoPlaceHolder::shared()->setVideoFeatureEnabled(enabled);
    } else if (name == kCommunitySwitch) {
        VideoPlaceHolder::shared()->setCommunityFeatureEnabled(enabled);
    } else {
        const auto handler = gameSettingSwitchHandlers().find(name);
        if (handler != gameSettingSwitchHandlers().end())
            handler->second(enabled);
    }
    return true;
}
