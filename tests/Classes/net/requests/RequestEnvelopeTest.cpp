#include "tests/Classes/net/requests/RequestFixture.h"

#include "Classes/gacha/GachaDetailMstList.h"
#include "Classes/gacha/GachaExeRequest.h"
#include "Classes/home/CreateUserRequest.h"
#include "Classes/home/RoutineHomeUpdateRequest.h"
#include "Classes/home/zvHomeMarqueeInfoRequest.h"
#include "Classes/map/TownUpdateRequest.h"
#include "Classes/mission/GetReinforcementInfoRequest.h"
#include "Classes/mission/MissionRetireRequest.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/net/requests/CampaignTieupRequest.h"
#include "Classes/net/requests/GetBackgroundDownloadInfoRequest.h"
#include "Classes/net/requests/GetUserInfoRequest.h"
#include "Classes/net/requests/InitializeRequest.h"
#include "Classes/net/requests/IsNeedValidateRequest.h"
#include "Classes/net/requests/OptionUpdateRequest.h"
#include "Classes/net/requests/RateAppRewardRequest.h"
#include "Classes/net/requests/RoutineWorldUpdateRequest.h"
#include "Classes/net/requests/UpdateSwitchInfoRequest.h"
#include "Classes/net/requests/UpdateUserInfoRequest.h"
#include "Classes/util/LogSink.h"

#include <functional>
#include <memory>

namespace {

// A request that sends no group at all.
class NoGroupRequest : public BaseRequest {
public:
    const char* getRequestId() override { return "tstNoGrp"; }
    const char* getUrlPath() override { return "/actionSymbol/tstNoGrp.php"; }
    void buildParams() override {}
};

// The notice variant of the user group, then the signal-key and version groups.
class NoticeLikeRequest : public BaseRequest {
public:
    const char* getRequestId() override { return "tstNotic"; }
    const char* getUrlPath() override { return "/actionSymbol/tstNotic.php"; }
    void buildParams() override
    {
        addNoticeUserInfo();
        addSignalKey();
        addVersionInfo();
    }
};

struct RequestReleaser {
    void operator()(BaseRequest* request) const { request->release(); }
};
using RequestPtr = std::unique_ptr<BaseRequest, RequestReleaser>;

}  // namespace

using RequestEnvelopeTest = RequestFixture;

TEST_F(RequestEnvelopeTest, EnvelopeIsCompactWithHeaderFirstAndLaterSerialsLarger)
{
    RequestPtr first(new GetUserInfoRequest());
    RequestPtr second(new GetUserInfoRequest());
    first->prepareParams();
    second->prepareParams();
    const std::string body = first->buildBody();
    const std::string prefix = "{\"TEAYk6R1\":{\"ytHoz4E2\":\"" + std::to_string(first->m_uID) +
                               "\",\"z5hB3P01\":\"O38nCyd4\"},\"t7n6cVWf\":{\"qrVcDe48\":\"";
    ASSERT_EQ(body.compare(0, prefix.size(), prefix), 0) << body;
    EXPECT_EQ(body.substr(body.size() - 3), "\"}}");
    EXPECT_EQ(body.find_first_of(" \n\r\t"), std::string::npos);

    const DecodedRequest a = decode(body);
    const DecodedRequest b = decode(second->buildBody());
    EXPECT_EQ(a.request.requestId, "O38nCyd4");
    EXPECT_GT(std::stoul(b.request.serial), std::stoul(a.request.serial));
    // Each attempt writes the same body again.
    EXPECT_EQ(first->buildBody(), body);
}

TEST_F(RequestEnvelopeTest, RequestWithoutGroupsSendsAnEmptyObject)
{
    RequestPtr request(new NoGroupRequest());
    const DecodedRequest decoded = send(request.get());
    EXPECT_EQ(decoded.plain, "{}");
}

TEST_F(RequestEnvelopeTest, WithoutKeyRowThePayloadIsEmptyButTheEnvelopeIsWritten)
{
    KeyTable::clear();
    RequestPtr request(new GetUserInfoRequest());
    request->prepareParams();
    const std::string body = request->buildBody();
    EXPECT_NE(body.find("\"qrVcDe48\":\"\"}}"), std::string::npos) << body;
}

