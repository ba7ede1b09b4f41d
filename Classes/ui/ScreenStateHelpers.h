#pragma once
// Small helpers of the screens that read the player's state, the server clock or a scene: waits,
// team experience towards the next level, panel layers and text copies.

#include <cstdint>
#include <string>

class GameScene;
class UString;

// The stored time minus the current server time, in seconds.
std::int64_t getSecondsUntil(std::int64_t storedTime);
// The scene's content layer for a panel kind: kinds 0, 1 and 2 use content layers 1, 2 and 8,
// any other kind content layer 14.
int getPanelLayerIndex(const GameScene& scene, int panelKind);
// An owned copy of the UTF-8 bytes (autoreleased); null for null bytes.
UString* createUStringFromUtf8(const char* bytes, std::uint32_t length);
// How far the team has come from its level's total towards the next level's, in percent: 100
// when the next level needs less than one more point (or there is none).
int getNextLevelExpPercent();
// The experience the player still needs for the next level as decimal text, from the team
// record and the player-level table; "-----" at the highest level.
std::string nextLevelExpText();
