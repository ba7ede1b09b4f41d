#include "Classes/net/requests/BaseRequest.h"

#include "Classes/data/MapResourceMstList.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/MapResourceMstList.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceMapVersionMstLocalizeList.h"
#include "Classes/data/ResourceMstBase.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/JsonParam.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserState.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "platform/clock/DeviceClock.h"
#include "platform/device_identity/DeviceIdentity.h"
#include "platform/social/SocialPlugin.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

namespace {

// The row of the URL-query key in the key table.
const char* const kBaseRequestUrlQueryKey = "query";

MapResourceSource& baseRequestMapResourceSource()
{
    static MapResourceSource source;
    return source;
}

std::string& baseRequestDeviceIdCache()
{
    static std::string cached;
    return cached;
}

} // namespace

const std::string& getDeviceIdentifier()
{
    std::string& cached = baseRequestDeviceIdCache();
    if (cached.empty()) {
        const platform::DeviceIdentity& device = platform::DeviceIdentity::shared();
        const std::string& id = device.vendorId().empty() || device.systemVersion() == "6.0"
                                    ? device.extensionDeviceId()
                                    : device.vendorId();
        KeyTable::encryptText(KeyRole::UrlQuery, kBaseRequestUrlQueryKey, id.c_str(), cached);
        // Neither the identifier nor its enciphered form is ever written to the log.
        LogSink::registerSecret("device.identifier", id);
        LogSink::registerSecret("device.identifier_text", cached);
    }
    return cached;
}

