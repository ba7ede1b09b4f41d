#pragma once
// The game's analytics singleton. On top of the service-neutral front it keeps the table of
// tracked items (which items and currencies produce events, and under which names), queues of
// item gains and uses sent in batches, the running user properties, the in-app-purchase log
// events and the tutorial-progress events. Features decide when; this class fixes what is
// sent. Main thread only.

#include "Classes/net/AnalyticsManager.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class AmplitudeEventTracker;

// A tutorial popup that is reported once, when the saved tutorial step is below its step.
struct PictureTutorial {
    int id = 0;
    std::string name;
    int step = 0;
};

// One line of the tracked-item table. A lookup that finds nothing yields kind -1, id -1, every
// flag false and an empty name.
struct TrackedItem {
    int kind = -1;
    int id = -1;
    bool trackUse = false;
    bool trackObtain = false;
    bool trackRemaining = false;
    std::string name;
};

class VemraAnalytics : public AnalyticsManager {
public:
    // Reward kinds the events treat specially.
    static constexpr int kKindImportantItem = 23;
    static constexpr int kKindGil = 30;
    static constexpr int kKindVemra = 50;  // id 0 paid, id 1 free

    // A queued item event.
    struct ItemEventInfo {
        int kind = 0;
        int id = 0;
        int amount = 0;
        bool hasExtraParams = false;
        AnalyticsParams extraParams;
    };
    using ItemQueue = std::map<std::string, std::vector<ItemEventInfo>>;

    static VemraAnalytics* shared();

    void logRevenue(const RevenueInfo& revenue, int serviceIndex) override;
    virtual bool isStepReportPending() const { return stepReportPending; }
    virtual void setStepReportPending(bool pending) { stepReportPending = pending; }

    // Start-up: the attribution tracker (service 1, told that the app launched) and the
    // analytics-event tracker (service 0) with their keys from the key table, debug off, the
    // saved user id, "Custom Platform" = "iOS" and the picture tutorials. A tracker whose
    // keys are missing is left out. Runs after the save data has loaded.
    void setupTrackers();
    // Registers the analytics-event tracker as service 0 and keeps it for the user
    // properties and the balance events (null forgets it).
    void setEventsTracker(AmplitudeEventTracker* tracker);
    AmplitudeEventTracker* getEventsTracker() const { return eventsTracker; }

    // The start-up step that fills the picture-tutorial table (seven popups, each named
    // "<base name> Popup"); a second call fills it anew.
    void setupPictureTutorials();
    const std::vector<PictureTutorial>& getPictureTutorials() const { return pictureTutorials; }
    // Null for an id the table does not hold.
    const PictureTutorial* findPictureTutorial(int id) const;

    // The tracked-item table: the first line is a header, empty lines are skipped, every other
    // line holds kind^id^use^obtain^remaining^name (flags true when non-zero); lines with
    // fewer than six fields are skipped. Replaces the whole table.
    void loadItemTable(const std::string& text);
    TrackedItem findTrackedItem(int kind, int id) const;
    std::size_t getTrackedItemCount() const { return trackedItems.size(); }

    // How many of (kind, id) the player holds now. The reward system installs its own source;
    // until then gil and the two Vemra kinds are read from the player state.
    void setHoldingsSource(std::function<int(int kind, int id)> source) { holdingsSource = std::move(source); }
    int getHolding(int kind, int id) const;

    // One item event at once. An "updateTotal" flag in `extraParams` is taken out of the
    // caller's dictionary and decides whether the balance is reported afterwards.
    void trackItemGain(const std::string& source, int kind, int id, int amount, AnalyticsParams* extraParams);
    void trackSpend(const std::string& source, int kind, int id, int amount, const AnalyticsParams* extraParams);
    void reportItemBalance(int kind, int id);

