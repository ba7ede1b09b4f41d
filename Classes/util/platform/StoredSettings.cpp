#include "Classes/util/platform/StoredSettings.h"

#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/support/CCUserDefault.h"

#include <optional>
#include <sstream>

namespace {

const char* const kStoredSettingsAssetVersionKey = "current-version-code";

bool storedSettingsFlag(const char* key)
{
    const std::optional<std::string> stored = loadUserDefault(key);
    return stored && StrToInt(*stored) != 0;
}

} // namespace

int getDailyQuestTime()
{
    const std::optional<std::string> stored = loadUserDefault("daily_quest_time");
    return stored ? StrToInt(*stored) : 0;
}

bool getDailyQuestReportUiFlag()
{
    return storedSettingsFlag("daily_quest_flag_report_ui");
}

bool getDailyQuestButtonUiFlag()
{
    return storedSettingsFlag("daily_quest_flag_button_ui");
}

void resetDailyQuestFlags()
{
    for (const char* key : {"daily_quest_time", "daily_quest_flag_report_ui", "daily_quest_flag_button_ui"})
        saveUserDefault(key, "0");
}

int getColosseumOrbCount()
{
    const std::optional<std::string> stored = loadUserDefault("clsm_orb_num");
    if (!stored)
        return 0;
    std::istringstream in(*stored);
    int count = 0;
    if (!(in >> count))
        return 0;
    return count;
}

void saveDungeonEventState(const std::string& a, const std::string& b, const std::string& c)
{
    saveUserDefault("dungeon_event_state", a + "," + b + "," + c);
}

std::string getInstalledAssetVersion()
{
    return engine::CCUserDefault::sharedUserDefault()->getStringForKey(kStoredSettingsAssetVersionKey);
}

void clearInstalledAssetVersion()
{
    engine::CCUserDefault::sharedUserDefault()->setStringForKey(kStoredSettingsAssetVersionKey, "");
}

void removeUserDefault(const char* key)
{
    if (key == nullptr)
        return;
    engine::platform::PlatformUserDefaults& store = engine::platform::PlatformUserDefaults::standard();
    store.remove(key);
    if (!store.sync())
        LogSink::write(std::string("user defaults: could not write the removal of \"") + key + "\"");
}
