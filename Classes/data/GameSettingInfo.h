#pragma once
// The client settings the server sends at start-up with the game-settings answer: the content
// and banner paths, the web base address of the pages, the languages on offer, the share links
// and the regions without the friend invitation. One shared record, created empty on first use
// and kept for the whole process; an answer replaces the settings it carries and leaves the
// others. The by-name access serves the answer part and the readers that name a setting by its
// answer key. Main thread only.

#include "engine/CCObject.h"

#include <string>

class GameSettingInfo : public engine::CCObject {
public:
    static GameSettingInfo* shared();
    ~GameSettingInfo() override = default;

    virtual std::string getCdnPath() const { return m_cdnPath; }
    virtual void setCdnPath(const std::string& value) { m_cdnPath = value; }
    virtual std::string getEventPath() const { return m_eventPath; }
    virtual void setEventPath(const std::string& value) { m_eventPath = value; }
    virtual std::string getFbInvite() const { return m_fbInvite; }
    virtual void setFbInvite(const std::string& value) { m_fbInvite = value; }
    virtual std::string getNoticeHostServer() const { return m_noticeHostServer; }
    virtual void setNoticeHostServer(const std::string& value) { m_noticeHostServer = value; }
    virtual std::string getActiveLanguages() const { return m_activeLanguages; }
    virtual void setActiveLanguages(const std::string& value) { m_activeLanguages = value; }
    virtual std::string getAppUrlFacebook() const { return m_appUrlFacebook; }
    virtual void setAppUrlFacebook(const std::string& value) { m_appUrlFacebook = value; }
    virtual std::string getAppUrlKakaoTalk() const { return m_appUrlKakaoTalk; }
    virtual void setAppUrlKakaoTalk(const std::string& value) { m_appUrlKakaoTalk = value; }
    virtual std::string getAppUrlLine() const { return m_appUrlLine; }
    virtual void setAppUrlLine(const std::string& value) { m_appUrlLine = value; }
    virtual std::string getAppUrlTwitter() const { return m_appUrlTwitter; }
    virtual void setAppUrlTwitter(const std::string& value) { m_appUrlTwitter = value; }
    virtual std::string getAppUrlWhatsApp() const { return m_appUrlWhatsApp; }
    virtual void setAppUrlWhatsApp(const std::string& value) { m_appUrlWhatsApp = value; }
    virtual std::string getAppUrlCommon() const { return m_appUrlCommon; }
    virtual void setAppUrlCommon(const std::string& value) { m_appUrlCommon = value; }
    virtual std::string getNoticeStatic() const { return m_noticeStatic; }
    virtual void setNoticeStatic(const std::string& value) { m_noticeStatic = value; }
    virtual std::string getBannerPath() const { return m_bannerPath; }
    virtual void setBannerPath(const std::string& value) { m_bannerPath = value; }
    virtual int getLoginBannerVersion() const { return m_loginBannerVersion; }
    virtual void setLoginBannerVersion(int value) { m_loginBannerVersion = value; }

    // By answer key ("P_GS_CDN_PATH", ...): "" for a key that is no setting (the banner
    // version as decimal text).
    static std::string get(const std::string& key);
    // Stores the value of a setting's key (the banner version read with atoi); false, nothing
    // stored, for a key that is no setting.
    static bool set(const std::string& key, const std::string& value);
    // Every setting back to empty (tests).
    static void clear();

private:
    GameSettingInfo() = default;
    // The text field of a key; null for the banner version and for any other key.
    std::string* textField(const std::string& key);

    // The text settings by their answer keys.
    struct TextField {
        const char* key;
        std::string GameSettingInfo::*field;
    };
    static const TextField kTextFields[13];

    std::string m_cdnPath;
    std::string m_eventPath;
    std::string m_fbInvite;
    std::string m_noticeHostServer;
    std::string m_activeLanguages;
    std::string m_appUrlFacebook;
    std::string m_appUrlKakaoTalk;
    std::string m_appUrlLine;
    std::string m_appUrlTwitter;
    std::string m_appUrlWhatsApp;
    std::string m_appUrlCommon;
    std::string m_noticeStatic;
    std::string m_bannerPath;
    int m_loginBannerVersion = 0;
};