    void queueItemGain(const std::string& source, int kind, int id, int amount, const AnalyticsParams* extraParams);
    void queueItemSpend(const std::string& source, int kind, int id, int amount, const AnalyticsParams* extraParams);
    void queueMailItem(const std::string& source, int kind, int id, int amount);
    // Stores the amount held now, to be compared by settleItemBalances.
    void queueItemBalance(const std::string& source, int kind, int id, const AnalyticsParams* extraParams);
    void sendQueuedItemEvents();
    void settleItemBalances();
    const ItemQueue& getGainQueue() const { return gainQueue; }
    const ItemQueue& getMailQueue() const { return mailQueue; }

    // Stages 0 "Start", 1 "Settlement", 2 "Cancel", 3 "Failed", 4 "Recovery"; after a
    // "Cancel" nothing more is sent until resetIapLog. "Receipt" and "Transaction" go out
    // as their last four characters only.
    void logIapEvent(int stage, const std::string& productId, const AnalyticsParams* extraParams);
    void resetIapLog() { iapLogStage = -1; }
    int getIapLogStage() const { return iapLogStage; }

    void addUserPropertyValue(const std::string& name, double value);
    // The player's team level as the user property "Rank" of the game's own tracker (nothing
    // without it); the login sets it once the level is known.
    void setRank(int level);
    void addTotalSales(double price) { addUserPropertyValue("Total Sales", price); }
    void addTotalVemraSpent(int amount) { addUserPropertyValue("Total Vemra Spent", amount); }

    static std::string landNameKey(int id) { return "MST_LAND_NAME_" + std::to_string(id); }
    static std::string areaNameKey(int id) { return "MST_AREA_NAME_" + std::to_string(id); }
    static std::string dungeonNameText(int id);

    // The crafting event of a crafted kind (20 item, 21 equipment, 22 ability). The item's
    // name comes from the master texts under `rewardNameKey`; an equipment's type from the
    // installed equipment-type source.
    void trackCraftEvent(int kind, int recipeId, int itemKind, int itemId);
    static std::string equipmentTypeName(int type);
    // The equipment record's type of an equipment id, or -1 when there is no record; the
    // equipment list installs it.
    void setEquipmentTypeSource(std::function<int(int itemId)> source) { equipmentTypeSource = std::move(source); }
    // The master-text key of a reward's name; the reward system installs it.
    void setRewardNameKeySource(std::function<std::string(int kind, int id)> source)
    {
        rewardNameKeySource = std::move(source);
    }
    void trackCutSceneSkipped(const std::string& eventName);

    void trackPictureTutorial(int tutorialId);
    // The battle script's tutorial command. The first tutorial unit's name comes from the
    // unit data, which sets it.
    void trackBattleTutorial(int battleId, int first, int second);
    void setFirstTutorialUnitName(const std::string& name) { firstTutorialUnitName = name; }
    // The battle screen at every battle end: the first tutorial battle reports "Basic Battle
    // Tutorial" at once; any other battle leaves the report to the mission end.
    void reportBattleEnd(int battleId);
    // "Tutorial Complete" (service 0) and "tutorial_complete" (service 1) with the step name,
    // once: only while the saved step is below `step`, which is then saved. A step of 0 or
    // less sends without the check.
    void reportTutorialComplete(const std::string& stepName, int step);

private:
    VemraAnalytics() = default;

    void addToQueue(ItemQueue& queue, const std::string& source, int kind, int id, int amount,
                    const AnalyticsParams* extraParams);
    void logTutorialStep(const std::string& name, int step);

    AmplitudeEventTracker* eventsTracker = nullptr;  // not owned: the tracker table holds it
    int iapLogStage = -1;
    std::vector<PictureTutorial> pictureTutorials;
    ItemQueue gainQueue, spendQueue, balanceQueue, mailQueue;
    std::vector<TrackedItem> trackedItems;
    bool stepReportPending = false;
    std::string firstTutorialUnitName;
    std::function<int(int, int)> holdingsSource;
    std::function<int(int)> equipmentTypeSource;
    std::function<std::string(int, int)> rewardNameKeySource;
};