TEST_F(RequestEnvelopeTest, EachRequestWritesItsGroupsInItsOwnOrder)
{
    addReportedSwitch(31, 0);
    const std::vector<std::string> common = {"FcSk8kL4", "IVpWL6x5", "v9eXq07H"};
    auto with = [&](std::vector<std::string> before, std::vector<std::string> after) {
        before.insert(before.end(), common.begin(), common.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    struct Case {
        std::function<BaseRequest*()> make;
        std::string id;
        std::string path;
        std::vector<std::string> groups;
    };
    const std::vector<Case> cases = {
        {[] { return new GetUserInfoRequest(); }, "O38nCyd4", "/actionSymbol/u7sHDCg4.php", common},
        {[] { return new IsNeedValidateRequest(); }, "er5xMIj6", "/actionSymbol/gk3Wtr8A.php", common},
        {[] { return new RoutineWorldUpdateRequest(); }, "6H1R9WID", "/actionSymbol/oR1psQ5B.php", common},
        {[] { return new GetBackgroundDownloadInfoRequest(); }, "lEHBdOEf", "/actionSymbol/action.php", common},
        {[] { return new UpdateUserInfoRequest(); }, "ey8mupb4", "/actionSymbol/v3RD1CUB.php", with({"MZzST52W"}, {})},
        {[] { return new UpdateSwitchInfoRequest(); }, "mRPo5n2j", "/actionSymbol/SqoB3a1T.php", with({"0jqUZuT1"}, {})},
        {[] { return new OptionUpdateRequest(); }, "otgXV79T", "/actionSymbol/0Xh2ri5E.php", with({}, {"Dqx0MA42"})},
        {[] { return new RateAppRewardRequest(); }, "D8WmcYfM", "/actionSymbol/D8WmcYfM.php", with({}, {"VaAm7WzL"})},
        {[] { return new CampaignTieupRequest(); }, "mI0Q2YhW", "/actionSymbol/2u30vqfY.php", with({"1d2sPnX5"}, {})},
        {[] { return new InitializeRequest(); }, "04qVvMvu", "/actionSymbol/fSG1eXI9.php", {"FcSk8kL4", "v9eXq07H"}},
        {[] { return new CreateUserRequest(); }, "X3sMg0HR", "/actionSymbol/0FK8NJRX.php", {"FcSk8kL4", "v9eXq07H"}},
        {[] { return new zvHomeMarqueeInfoRequest(); }, "BQYO8yh7", "/actionSymbol/BQYO8yh7.php",
         with({"yJjS7dKX", "H6o3079i"}, {})},
        {[] { return new RoutineHomeUpdateRequest(0); }, "Daud71Hn", "/actionSymbol/1YWTzU9h.php", common},
        {[] { return new GetReinforcementInfoRequest(); }, "AJhnI37s", "/actionSymbol/hXMoLwgE.php", with({"I53AVzSo"}, {})},
        {[] { return new MissionRetireRequest(); }, "v51PM7wj", "/actionSymbol/gbZ64SQ2.php", with({"jQsE54Iz"}, {})},
        {[] { return new GachaExeRequest(); }, "9fVIioy1", "/actionSymbol/oC30VTFp.php", common},
        {[] { return new TownUpdateRequest(); }, "G1hQM8Dr", "/actionSymbol/0ZJzH2qY.php", common},
    };
    for (const Case& c : cases) {
        RequestPtr request(c.make());
        EXPECT_EQ(request->getRequestId(), c.id);
        EXPECT_EQ(request->getUrlPath(), c.path);
        EXPECT_EQ(request->getVersionInfoFlag(), c.id == "lEHBdOEf") << c.id;
        EXPECT_FALSE(request->isBackground());
        const DecodedRequest decoded = send(request.get());
        EXPECT_EQ(decoded.request.requestId, c.id);
        EXPECT_EQ(decoded.groupKeys, c.groups) << c.id << ": " << decoded.plain;
    }
}

TEST_F(RequestEnvelopeTest, UserGroupCarriesIdentityAndDevice)
{
    UserInfo* user = UserInfo::shared();
    user->setUserId("u100");
    user->setUserName("Pelmo");
    user->setModelChangeCount(2);
    user->setLastLoginDate(1699990000);
    user->setLinkId2("link-two");
    user->setFriendId("f55");
    UserState::shared()->setPushToken("push-x");
    platform::DeviceIdentity& device = platform::DeviceIdentity::shared();
    device.setLocaleCountry("fr");
    device.setSwitchControlRunning(true);
    // Set versions are unsigned: the top of the range travels as it is.
    DataMstManager::shared()->setResourceVersion(3000000041u);
    DataMstManager::shared()->setMstVersion(4294967295u);

    RequestPtr request(new GetUserInfoRequest());
    const DecodedRequest d = send(request.get());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"9Tbns0eI", "u100"},
        {"9qh17ZUf", "Pelmo"},
        {"JC61TPqS", "<absent>"},  // empty texts are left out
        {"6Nf5risL", "2"},
        {"io30YcLA", "Device1,1_ios9.3"},
        {"K1G4fBjF", "1"},
        {"U7CPaH9B", "push-x"},
        {"1WKh6Xqe", "ver.7.2.1"},
        {"64anJRhx", "2023-11-14 22:13:20"},
        {"m3Wghr1j", "f55"},
        {"ma6Ac53v", "1"},
        {"D2I1Vtog", "1699990000"},
        {"9K0Pzcpd", "1043"},
        {"mESKDlqL", "<absent>"},
        {"iVN1HD3p", "link-two"},
        {"Y76dKryw", "FR"},
        {"6e4ik6kA", device.vendorId()},
        {"NggnPgQC", device.advertisingId()},
        {"X6jT6zrQ", "<absent>"},
        {"DOFV3qRF", "<absent>"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(d.text("FcSk8kL4", key), value) << key;
    // The device identifier travels encrypted under the URL-query key.
    std::string deviceId;
    ASSERT_TRUE(KeyTable::decryptText(KeyRole::UrlQuery, "query", d.text("FcSk8kL4", "r7Jk2YYy").c_str(), deviceId));
    EXPECT_EQ(deviceId, device.vendorId());
    EXPECT_FALSE(d.has("Euv8cncS"));

    EXPECT_EQ(d.text("v9eXq07H", "a4hXTIm0", 0), "F_APP_VERSION_IOS");
    EXPECT_EQ(d.text("v9eXq07H", "wM9AfX6I", 0), "1043");
    EXPECT_EQ(d.text("v9eXq07H", "a4hXTIm0", 1), "F_RSC_VERSION");
    EXPECT_EQ(d.text("v9eXq07H", "wM9AfX6I", 1), "3000000041");
    EXPECT_EQ(d.text("v9eXq07H", "a4hXTIm0", 2), "F_MST_VERSION");
    EXPECT_EQ(d.text("v9eXq07H", "wM9AfX6I", 2), "4294967295");
    DataMstManager::shared()->setResourceVersion(0);
    DataMstManager::shared()->setMstVersion(0);
}

TEST_F(RequestEnvelopeTest, DeviceIdentifierFallsBackAndIsComputedOncePerProcess)
{
    platform::DeviceIdentity& device = platform::DeviceIdentity::shared();
    device.setSystemVersion("6.0");
    RequestPtr first(new GetUserInfoRequest());
    const DecodedRequest d = send(first.get());
    std::string deviceId;
    ASSERT_TRUE(KeyTable::decryptText(KeyRole::UrlQuery, "query", d.text("FcSk8kL4", "r7Jk2YYy").c_str(), deviceId));
    EXPECT_EQ(deviceId, device.extensionDeviceId());

    device.setSystemVersion("9.3");
    RequestPtr second(new GetUserInfoRequest());
    EXPECT_EQ(send(second.get()).text("FcSk8kL4", "r7Jk2YYy"), d.text("FcSk8kL4", "r7Jk2YYy"));
}

TEST_F(RequestEnvelopeTest, SignalKeyIsSentEmptyBeforeLoginAndSocialKeysOnlyWhenLinked)
{
    platform::SocialPlugin::shared().setAccessToken("sn-77", "tok-secret");
    UserInfo::shared()->setSocialLinked(2);
    RequestPtr before(new GetUserInfoRequest());
    const DecodedRequest d = send(before.get());
    EXPECT_EQ(d.text("IVpWL6x5", "qrVcDe48"), "");
    EXPECT_EQ(d.text("FcSk8kL4", "X6jT6zrQ"), "<absent>");
    EXPECT_FALSE(d.has("Euv8cncS"));

    UserInfo::shared()->setSignalKey("login-key");
    UserInfo::shared()->setSocialLinked(1);
    RequestPtr linked(new GetUserInfoRequest());
    const DecodedRequest l = send(linked.get());
    EXPECT_EQ(l.text("IVpWL6x5", "qrVcDe48"), "login-key");
    EXPECT_EQ(l.text("FcSk8kL4", "X6jT6zrQ"), "sn-77");
    EXPECT_EQ(l.text("FcSk8kL4", "DOFV3qRF"), "tok-secret");
    EXPECT_EQ(l.text("Euv8cncS", "K2jzG6bp"), "1");
    EXPECT_EQ(l.groupKeys, (std::vector<std::string>{"FcSk8kL4", "Euv8cncS", "IVpWL6x5", "v9eXq07H"}));
}

TEST_F(RequestEnvelopeTest, NoticeUserGroupFallsBackToSavedIdentityAndElseSendsDeviceKeysOnly)
{
    RequestPtr anonymous(new NoticeLikeRequest());
    const DecodedRequest a = send(anonymous.get());
    const picojson::object& node = a.node("FcSk8kL4").get<picojson::object>();
    std::vector<std::string> keys;
    for (const auto& [key, value] : node) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"1WKh6Xqe", "64anJRhx", "D2I1Vtog", "K1G4fBjF", "io30YcLA",
                                              "r7Jk2YYy"}));
    EXPECT_EQ(a.groupKeys, (std::vector<std::string>{"FcSk8kL4", "IVpWL6x5", "v9eXq07H"}));

    saveUserDefault("user_id", "saved-9");
    saveUserDefault("contact_id", "c-3");
    ASSERT_TRUE(SaveData::shared()->loadIdentityFromDefaults());
    RequestPtr saved(new NoticeLikeRequest());
    const DecodedRequest s = send(saved.get());
    EXPECT_EQ(s.text("FcSk8kL4", "9Tbns0eI"), "saved-9");
    EXPECT_EQ(s.text("FcSk8kL4", "JC61TPqS"), "c-3");
    EXPECT_EQ(s.text("FcSk8kL4", "6Nf5risL"), std::to_string(SaveData::shared()->getModelChangeCount()));

    UserInfo::shared()->setUserId("live-1");
    RequestPtr live(new NoticeLikeRequest());
    EXPECT_EQ(send(live.get()).text("FcSk8kL4", "9Tbns0eI"), "live-1");
}

