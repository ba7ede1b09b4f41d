#pragma once
// The suspend flow's slot tests and clears, the restart guard and the other user-defaults values
// that go with suspended play. The wrappers that read or write a slot with its record list
// belong to the record lists' owners; they write a battle's two slots with
// `writeSuspendSlotPair`.
//
// Restart guard: every resume start counts up "suspend_restart_cnt" and reaching the map or a
// battle sets it back to "0"; at 2 the saved mission, wave and town data are treated as absent,
// so a saved state that keeps stopping the application is not offered again. (The town is
// guarded too: a town restore that crashes would otherwise loop for ever.)
//
// Main thread only.

#include "Classes/battle/suspend/SuspendManager.h"

#include <string>

// Slots are read only while the count is below this.
constexpr int kSuspendRestartLimit = 2;

// "SuspendTown" holds data and the resume count is below the limit.
bool hasTownSlot();
// "SuspendFieldMission" holds data and the resume count is below the limit.
bool hasFieldMissionSlot();
// "SuspendFieldMissionBattle" and "SuspendFieldMissionBattleReady" both hold data.
bool hasFieldMissionBattleSlots();
// "SuspendWaveMission" and "SuspendWaveMissionReady" both hold data and the count is below the
// limit.
bool hasWaveMissionSlots();

void clearTownSlot();
void clearFieldMissionSlot();
void clearWaveMissionSlot();
// "SuspendFieldMissionBattle" and "SuspendFieldMissionBattleReady", in one write.
void clearFieldMissionBattleSlots();
// The name the map menu's shortcut calls clearFieldMissionSlot by.
void clearFieldMissionSuspend();

// A battle slot and its ready slot, each under its own key (the key rows are named by slot),
// written together: both land or neither does.
void writeSuspendSlotPair(engine::CCArray* battleRecords, const std::string& battleSlot,
                          engine::CCArray* readyRecords, const std::string& readySlot);

// "suspend_restart_cnt" read as a number; 0 when nothing (or no number) is stored.
int getResumeCount();
// Stores the count plus one: the mission start screen, each time it starts with the resume flag.
void countResumeStart();
// Stores "0": the map scene or a battle scene finished its start.
void resetResumeCount();

// "suspend_restart_flg" is exactly "valid".
bool isSuspendRestartValid();
// The stored "mission_suspend" text as it is; "" when nothing is stored.
std::string getMissionSuspend();
// That text deciphered under the named record key; "" when nothing is stored or it does not
// decipher.
std::string decodeMissionSuspend(const std::string& keyName);
// The stored "dungeon_event_state"; "" when nothing is stored.
std::string getDungeonEventState();
// A value is stored under "screen_size".
bool hasScreenSize();
