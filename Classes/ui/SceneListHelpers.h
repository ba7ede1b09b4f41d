#pragma once
// Small tests and lookups that list screens of many features share: rectangle and bit tests,
// kind filters, stored-setting checks, path pieces and single master-data rows.

#include "engine/CCGeometry.h"

#include <cstdint>
#include <string>

// Edges included.
bool isPointInRect(const engine::CCPoint& point, const engine::CCRect& rect);
// Bit number `bit` (0..63) of the flags; false for any other bit number.
bool isBitSet(int bit, std::uint64_t flags);
bool isKindOneOrSix(int kind);
// Flags 0 pass every kind; else kind k (1..5) passes when bit k - 1 is set.
bool matchesFiveKindBits(int kind, int flags);
// Flags 0 pass every entry; else bit 0 passes an entry in the library (state 1) and bit 1 one
// that is not (state 0).
bool matchesLibraryStateBits(int libraryState, int flags);
// The user-defaults value of the key exists, is not empty and is not "none".
bool isUserDefaultSet(const std::string& key);
// The part after the last "/" (the whole path without one).
std::string fileNameFromPath(const std::string& path);
// The master-data row at (offset, length) of the file: false when the file cannot be opened
// or the row does not lie wholly inside it (or is longer than a row may be).
bool readMstRecord(const std::string& path, std::uint32_t offset, std::uint32_t length, std::string& out);

class GameScene;
namespace engine {
class CCNode;
}

// Both nodes of a two-part display (either may be null) take the grey (100, 100, 100).
void setPairGrayed(engine::CCNode* first, engine::CCNode* second);
// The item list's tab sheet and its layout table "layout/item/layout_itemList_Tab.csv" at (0, 0).
void loadItemListTabs(GameScene* scene);
