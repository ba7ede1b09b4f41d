#pragma once
// The analytics events of a mission's life ("Dungeon Select", "Dungeon Start", ...), built
// from its master record and sent to the analytics-event service. Main thread only.

#include "Classes/mission/MissionMstList.h"

#include <string>

// Sends "Dungeon " + suffix with the mission's ids, its category under "Type" and the master
// texts of its names. Nothing for a null record or for the tutorial mission (the server
// constant "TUTORIAL_MISSION_ID").
void reportMissionEvent(const std::string& suffix, const MissionMst* mission);

// The "Start" event; then, when the mission costs energy and the team level is at least the
// server constant "DUNGEON_NO_COST_LV", the energy spent under the mission's category.
void trackMissionStart(const MissionMst* mission);
