#include "Classes/data/GameSettingInfo.h"

#include "Classes/util/text/ConvertHelpers.h"

#include <cstdlib>

namespace {
constexpr const char* kGameSettingBannerVersionKey = "P_GS_LOGIN_BANNER_VERSION";
}  // namespace

GameSettingInfo* GameSettingInfo::shared()
{
    static GameSettingInfo* info = new GameSettingInfo();
    return info;
}

const GameSettingInfo::TextField GameSettingInfo::kTextFields[13] = {
    {"P_GS_CDN_PATH", &GameSettingInfo::m_cdnPath},
    {"P_GS_EVENT_PATH", &GameSettingInfo::m_eventPath},
    {"P_GS_FB_INVITE", &GameSettingInfo::m_fbInvite},
    {"P_GS_NOTICE_HOST_SERVER", &GameSettingInfo::m_noticeHostServer},
    {"P_GS_ACTIVE_LANGUAGES", &GameSettingInfo::m_activeLanguages},
    {"P_GS_APPURL_FB", &GameSettingInfo::m_appUrlFacebook},
    {"P_GS_APPURL_KKT", &GameSettingInfo::m_appUrlKakaoTalk},
    {"P_GS_APPURL_LINE", &GameSettingInfo::m_appUrlLine},
    {"P_GS_APPURL_TWITTER", &GameSettingInfo::m_appUrlTwitter},
    {"P_GS_APPURL_WA", &GameSettingInfo::m_appUrlWhatsApp},
    {"P_GS_APPURL_CMN", &GameSettingInfo::m_appUrlCommon},
    {"P_GS_NOTICE_STATIC", &GameSettingInfo::m_noticeStatic},
    {"P_GS_BANNER_PATH", &GameSettingInfo::m_bannerPath},
};

std::string* GameSettingInfo::textField(const std::string& key)
{
    for (const TextField& entry : kTextFields)
        if (key == entry.key) return &(this->*entry.field);
    return nullptr;
}

std::string GameSettingInfo::get(const std::string& key)
{
    GameSettingInfo* info = shared();
    if (key == kGameSettingBannerVersionKey) return std::to_string(info->getLoginBannerVersion());
    const std::string* field = info->textField(key);
    return field ? *field : std::string();
}

bool GameSettingInfo::set(const std::string& key, const std::string& value)
{
    GameSettingInfo* info = shared();
    if (key == kGameSettingBannerVersionKey) {
        info->setLoginBannerVersion(StrToInt(value));
        return true;
    }
    std::string* field = info->textField(key);
    if (field == nullptr) return false;
    *field = value;
    return true;
}

void GameSettingInfo::clear()
{
    GameSettingInfo* info = shared();
    for (const TextField& entry : kTextFields)
        (info->*entry.field).clear();
    info->setLoginBannerVersion(0);
}
