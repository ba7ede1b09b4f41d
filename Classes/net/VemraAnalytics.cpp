#include "Classes/net/VemraAnalytics.h"

#include "Classes/data/text/TextManager.h"
#include "Classes/net/AmplitudeEventTracker.h"
#include "Classes/net/AppsFlyerEventTracker.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserDiamondInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/ScreenDataHelpers.h"

#include <algorithm>
#include <cstdlib>

namespace {

const char* const kVemraAnalyticsIapStages[] = {"Start", "Settlement", "Cancel", "Failed", "Recovery"};

std::vector<std::string> vemraAnalyticsSplit(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

// The ticket kind of an important item, for the "Type" parameter.
bool vemraAnalyticsFlagValue(const std::string& text)
{
    return text == "true" || text == "1" || text == "YES";
}

// Whether an extra value is a boolean object rather than a number or a text.
bool vemraAnalyticsIsBooleanText(const std::string& text)
{
    return text == "true" || text == "false" || text == "YES" || text == "NO";
}

// Extras whose key names a player or device identity, a receipt or a credential never become
// event properties: the events leave the device for a third party.
bool vemraAnalyticsIsPrivateKey(const std::string& key)
{
    std::string lower;
    for (char c : key) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* word : {"receipt", "transaction", "user id", "userid", "user_id", "device", "advertising",
                             "idfa", "idfv", "uuid", "password", "token", "email"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

VemraAnalytics* VemraAnalytics::shared()
{
    static VemraAnalytics* analytics = new VemraAnalytics();
    return analytics;
}

void VemraAnalytics::setupTrackers()
{
    std::string appId;
    KeyTable::handToSdk("store_app_id", [&](const char* value) { appId = value; });
    AppsFlyerEventTracker* attribution = nullptr;
    KeyTable::handToSdk("attribution_dev_key", [&](const char* value) {
        attribution = AppsFlyerEventTracker::create(value, appId.c_str(), false);
    });
    std::fill(appId.begin(), appId.end(), '\0');
    if (attribution) {
        registerTracker(1, attribution);
        attribution->trackAppLaunch();
    }
    AmplitudeEventTracker* events = nullptr;
    KeyTable::handToSdk("analytics_api_key",
                        [&](const char* value) { events = AmplitudeEventTracker::create(value); });
    if (events) setEventsTracker(events);
    setDebug(false);
    const std::string& userId = SaveData::shared()->getUserId();
    if (!userId.empty()) setUserId(userId);
    if (eventsTracker) eventsTracker->setUserProperties({{"Custom Platform", "iOS"}});
    setupPictureTutorials();
}

void VemraAnalytics::setEventsTracker(AmplitudeEventTracker* tracker)
{
    registerTracker(0, tracker);
    eventsTracker = tracker;
}

void VemraAnalytics::setupPictureTutorials()
{
    struct Row {
        int id;
        const char* base;
        int step;
    };
    static const Row rows[] = {
        {1000, "Basic Battle Tutorial", 7}, {2000, "Skill Tutorial", 14}, {4000, "Gacha Tutorial", 18},
        {7000, "Crafting Tutorial", 20},    {8000, "Dimreach", 21},       {14000, "Town Exploration", 23},
        {9000, "Map Exploration", 24},
    };
    pictureTutorials.clear();
    for (const Row& row : rows) pictureTutorials.push_back({row.id, std::string(row.base) + " " + "Popup", row.step});
}

const PictureTutorial* VemraAnalytics::findPictureTutorial(int id) const
{
    for (const PictureTutorial& row : pictureTutorials)
        if (row.id == id) return &row;
    return nullptr;
}

void VemraAnalytics::loadItemTable(const std::string& text)
{
    std::vector<TrackedItem> table;
    const std::vector<std::string> lines = vemraAnalyticsSplit(text, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> fields = vemraAnalyticsSplit(line, '^');
        if (fields.size() < 6) continue;
        TrackedItem item;
        item.kind = std::atoi(fields[0].c_str());
        item.id = std::atoi(fields[1].c_str());
        item.trackUse = std::atoi(fields[2].c_str()) != 0;
        item.trackObtain = std::atoi(fields[3].c_str()) != 0;
        item.trackRemaining = std::atoi(fields[4].c_str()) != 0;
        item.name = fields[5];
        table.push_back(item);
    }
    trackedItems.swap(table);
}

TrackedItem VemraAnalytics::findTrackedItem(int kind, int id) const
{
    for (const TrackedItem& item : trackedItems)
        if (item.kind == kind && item.id == id) return item;
    return TrackedItem();
}

int VemraAnalytics::getHolding(int kind, int id) const
{
    if (holdingsSource) return holdingsSource(kind, id);
    if (kind == kKindGil) return UserTeamInfo::shared()->getGil();
    if (kind == kKindVemra)
        return id == 0 ? UserDiamondInfo::shared()->getStoneCount1() : UserDiamondInfo::shared()->getStoneCount2();
    return 0;
}

void VemraAnalytics::logRevenue(const RevenueInfo& revenue, int serviceIndex)
{
    LogSink::registerSecret("revenue.receipt", revenue.receipt);
    RevenueInfo copy = revenue;
    SaveData* save = SaveData::shared();
    const bool firstPayment = !save->isPayingUser();
    copy.extraParams = {{"First Paying User", firstPayment ? "true" : "false"}};
    if (firstPayment) save->setPayingUser(true);
    AnalyticsManager::logRevenue(copy, serviceIndex);
    if (eventsTracker) addTotalSales(revenue.price);
}

void VemraAnalytics::trackItemGain(const std::string& source, int kind, int id, int amount,
                                   AnalyticsParams* extraParams)
{
    if (amount <= 0) return;
    const TrackedItem item = findTrackedItem(kind, id);
    if (item.kind < 0 || !item.trackObtain || item.name.empty()) return;
    bool updateTotal = true;
    if (extraParams) {
        auto flag = extraParams->find("updateTotal");
        if (flag != extraParams->end() && vemraAnalyticsIsBooleanText(flag->second)) {
            updateTotal = vemraAnalyticsFlagValue(flag->second);
            extraParams->erase(flag);
        }
    }
    AnalyticsParams params = {{"Source", source}, {"Amount", std::to_string(amount)}};
    if (extraParams)
        for (const auto& entry : *extraParams)
            if (!vemraAnalyticsIsPrivateKey(entry.first)) params.insert(entry);
    if (kind == kKindImportantItem) {
        if (const char* type = getGachaKindName(id)) params["Type"] = type;
    } else if (kind == kKindVemra && (id == 0 || id == 1)) {
        params["Type"] = id == 1 ? "Free" : "Paid";
    }
    logEvent(item.name + " Obtained", params, 0);
    if (kind == kKindVemra && eventsTracker)
        addUserPropertyValue(id != 0 ? "Life Time Free Vemra" : "Life Time Purchased Vemra", amount);
    if (updateTotal) reportItemBalance(kind, id);
}

void VemraAnalytics::trackSpend(const std::string& source, int kind, int id, int amount,
                                const AnalyticsParams* extraParams)
{
    const TrackedItem item = findTrackedItem(kind, id);
    if (item.kind < 0 || !item.trackUse || item.name.empty()) return;
    AnalyticsParams params = {{"Source", source}, {"Amount", std::to_string(amount)}};
    if (extraParams)
        for (const auto& entry : *extraParams) params.insert(entry);
    if (kind == kKindImportantItem)
        if (const char* type = getGachaKindName(id)) params["Type"] = type;
    logEvent(item.name + " Used", params, 0);
    reportItemBalance(kind, id);
    if (kind == kKindVemra && eventsTracker) addTotalVemraSpent(amount);
}

void VemraAnalytics::reportItemBalance(int kind, int id)
{
    if (!eventsTracker) return;
    const TrackedItem item = findTrackedItem(kind, id);
    if (item.kind < 0 || !item.trackRemaining || item.name.empty()) return;
    const std::string name = "Remaining " + item.name;
    AnalyticsParams params = {{name, std::to_string(getHolding(kind, id))}};
    if (kind == kKindVemra) {
        params["Free Vemra"] = std::to_string(getHolding(kKindVemra, 1));
        params["Purchased Vemra"] = std::to_string(getHolding(kKindVemra, 0));
    }
    eventsTracker->logEvent(name, params);
}

void VemraAnalytics::addToQueue(ItemQueue& queue, const std::string& source, int kind, int id, int amount,
                                const AnalyticsParams* extraParams)
{
    if (source.empty()) return;
    std::vector<ItemEventInfo>& entries = queue[source];
    for (ItemEventInfo& entry : entries) {
        if (entry.kind == kind && entry.id == id) {
            entry.amount += amount;
            return;
        }
    }
    ItemEventInfo entry;
    entry.kind = kind;
    entry.id = id;
    entry.amount = amount;
    if (extraParams) {
        entry.hasExtraParams = true;
        entry.extraParams = *extraParams;
    }
    entries.push_back(entry);
}

void VemraAnalytics::queueItemGain(const std::string& source, int kind, int id, int amount,
                                   const AnalyticsParams* extraParams)
{
    addToQueue(gainQueue, source, kind, id, amount, extraParams);
}

void VemraAnalytics::queueItemSpend(const std::string& source, int kind, int id, int amount,
                                    const AnalyticsParams* extraParams)
{
    addToQueue(spendQueue, source, kind, id, amount, extraParams);
}

void VemraAnalytics::queueMailItem(const std::string& source, int kind, int id, int amount)
{
    addToQueue(mailQueue, source, kind, id, amount, nullptr);
}

void VemraAnalytics::queueItemBalance(const std::string& source, int kind, int id, const AnalyticsParams* extraParams)
{
    if (source.empty()) return;
    std::vector<ItemEventInfo>& entries = balanceQueue[source];
    for (const ItemEventInfo& entry : entries)
        if (entry.kind == kind && entry.id == id) return;  // the first stored amount is the baseline
    addToQueue(balanceQueue, source, kind, id, getHolding(kind, id), extraParams);
}

void VemraAnalytics::sendQueuedItemEvents()
{
    ItemQueue gains;
    gains.swap(gainQueue);
    bool metVemra = false;
    for (auto& source : gains) {
        for (ItemEventInfo& entry : source.second) {
            if (entry.kind == kKindVemra) {
                metVemra = true;
                entry.hasExtraParams = true;
                entry.extraParams["updateTotal"] = "false";
            }
            trackItemGain(source.first, entry.kind, entry.id, entry.amount,
                          entry.hasExtraParams ? &entry.extraParams : nullptr);
        }
    }
    ItemQueue spends;
    spends.swap(spendQueue);
    for (const auto& source : spends)
        for (const ItemEventInfo& entry : source.second)
            trackSpend(source.first, entry.kind, entry.id, entry.amount,
                       entry.hasExtraParams ? &entry.extraParams : nullptr);
    if (metVemra) reportItemBalance(kKindVemra, 0);
    mailQueue.clear();
}

void VemraAnalytics::settleItemBalances()
{
    ItemQueue balances;
    balances.swap(balanceQueue);
    for (auto& source : balances) {
        for (ItemEventInfo& entry : source.second) {
            const int now = getHolding(entry.kind, entry.id);
            AnalyticsParams* extras = entry.hasExtraParams ? &entry.extraParams : nullptr;
            if (now < entry.amount)
                trackSpend(source.first, entry.kind, entry.id, entry.amount - now, extras);
            else if (now > entry.amount)
                trackItemGain(source.first, entry.kind, entry.id, now - entry.amount, extras);
        }
    }
}

void VemraAnalytics::logIapEvent(int stage, const std::string& productId, const AnalyticsParams* extraParams)
{
    if (stage < 0 || stage > 4 || iapLogStage == 2) return;
    iapLogStage = stage;
    AnalyticsParams params = extraParams ? *extraParams : AnalyticsParams();
    for (const char* key : {"Receipt", "Transaction"}) {
        auto it = params.find(key);
        if (it == params.end()) continue;
        LogSink::registerSecret(std::string("iap.") + key, it->second);
        it->second = EventTracker::receiptTail(it->second);
    }
    params["Product"] = productId;
    logEvent(std::string("[IAP Logs]") + " " + kVemraAnalyticsIapStages[stage], params, 0);
}

void VemraAnalytics::addUserPropertyValue(const std::string& name, double value)
{
    if (eventsTracker) eventsTracker->addUserProperty(name, value);
}

void VemraAnalytics::setRank(int level)
{
    if (eventsTracker) eventsTracker->setUserProperties({{"Rank", std::to_string(level)}});
}

std::string VemraAnalytics::dungeonNameText(int id)
{
    return TextManager::shared()->getMstText("MST_DUNGEONS_NAME_" + std::to_string(id));
}

std::string VemraAnalytics::equipmentTypeName(int type)
{
    switch (type) {
    case 1: return "Knife";
    case 2: return "Sword";
    case 3: return "Large Sword";
    case 4: return "Katana";
    case 5: return "Staff";
    case 6: return "Rod";
    case 7: return "Bow";
    case 8: return "Axe";
    case 9: return "Hammer";
    case 10: return "Spear";
    case 11: return "Instrument";
    case 12: return "Whip";
    case 13: return "Throw";
    case 14: return "Gun";
    case 15: return "Mace";
    case 16: return "Knuckle";
    case 30: return "Shield";
    case 31: return "Large Shield";
    case 40: return "Cap";
    case 41: return "Helmet";
    case 50: return "Clothes";
    case 51: return "Light Armor";
    case 52: return "Heavy Armor";
    case 53: return "Robe";
    case 60: return "Accessory";
    default: return std::string();
    }
}

void VemraAnalytics::trackCraftEvent(int kind, int recipeId, int itemKind, int itemId)
{
    const char* name = kind == 20 ? "Crafting (Item)"
                     : kind == 21 ? "Crafting (Equipment)"
                     : kind == 22 ? "Crafting (Ability)"
                                  : nullptr;
    if (!name) return;
    const std::string nameKey = rewardNameKeySource ? rewardNameKeySource(itemKind, itemId) : std::string();
    AnalyticsParams params = {{"Recipe ID", std::to_string(recipeId)},
                              {"Name", nameKey.empty() ? std::string() : TextManager::shared()->getMstText(nameKey)},
                              {"Type ID", std::to_string(itemKind)},
                              {"Amount", "1"}};
    if (itemKind == 21 && equipmentTypeSource) {
        const int type = equipmentTypeSource(itemId);
        if (type >= 0) params["Type"] = equipmentTypeName(type);
    }
    logEvent(name, params, 0);
}

void VemraAnalytics::trackCutSceneSkipped(const std::string& eventName)
{
    logEvent("Cut-Scene Skipped", {{"Event Name", eventName}}, 0);
}

void VemraAnalytics::logTutorialStep(const std::string& name, int step)
{
    SaveData* save = SaveData::shared();
    if (save->getTutorialStep() >= step) return;
    logEvent("[Tutorial] " + name, -1);
    save->setTutorialStep(step);
}

void VemraAnalytics::trackPictureTutorial(int tutorialId)
{
    if (const PictureTutorial* tutorial = findPictureTutorial(tutorialId)) logTutorialStep(tutorial->name, tutorial->step);
}

void VemraAnalytics::trackBattleTutorial(int battleId, int first, int second)
{
    if (battleId == 111010101 && first == 1 && second == 0)
        logTutorialStep(firstTutorialUnitName + " Basic Attack", 5);
    else if (battleId == 111010101 && first == 1 && second == 1)
        logTutorialStep("Torvik Basic Attack", 6);
    else if (battleId == 111010303 && first == 2 && second == 0)
        logTutorialStep("Skill Select", 13);
}

void VemraAnalytics::reportBattleEnd(int battleId)
{
    if (battleId != 111010102) {
        stepReportPending = true;
        return;
    }
    reportTutorialComplete("Basic Battle Tutorial", 0);
    stepReportPending = false;
}

void VemraAnalytics::reportTutorialComplete(const std::string& stepName, int step)
{
    SaveData* save = SaveData::shared();
    if (step > 0 && save->getTutorialStep() >= step) return;
    const AnalyticsParams params = {{"Tutorial Step", stepName}};
    logEvent("Tutorial Complete", params, 0);
    logEvent("tutorial_complete", params, 1);
    if (step > 0) save->setTutorialStep(step);
}
