#include "Classes/data/DataResponseParts.h"
#include "Classes/data/GameSettingInfo.h"
#include "Classes/data/GameSettingResponse.h"
#include "Classes/data/mst/FunctionMstList.h"
#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/VideoPlaceHolder.h"
#include "tests/Classes/data/MstFixture.h"

namespace {

class StartupSettingsTest : public MstFixture {
protected:
    void SetUp() override
    {
        MstFixture::SetUp();
        registerDataResponseParts();
        GameSettingInfo::clear();
    }
    void TearDown() override
    {
        GameSettingInfo::clear();
        GameSettingResponse::setFeatureSwitchHandler(GameSettingResponse::kHomeMarqueeSwitch, nullptr);
        GameSettingResponse::setFeatureSwitchHandler(GameSettingResponse::kExpeditionSwitch, nullptr);
        VideoPlaceHolder::shared()->setVideoFeatureEnabled(false);
        VideoPlaceHolder::shared()->setCommunityFeatureEnabled(false);
        FunctionMstList::shared()->removeAllObjects();
        SwitchMstList::shared()->clearData();
        UserSwitchInfo::shared()->clearAll();
        MstFixture::TearDown();
    }
    // One record of the settings part, made as the answer tag makes it.
    static void answer(const std::vector<std::pair<std::string, std::string>>& fields)
    {
        ResponseData* part = createResponseForTag("PJm9d197", false);
        ASSERT_NE(part, nullptr);
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_TRUE(part->readParam(0, static_cast<int>(i), fields[i].first.c_str(), fields[i].second.c_str(),
                                        i + 1 == fields.size()));
        part->release();
    }
};

TEST_F(StartupSettingsTest, SettingsAreKeptAndAbsentKeysKeepTheirValue)
{
    answer({{"P_GS_ACTIVE_LANGUAGES", "en:fr"}, {"P_GS_CDN_PATH", "cdn.example/c"},
            {"P_GS_LOGIN_BANNER_VERSION", "7x"}, {"P_GS_UNKNOWN", "z"}});
    GameSettingInfo* info = GameSettingInfo::shared();
    EXPECT_EQ(info->getActiveLanguages(), "en:fr");
    EXPECT_EQ(info->getCdnPath(), "cdn.example/c");
    EXPECT_EQ(GameSettingInfo::get("P_GS_CDN_PATH"), "cdn.example/c");
    EXPECT_EQ(info->getLoginBannerVersion(), 7);
    EXPECT_EQ(GameSettingInfo::get("P_GS_UNKNOWN"), "");

    answer({{"P_GS_BANNER_PATH", "banners"}});
    EXPECT_EQ(info->getActiveLanguages(), "en:fr");
    EXPECT_EQ(info->getBannerPath(), "banners");
}

TEST_F(StartupSettingsTest, FeatureSwitchesReadALeadingNumber)
{
    bool marquee = false;
    int calls = 0;
    GameSettingResponse::setFeatureSwitchHandler(GameSettingResponse::kHomeMarqueeSwitch, [&](bool on) {
        marquee = on;
        ++calls;
    });
    const std::pair<const char*, bool> cases[] = {{"0", false}, {"1", true}, {"12", true}, {"x", false}};
    for (const auto& c : cases) {
        marquee = !c.second;
        answer({{"P_GS_FEATURE_HOME_MARQUEE", c.first}});
        EXPECT_EQ(marquee, c.second) << c.first;
    }
    EXPECT_EQ(calls, 4);

    // Without an installed handler the switch is read and dropped.
    answer({{"P_GS_FEATURE_EXPEDITION", "1"}});
    answer({{"P_GS_FEATURE_FRESVII_VIDEO", "3"}, {"P_GS_FEATURE_FRESVII_COMMUNITY", "1"}});
    EXPECT_TRUE(VideoPlaceHolder::shared()->isVideoFeatureEnabled());
    EXPECT_TRUE(VideoPlaceHolder::shared()->isCommunityFeatureEnabled());
    EXPECT_FALSE(VideoPlaceHolder::shared()->isCaptureAvailable());
}

TEST_F(StartupSettingsTest, AFunctionIsEnabledWhenEverySwitchOfItsListIsOn)
{
    SwitchMstList::shared()->setSwitch(501, 3, 1);
    SwitchMstList::shared()->setSwitch(502, 3, 2);
    const struct {
        const char* name;
        const char* list;
    } functions[] = {{"FUNCTION_ONE", "501"}, {"FUNCTION_BOTH", "501,502"}, {"FUNCTION_FREE", ""}};
    for (const auto& f : functions) {
        auto* record = new FunctionMst();
        record->setName(f.name);
        record->setSwitchList(f.list);
        FunctionMstList::shared()->setObject(record, f.name);
        record->release();
    }
    FunctionMstList* table = FunctionMstList::shared();
    EXPECT_TRUE(table->isEnabled("FUNCTION_FREE"));
    EXPECT_FALSE(table->isEnabled("FUNCTION_ONE"));
    EXPECT_FALSE(table->isEnabled("FUNCTION_ABSENT"));
    UserSwitchInfo::shared()->turnOnSwitch(501);
    EXPECT_TRUE(table->isEnabled("FUNCTION_ONE"));
    EXPECT_FALSE(table->isEnabled("FUNCTION_BOTH"));
    UserSwitchInfo::shared()->turnOnSwitch(502);
    EXPECT_TRUE(table->isEnabled("FUNCTION_BOTH"));
}

}  // namespace
