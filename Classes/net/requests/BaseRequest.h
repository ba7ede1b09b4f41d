#pragma once
// The base of every game-server request. It owns the request's parameter groups, writes the
// envelope (a clear header naming the request, the groups encrypted under the request's own
// key) and builds the groups that nearly every request carries: the user and device group,
// the login-key group and the version group. Each request appends its own groups in
// `buildParams` and calls the common builders in its own order.
//
// Ownership: created with a reference count of 1 and not autoreleased; the creator hands that
// reference to the transport (or to the request queue, which keeps one more). Main thread only.

#include "Classes/net/requests/RequestData.h"

#include "engine/CCArray.h"

#include <functional>
#include <string>
#include <vector>

class JsonGroup;
class JsonNode;

// What the map screens lend the requests so that the map files the next map or battle needs
// are queued for download when a request starts: the ids those screens collected and whether
// the running scene is a game scene. Until the map feature installs it, nothing is queued.
struct MapResourceSource {
    std::function<std::vector<int>()> requiredIds;
    std::function<bool()> gameSceneRunning;
};

// The application version of this build, sent as a number and as the first version pair.
constexpr int kRequestAppVersion = 1043;

class BaseRequest : public RequestData {
public:
    BaseRequest();
    ~BaseRequest() override;

    // Calls buildParams, then queues the missing map resources; once per exchange (a second
    // call would append every group again).
    void prepareParams() override;
    std::string buildBody() override;
    // The key row is named after the request id.
    const char* getEncodeKey() override { return getRequestId(); }
    bool getVersionInfoFlag() override { return false; }
#ifndef NDEBUG
    std::string dumpDebugHtml() override;
#endif
    bool isBackground() override { return false; }

    virtual void buildParams();
    // The set versions are unsigned from the answer that sets them to the request that sends them.
    virtual unsigned int getResourceVersion();
    virtual unsigned int getMstVersion();

    void addCommonParams();
    void addUserInfo();
    void addSignalKey();
    void addVersionInfo();
    // The user group of the notice requests: the identity (or the saved copy of it) and the
    // device keys, every value only when not empty.
    void addNoticeUserInfo();
    // A new group appended to `groups`, which keeps the only reference.
    JsonGroup* newGroup(const std::string& key);
    // Appends a group built elsewhere; `groups` takes over the caller's reference.
    void addGroup(JsonGroup* group);
    static void fillAppVersionNode(JsonNode* node);

    engine::CCArray* getGroups() const { return groups; }
    // The payload text: the groups as one object, "{}" without groups.
    std::string buildPayload();

    // Queues for download every listed map resource (of the map-resource table) whose file for
    // the current language and quality is not in the writable directory.
    static void queueMissingMapResources(const std::vector<int>& ids);
    static void setMapResourceSource(const MapResourceSource& source);

    // The encrypted device identifier, computed once per process; tests start over with this.
    static void resetDeviceIdForTesting();

protected:
    // JsonGroup objects in the order they were appended.
    engine::CCArray* groups;

    // The device keys of the user group from the device model to the local time (no friend id).
    void addDeviceKeys(JsonNode* node);
    // The four account texts, the locale's country, the vendor and the advertising identifiers.
    void addAccountAndDeviceIds(JsonNode* node);
    // With `linked`: the social network's user id and token, then the group "Euv8cncS".
    void addSocialIdentity(JsonNode* node, bool linked);
    // The device keys, then the friend id ("m3Wghr1j").
    void addDeviceModelKeys(JsonNode* node);
};

// The device identifier (the vendor identifier, or the extension's identifier when the system
// gives none or reports 6.0) enciphered under the URL-query key, Base64 text; built once per
// process. Never logged.
const std::string& getDeviceIdentifier();
