#pragma once
// Whether a unit gets a season-event ability in a mission, for the screens that mark such units.

// Mission id -1 stands for the player's current mission. False when the unit master, the
// mission master or the mission's dungeon has no record. Otherwise true when a season-event
// group aimed at the mission's dungeon or at the mission itself has an ability set that
// applies to the unit (either of its unit conditions holds) and lists an ability whose type
// the ability-type table holds.
bool hasSeasonEventAbility(int unitId, int missionId);
