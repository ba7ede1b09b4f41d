#pragma once
// Hands the player-information screen the leader of the party in use: the first unit of the
// shared deck set, with its master name and rarity, level and totals.

struct PlayerInfoLeader;
class UnitInfoBase;

// Fills the leader from the unit; false for null.
bool fillPlayerInfoLeader(UnitInfoBase* unit, PlayerInfoLeader& leader);
// Registers the source with the screen.
void installPlayerInfoLeaderSource();