TEST_F(RequestEnvelopeTest, OwnGroupsCarryTheirValues)
{
    UserInfo::shared()->setUserName("Old");
    UserInfo::shared()->setUserId("u7");
    UserTeamInfo::shared()->setTeamValue7(12);
    UserTeamInfo::shared()->setTeamMessage("hallo");
    UserConfigInfo::shared()->setUnitLockRank("5");

    RequestPtr update(new UpdateUserInfoRequest());
    static_cast<UpdateUserInfoRequest*>(update.get())->setUserName("Newer");
    const DecodedRequest u = send(update.get());
    EXPECT_EQ(u.text("MZzST52W", "9qh17ZUf"), "Newer");
    EXPECT_EQ(u.text("MZzST52W", "Utx8P1Qo"), "12");
    EXPECT_EQ(u.text("MZzST52W", "Wk1v6upb"), "hallo");

    RequestPtr option(new OptionUpdateRequest());
    const DecodedRequest o = send(option.get());
    EXPECT_EQ(o.text("Dqx0MA42", "9Tbns0eI"), "u7");
    EXPECT_EQ(o.text("Dqx0MA42", "27RyqAGe"), "UNIT_LOCK_RANK");
    EXPECT_EQ(o.text("Dqx0MA42", "ayUH8g4q"), "5");

    RequestPtr rate(new RateAppRewardRequest());
    static_cast<RateAppRewardRequest*>(rate.get())->setIntValue(0);
    EXPECT_EQ(send(rate.get()).text("VaAm7WzL", "DCXPudyl"), "1");

    RequestPtr campaign(new CampaignTieupRequest());
    static_cast<CampaignTieupRequest*>(campaign.get())->setCampaignCode("CODE-1");
    EXPECT_EQ(send(campaign.get()).text("1d2sPnX5", "Q9RTcHu1"), "CODE-1");
}

