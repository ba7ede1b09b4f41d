#pragma once
// The game-settings answer part (tag "PJm9d197"): every setting key goes to GameSettingInfo,
// and the four feature switches ("P_GS_FEATURE_EXPEDITION", "P_GS_FEATURE_HOME_MARQUEE",
// "P_GS_FEATURE_FRESVII_VIDEO", "P_GS_FEATURE_FRESVII_COMMUNITY") to their managers, on when
// the value read as a leading decimal number is not 0 ("x" is off, "12" on). The video switches
// go to the video holder of the framework; the expedition and marquee managers belong to
// feature folders, which install their switch handlers here at start-up (until then the switch
// is read and dropped). Every key, known or not, is accepted.

#include "Classes/net/BaseResponse.h"

#include <functional>
#include <string>

class GameSettingResponse : public BaseResponse {
public:
    static constexpr const char* kExpeditionSwitch = "P_GS_FEATURE_EXPEDITION";
    static constexpr const char* kHomeMarqueeSwitch = "P_GS_FEATURE_HOME_MARQUEE";
    static constexpr const char* kVideoSwitch = "P_GS_FEATURE_FRESVII_VIDEO";
    static constexpr const char* kCommunitySwitch = "P_GS_FEATURE_FRESVII_COMMUNITY";

    GameSettingResponse() = default;
    explicit GameSettingResponse(int option) : BaseResponse(option) {}

    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    // Installs (or with an empty function removes) the handler of a feature switch key.
    static void setFeatureSwitchHandler(const std::string& key, std::function<void(bool enabled)> handler);
};
