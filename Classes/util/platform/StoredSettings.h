#pragma once
// Single values kept in the user defaults (or the engine's user-default store) under fixed
// keys, read into what their features need and written back. The keys are a storage format:
// what one version writes the next must read. Absent keys read as the defaults named here.

#include <string>

// "daily_quest_time" as a number; 0 when absent.
int getDailyQuestTime();
// "daily_quest_flag_report_ui" / "daily_quest_flag_button_ui": set when the stored number is
// not 0; clear when absent.
bool getDailyQuestReportUiFlag();
bool getDailyQuestButtonUiFlag();
// Stores "0" under the daily quest time and both daily quest flags.
void resetDailyQuestFlags();
// "clsm_orb_num"; 0 when absent or not a number.
int getColosseumOrbCount();
// "dungeon_event_state" := a + "," + b + "," + c. The texts are not escaped: the reader splits
// at ",", so a text holding "," moves the later fields.
void saveDungeonEventState(const std::string& a, const std::string& b, const std::string& c);
// "current-version-code" in the engine's user-default store; empty when never stored.
std::string getInstalledAssetVersion();
void clearInstalledAssetVersion();
// Removes the key from the user defaults and writes them through.
void removeUserDefault(const char* key);