TEST_F(RequestEnvelopeTest, SwitchUpdateSendsReportedPendingSwitchesAndSettlesOnlyThoseOnSuccess)
{
    RequestPtr none(new UpdateSwitchInfoRequest());
    EXPECT_EQ(send(none.get()).text("0jqUZuT1", "dIPkNn61"), "");

    addReportedSwitch(31, 0);
    addReportedSwitch(12, 1);
    SwitchMstList::shared()->setSwitch(40, 8, 0);  // a group that is not reported
    UserSwitchInfo::shared()->turnOnSwitch(31);
    UserSwitchInfo::shared()->turnOnSwitch(40);
    UserSwitchInfo::shared()->turnOnSwitch(12);
    RequestPtr some(new UpdateSwitchInfoRequest());
    EXPECT_EQ(send(some.get()).text("0jqUZuT1", "dIPkNn61"), "12,31");
    EXPECT_EQ(UserSwitchInfo::getPendingSwitches()->count(), 3);
    // Turned on while the report is in flight: not in its body, so still pending after it.
    addReportedSwitch(5, 2);
    UserSwitchInfo::shared()->turnOnSwitch(5);
    some->onSucceeded();
    SortedIntArray* pending = UserSwitchInfo::getPendingSwitches();
    ASSERT_EQ(pending->count(), 2);
    EXPECT_EQ(pending->valueAt(0), 5);
    EXPECT_EQ(pending->valueAt(1), 40);  // its group is never reported
    RequestPtr next(new UpdateSwitchInfoRequest());
    EXPECT_EQ(send(next.get()).text("0jqUZuT1", "dIPkNn61"), "5");
}