namespace {

std::string baseRequestLocalTime()
{
    const std::time_t now = static_cast<std::time_t>(platform::DeviceClock::now());
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::string baseRequestDeviceModel()
{
    const platform::DeviceIdentity& device = platform::DeviceIdentity::shared();
    return device.machineName() + "_" + "ios" + device.systemVersion();
}

std::string baseRequestUpper(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

BaseRequest::BaseRequest() : groups(new engine::CCArray()) {}

BaseRequest::~BaseRequest()
{
    groups->removeAllObjects();
    groups->release();
}

void BaseRequest::prepareParams()
{
    buildParams();
    const MapResourceSource& source = baseRequestMapResourceSource();
    if (source.requiredIds) queueMissingMapResources(source.requiredIds());
}

void BaseRequest::setMapResourceSource(const MapResourceSource& source)
{
    baseRequestMapResourceSource() = source;
}

void BaseRequest::queueMissingMapResources(const std::vector<int>& ids)
{
    const MapResourceSource& source = baseRequestMapResourceSource();
    MapResourceMstList* table = MapResourceMstList::shared();
    if (ids.empty() || table->indexSize() == 0) return;
    const std::string common = "common_lang";
    for (int id : ids) {
        if (!source.gameSceneRunning || !source.gameSceneRunning()) continue;
        const MapResourceMst* record = table->getResourceMst(id);
        if (!record) continue;
        const ResourceVersionMstLocalizeBase* versions =
            ResourceMapVersionMstLocalizeList::shared()->getVersionRecord(id);
        if (!versions) continue;
        const bool sound = record->getType() == ResourceMstBase::kSoundType;
        const std::string quality = !sound && ResourceLocale::isHD() ? "hd" : "sd";
        int version = versions->getVersion(common, quality);
        std::string folder = common;
        if (!sound && version <= 0) {
            folder = ResourceLocale::languageFolder();
            version = versions->getVersion(folder, quality);
        }
        if (version == 0) continue;
        const std::string name = ResourceMstBase::getVersionedFileName(record, version);
        const std::string directory = ResourceMstBase::getDirectoryPath(record, folder, quality);
        if (!fileExistsInDirectory(name, getWritableDirectory() + directory))
            DownloadResourceList::shared()->addMapResource(id, 0, "", 0);
    }
}

std::string BaseRequest::buildPayload()
{
    std::string payload = "{";
    for (unsigned int i = 0; i < groups->count(); ++i) {
        if (i > 0) payload += ',';
        static_cast<JsonGroup*>(groups->objectAtIndex(i))->write(payload);
    }
    payload += '}';
    return payload;
}

std::string BaseRequest::buildBody()
{
    std::string body;
    body.reserve(1024);
    body += "{\"TEAYk6R1\":{\"ytHoz4E2\":\"";
    body += std::to_string(m_uID);
    body += "\",\"z5hB3P01\":\"";
    JsonParam::appendEscaped(body, getRequestId());
    body += "\"},\"t7n6cVWf\":{";
    const std::string payload = buildPayload();
    std::string cipherText;
    KeyTable::encryptText(KeyRole::Request, getEncodeKey(), payload.c_str(), cipherText);
    body += "\"qrVcDe48\":\"";
    body += cipherText;
    body += "\"}}";
    return body;
}

#ifndef NDEBUG
std::string BaseRequest::dumpDebugHtml()
{
    std::string html;
    if (const char* path = getUrlPath()) html += std::string("url: ") + path + "<br>";
    if (const char* id = getRequestId()) html += std::string("request id: ") + id + "<br>";
    html += "<br>-- request start --<br><script type=\"text/javascript\">document.write(JSON.stringify(";
    // The payload as buildPayload writes it, with every secret value written empty.
    buildPayload();  // drops empty nodes first, as the body does
    html += '{';
    for (unsigned int g = 0; g < groups->count(); ++g) {
        const JsonGroup* group = static_cast<JsonGroup*>(groups->objectAtIndex(g));
        if (g > 0) html += ',';
        html += '"';
        JsonParam::appendEscaped(html, group->key);
        html += "\":[";
        for (unsigned int n = 0; n < group->nodes->count(); ++n) {
            const JsonNode* node = static_cast<JsonNode*>(group->nodes->objectAtIndex(n));
            if (n > 0) html += ',';
            html += '{';
            for (unsigned int p = 0; p < node->params->count(); ++p) {
                const JsonParam* param = static_cast<JsonParam*>(node->params->objectAtIndex(p));
                if (p > 0) html += ',';
                JsonParam(param->key, isDebugBlankedKey(param->key) ? std::string() : param->value).write(html);
            }
            html += '}';
        }
        html += ']';
    }
    html += '}';
    html += ",null,' '));</script><br>-- request end --<br>";
    return html;
}
#endif

void BaseRequest::buildParams()
{
    addCommonParams();
}

unsigned int BaseRequest::getResourceVersion()
{
    return DataMstManager::shared()->getResourceVersion();
}

unsigned int BaseRequest::getMstVersion()
{
    return DataMstManager::shared()->getMstVersion();
}

void BaseRequest::addCommonParams()
{
    addUserInfo();
    addSignalKey();
    addVersionInfo();
}

void BaseRequest::addUserInfo()
{
    UserInfo* user = UserInfo::shared();
    const platform::DeviceIdentity& device = platform::DeviceIdentity::shared();
    JsonNode* node = newGroup("FcSk8kL4")->newNode();
    node->setString("9Tbns0eI", user->getUserId());
    node->setString("9qh17ZUf", user->getUserName());
    node->setString("JC61TPqS", user->getContactId());
    node->setInt("6Nf5risL", user->getModelChangeCount());
    addDeviceModelKeys(node);
    const bool switchControl = device.switchControlRunning() && std::atof(device.systemVersion().c_str()) >= 8.0;
    node->setInt("ma6Ac53v", switchControl ? 1 : 0);
    node->setInt("D2I1Vtog", user->getLastLoginDate());
    node->setInt("9K0Pzcpd", kRequestAppVersion);
    addAccountAndDeviceIds(node);
    addSocialIdentity(node, user->getSocialLinked() == 1);
}

void BaseRequest::addAccountAndDeviceIds(JsonNode* node)
{
    UserInfo* user = UserInfo::shared();
    const platform::DeviceIdentity& device = platform::DeviceIdentity::shared();
    // The account texts and the device's identifiers travel only inside the cipher text.
    LogSink::registerSecret("account.link1", user->getLinkId1());
    LogSink::registerSecret("account.link2", user->getLinkId2());
    LogSink::registerSecret("account.link3", user->getLinkId3());
    LogSink::registerSecret("account.link4", user->getLinkId4());
    LogSink::registerSecret("device.vendor_id", device.vendorId());
    LogSink::registerSecret("device.advertising_id", device.advertisingId());
    node->setString("mESKDlqL", user->getLinkId1());
    node->setString("iVN1HD3p", user->getLinkId2());
    node->setString("RmcTgxDi", user->getLinkId3());
    node->setString("NYVBQZG7", user->getLinkId4());
    node->setString("Y76dKryw", baseRequestUpper(device.localeCountry()));
    node->setString("6e4ik6kA", device.vendorId());
    node->setString("NggnPgQC", device.advertisingId());
}

void BaseRequest::addSocialIdentity(JsonNode* node, bool linked)
{
    if (!linked) return;
    UserInfo* user = UserInfo::shared();
    const platform::SocialPlugin& social = platform::SocialPlugin::shared();
    if (!social.accessToken().empty()) LogSink::registerSecret("social.access_token", social.accessToken());
    node->setString("X6jT6zrQ", social.accessTokenUserId());
    node->setString("DOFV3qRF", social.accessToken());
    newGroup("Euv8cncS")->newNode()->setInt("K2jzG6bp", user->getSocialLinked());
}

// The keys from the device model to the friend id, shared by both user groups.
void BaseRequest::addDeviceModelKeys(JsonNode* node)
{
    addDeviceKeys(node);
    node->setString("m3Wghr1j", UserInfo::shared()->getFriendId());
}

void BaseRequest::addDeviceKeys(JsonNode* node)
{
    const std::string& pushToken = UserState::shared()->getPushToken();
    LogSink::registerSecret("device.push_token", pushToken);
    node->setString("io30YcLA", baseRequestDeviceModel());
    node->setInt("K1G4fBjF", 1);
    node->setString("r7Jk2YYy", getDeviceIdentifier());
    node->setString("U7CPaH9B", pushToken);
    node->setString("1WKh6Xqe", "ver." + getInfoPlistValue("CFBundleVersion"));
    node->setString("64anJRhx", baseRequestLocalTime());
}

void BaseRequest::addNoticeUserInfo()
{
    UserInfo* user = UserInfo::shared();
    JsonNode* node = newGroup("FcSk8kL4")->newNode();
    if (!user->getUserId().empty()) {
        node->setString("9Tbns0eI", user->getUserId());
        node->setString("9qh17ZUf", user->getUserName());
        node->setString("JC61TPqS", user->getContactId());
        node->setInt("6Nf5risL", user->getModelChangeCount());
    } else {
        const SaveData* saved = SaveData::shared();
        if (!saved->getUserId().empty()) {
            node->setString("9Tbns0eI", saved->getUserId());
            node->setString("9qh17ZUf", saved->getUserName());
            node->setString("JC61TPqS", saved->getContactId());
            node->setInt("6Nf5risL", saved->getModelChangeCount());
        }
    }
    addDeviceModelKeys(node);
    node->setInt("D2I1Vtog", user->getLastLoginDate());
}

void BaseRequest::addSignalKey()
{
    JsonNode* node = newGroup("IVpWL6x5")->newNode();
    node->keepEmpty = true;
    node->setString("qrVcDe48", UserInfo::shared()->getSignalKey());
}

void BaseRequest::fillAppVersionNode(JsonNode* node)
{
    node->setString("a4hXTIm0", "F_APP_VERSION_IOS");
    node->setInt("wM9AfX6I", kRequestAppVersion);
}

void BaseRequest::addVersionInfo()
{
    JsonGroup* group = newGroup("v9eXq07H");
    fillAppVersionNode(group->newNode());
    JsonNode* resources = group->newNode();
    resources->setString("a4hXTIm0", "F_RSC_VERSION");
    resources->setUnsigned("wM9AfX6I", getResourceVersion());
    JsonNode* masters = group->newNode();
    masters->setString("a4hXTIm0", "F_MST_VERSION");
    masters->setUnsigned("wM9AfX6I", getMstVersion());
}

JsonGroup* BaseRequest::newGroup(const std::string& key)
{
    JsonGroup* group = new JsonGroup(key);
    groups->addObject(group);
    group->release();
    return group;
}

void BaseRequest::addGroup(JsonGroup* group)
{
    if (!group) return;
    groups->addObject(group);
    group->release();
}

void BaseRequest::resetDeviceIdForTesting()
{
    baseRequestDeviceIdCache().clear();
}
