#pragma once
// A player state for request tests: generated test keys loaded into both the client's key
// table and the loopback server's key store, a fixed device and clock (UTC), empty switch
// tables, and helpers that decode a body the way the game server does.

#include "Classes/data/DataMstManager.h"
#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/data/mst/SwitchTypeMstList.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserState.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/requests/BaseRequest.h"
#include "Classes/net/requests/ConnectRequestList.h"
#include "platform/clock/DeviceClock.h"
#include "platform/device_identity/DeviceIdentity.h"
#include "platform/social/SocialPlugin.h"
#include "platform/system_info/SystemInfo.h"
#include "server/GameServer.h"
#include "server/ServerCipher.h"
#include "server/ServerKeys.h"
#include "tests/Classes/net/PlayerStateFixture.h"

#include "engine/CCInteger.h"

#include <picojson.h>

#include <string>
#include <vector>

// The request ids the tests send; each gets a generated key.
inline const std::vector<std::string>& requestTestIds()
{
    static const std::vector<std::string> ids = {"er5xMIj6", "O38nCyd4", "lEHBdOEf", "6H1R9WID", "ey8mupb4",
                                                 "mRPo5n2j", "otgXV79T", "D8WmcYfM", "mI0Q2YhW", "04qVvMvu",
                                                 "9fVIioy1", "G1hQM8Dr", "x5Unqg2d", "j5JHKq6S", "Tvq54dx6", "29JRaDbd", "tstNoGrp", "tstNotic", "TS5Dx9aZ",
                                                 "X3sMg0HR", "AJhnI37s", "BQYO8yh7", "Daud71Hn", "v51PM7wj"};
    return ids;
}

// A decoded request: the server's reading, the clear payload text and its group keys in order.
struct DecodedRequest {
    server::GameRequest request;
    std::string plain;
    std::vector<std::string> groupKeys;

    // The first node of the group (null value when absent).
    const picojson::value& node(const std::string& group, std::size_t index = 0) const
    {
        static const picojson::value none;
        const picojson::value& list = request.payload.get(group);
        if (!list.is<picojson::array>() || list.get<picojson::array>().size() <= index) return none;
        return list.get<picojson::array>()[index];
    }
    bool has(const std::string& group) const { return request.payload.contains(group); }
    // The text of a node's key; "<absent>" when missing.
    std::string text(const std::string& group, const std::string& key, std::size_t index = 0) const
    {
        const picojson::value& n = node(group, index);
        if (!n.is<picojson::object>() || !n.contains(key)) return "<absent>";
        return n.get(key).to_str();
    }
};

// The decode key of the map-resource table in these tests.
constexpr const char* kMapResourceTestKey = "TstMapKey0001";

class RequestFixture : public PlayerStateFixture {
protected:
    void SetUp() override
    {
        PlayerStateFixture::SetUp();
        platform::DeviceClock::setTimeZone("UTC0");
        std::string rows = "url query TestQueryKey0001\nfile F_RESOURCE_MAP_MST " + std::string(kMapResourceTestKey) + "\n";
        for (std::size_t i = 0; i < requestTestIds().size(); ++i) {
            const std::string key = "TstKey" + std::to_string(10 + i);
            rows += "request " + requestTestIds()[i] + " " + key + "\n";
            serverKeys.set("request", requestTestIds()[i], key);
        }
        ASSERT_TRUE(KeyTable::loadForTesting(keyDir.write("keys.tsv", rows)));
        BaseRequest::resetDeviceIdForTesting();
        platform::DeviceIdentity::shared().reset();
        platform::SocialPlugin::shared().reset();
        platform::SystemInfo::shared().reset();
        platform::SystemInfo::shared().setInfoValue("CFBundleVersion", "7.2.1");
        resetUser();
        SwitchMstList::shared()->clearData();
        SwitchTypeMstList::shared()->clearData();
        UserSwitchInfo::shared()->clearAll();
        ConnectRequestList::shared()->clear();
    }
    void TearDown() override
    {
        ConnectRequestList::shared()->clear();
        UserSwitchInfo::shared()->clearAll();
        SwitchMstList::shared()->clearData();
        SwitchTypeMstList::shared()->clearData();
        platform::SystemInfo::shared().reset();
        platform::DeviceClock::setTimeZone("");
        KeyTable::clear();
        BaseRequest::resetDeviceIdForTesting();
        PlayerStateFixture::TearDown();
    }

    static void resetUser()
    {
        UserInfo* user = UserInfo::shared();
        user->setUserId("");
        user->setUserName("");
        user->setContactId("");
        user->setModelChangeCount(0);
        user->setSignalKey("");
        user->setSocialLinked(0);
        user->setLastLoginDate(0);
        user->setFriendId("");
        user->setLinkId1("");
        user->setLinkId2("");
        user->setLinkId3("");
        user->setLinkId4("");
        UserState::shared()->setPushToken("");
    }

    // A reported switch: group 7 is listed in the switch-type table.
    static void addReportedSwitch(int id, int index)
    {
        SwitchMstList::shared()->setSwitch(id, 7, static_cast<std::uint16_t>(index));
        SwitchTypeMstList::shared()->setObject(engine::CCInteger::create(0), 7);
    }

    // Prepares the request, builds its body and decodes it as the game server does.
    DecodedRequest send(BaseRequest* request)
    {
        request->prepareParams();
        return decode(request->buildBody());
    }

    DecodedRequest decode(const std::string& body)
    {
        DecodedRequest decoded;
        std::string key;
        EXPECT_TRUE(server::GameServer::decodeRequest(serverKeys, body, decoded.request, &key)) << body;
        EXPECT_TRUE(decoded.request.decrypted) << body;
        picojson::value envelope;
        picojson::parse(envelope, body);
        server::serverDecryptText(envelope.get("t7n6cVWf").get("qrVcDe48").get<std::string>(), key, decoded.plain);
        decoded.groupKeys = topLevelKeys(decoded.plain);
        return decoded;
    }

    // The member names of the outer object, in the order written.
    static std::vector<std::string> topLevelKeys(const std::string& json)
    {
        std::vector<std::string> keys;
        int depth = 0;
        bool inString = false;
        std::string current;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const char c = json[i];
            if (inString) {
                if (c == '\\') {
                    current += json[++i];
                } else if (c == '"') {
                    inString = false;
                    if (depth == 1 && i + 1 < json.size() && json[i + 1] == ':') keys.push_back(current);
                } else {
                    current += c;
                }
            } else if (c == '"') {
                inString = true;
                current.clear();
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                --depth;
            }
        }
        return keys;
    }

    testsupport::TempDir keyDir;
    server::ServerKeys serverKeys;
};