TEST_F(RequestEnvelopeTest, GachaSendsPurchaseDataOnlyForStoreCost)
{
    UserState::shared()->setGachaId(501);
    UserInfo* user = UserInfo::shared();
    user->setPurchaseProductId("pack.small");
    user->setPurchaseTransactionId("tx-1");
    user->setPurchaseStep(3);
    user->setPurchaseReceipt("cmVjZWlwdA==");
    GachaDetailMst coins;
    coins.costs = {{2, 300}, {kGachaStoreCostKind, 120}};
    GachaDetailMstList::shared()->setRecord(501, coins);
    RequestPtr plain(new GachaExeRequest());
    EXPECT_FALSE(send(plain.get()).has("iq8w45vP"));

    GachaDetailMst store;
    store.costs = {{kGachaStoreCostKind, 120}};
    GachaDetailMstList::shared()->setRecord(501, store);
    RequestPtr bought(new GachaExeRequest());
    const DecodedRequest d = send(bought.get());
    EXPECT_EQ(d.groupKeys.back(), "iq8w45vP");
    EXPECT_EQ(d.text("iq8w45vP", "D7FX3MYh"), "120");
    EXPECT_EQ(d.text("iq8w45vP", "TzvJwA60"), "pack.small");
    EXPECT_EQ(d.text("iq8w45vP", "V6wP5opU"), "tx-1");
    EXPECT_EQ(d.text("iq8w45vP", "Gy9iws0u"), "3");
    EXPECT_EQ(d.text("iq8w45vP", "X9Y2fHVk"), "cmVjZWlwdA==");
    EXPECT_EQ(d.text("iq8w45vP", "y2Xrq6jM"), "<absent>");
    GachaDetailMstList::shared()->clear();
    UserState::shared()->setGachaId(0);
    user->setPurchaseReceipt("");
    user->setPurchaseTransactionId("");
}

#ifndef NDEBUG
TEST_F(RequestEnvelopeTest, DebugHtmlShowsThePayloadWithEverySecretBlank)
{
    UserInfo::shared()->setSignalKey("login-key");
    UserInfo::shared()->setSocialLinked(1);
    UserInfo::shared()->setPurchaseReceipt("receipt-body");
    UserInfo::shared()->setPurchaseTransactionId("tx-secret");
    platform::SocialPlugin::shared().setAccessToken("sn-1", "tok-secret");
    UserState::shared()->setGachaId(9);
    GachaDetailMst store;
    store.costs = {{kGachaStoreCostKind, 1}};
    GachaDetailMstList::shared()->setRecord(9, store);

    RequestPtr request(new GachaExeRequest());
    request->prepareParams();
    const std::string html = request->dumpDebugHtml();
    const std::string start =
        "url: /actionSymbol/oC30VTFp.php<br>request id: 9fVIioy1<br><br>-- request start --<br><script "
        "type=\"text/javascript\">document.write(JSON.stringify({\"FcSk8kL4\":";
    EXPECT_EQ(html.compare(0, start.size(), start), 0) << html;
    EXPECT_EQ(html.substr(html.size() - 46), ",null,' '));</script><br>-- request end --<br>");
    for (const char* secret : {"login-key", "tok-secret", "receipt-body", "tx-secret", "TstKey"})
        EXPECT_EQ(html.find(secret), std::string::npos) << secret;
    for (const char* blank : {"\"qrVcDe48\":\"\"", "\"DOFV3qRF\":\"\"", "\"X9Y2fHVk\":\"\"", "\"V6wP5opU\":\"\""})
        EXPECT_NE(html.find(blank), std::string::npos) << blank;
    EXPECT_NE(html.find("\"X6jT6zrQ\":\"sn-1\""), std::string::npos);
    GachaDetailMstList::shared()->clear();
    UserState::shared()->setGachaId(0);
    UserInfo::shared()->setPurchaseReceipt("");
    UserInfo::shared()->setPurchaseTransactionId("");
}
#endif

