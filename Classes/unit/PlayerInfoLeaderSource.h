#pragma once
// Hands the player-information screen the leader of the party in use: the leader member (kind 0)
// of the player's deck in use, found among the player's units by its id text, with its master
// name and rarity, level and totals.

struct PlayerInfoLeader;
class UnitInfoBase;

// Fills the leader from the unit; false for null.
bool fillPlayerInfoLeader(UnitInfoBase* unit, PlayerInfoLeader& leader);
// Registers the source with the screen.
void installPlayerInfoLeaderSource();