TEST_F(RequestEnvelopeTest, InitializeNamesTheSavedAccountOnlyAndTheSocialIdentityWhileLinkedOrPending)
{
    UserInfo* user = UserInfo::shared();
    // Live values of UserInfo are not what the first request reports.
    user->setUserId("live-3");
    user->setUserName("Livename");
    user->setFriendId("f12");
    platform::DeviceIdentity::shared().setVendorId("VENDOR-0001-AAAA");
    platform::DeviceIdentity::shared().setAdvertisingId("ADVERT-0002-BBBB");
    platform::SocialPlugin::shared().setAccessToken("social-77", "tok-9");

    // A first install: no account in the save data, no push token yet, not linked.
    SaveData::shared()->resetForTesting();
    RequestPtr first(new InitializeRequest());
    const DecodedRequest f = send(first.get());
    EXPECT_EQ(f.groupKeys, (std::vector<std::string>{"FcSk8kL4", "v9eXq07H"}));
    for (const char* absent : {"9Tbns0eI", "9qh17ZUf", "U7CPaH9B", "JC61TPqS", "m3Wghr1j", "ma6Ac53v", "D2I1Vtog",
                               "9K0Pzcpd", "X6jT6zrQ", "DOFV3qRF", "mESKDlqL"})
        EXPECT_EQ(f.text("FcSk8kL4", absent), "<absent>") << absent;
    EXPECT_EQ(f.text("FcSk8kL4", "6Nf5risL"), "0");
    EXPECT_EQ(f.text("FcSk8kL4", "K1G4fBjF"), "1");
    EXPECT_EQ(f.text("FcSk8kL4", "1WKh6Xqe"), "ver.7.2.1");
    EXPECT_EQ(f.text("FcSk8kL4", "6e4ik6kA"), "VENDOR-0001-AAAA");
    EXPECT_EQ(f.text("FcSk8kL4", "NggnPgQC"), "ADVERT-0002-BBBB");

    // A returning device: the saved account, the delivered push token and an account text; a
    // social login waiting to be carried adds the social identity.
    saveUserDefault("user_id", "saved-4");
    ASSERT_TRUE(SaveData::shared()->loadIdentityFromDefaults());
    SaveData::shared()->restoreAccountRecord("Keptname,3");
    UserState::shared()->setPushToken("a1b2c3d4e5");
    user->setLinkId1("acct-text-1");
    const struct {
        int linked;
        int pending;
        bool social;
    } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linked * 10 + c.pending);
        user->setSocialLinked(c.linked);
        user->setSocialLoggedIn(c.pending);
        RequestPtr again(new InitializeRequest());
        const DecodedRequest d = send(again.get());
        EXPECT_EQ(d.text("FcSk8kL4", "9Tbns0eI"), "saved-4");
        EXPECT_EQ(d.text("FcSk8kL4", "9qh17ZUf"), "Keptname");
        EXPECT_EQ(d.text("FcSk8kL4", "6Nf5risL"), "3");
        EXPECT_EQ(d.text("FcSk8kL4", "U7CPaH9B"), "a1b2c3d4e5");
        EXPECT_EQ(d.text("FcSk8kL4", "mESKDlqL"), "acct-text-1");
        EXPECT_EQ(d.has("Euv8cncS"), c.social);
        EXPECT_EQ(d.text("FcSk8kL4", "DOFV3qRF"), c.social ? "tok-9" : "<absent>");
        if (c.social) {
            EXPECT_EQ(d.text("Euv8cncS", "K2jzG6bp"), std::to_string(c.linked));
        }
        EXPECT_FALSE(d.has("IVpWL6x5"));
    }
    // None of the device ids, the account text or the token reaches a log line.
    const std::string line = LogSink::redact("VENDOR-0001-AAAA ADVERT-0002-BBBB acct-text-1 a1b2c3d4e5 tok-9");
    for (const char* secret : {"VENDOR", "ADVERT", "acct-text", "a1b2c3", "tok-9"})
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    user->setSocialLinked(0);
    user->setSocialLoggedIn(0);
    SaveData::shared()->resetForTesting();
}
