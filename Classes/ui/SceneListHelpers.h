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
class CCDictionary;
class CCNode;
class CCString;
} // namespace engine

// The text under the key of a dictionary of texts; one shared empty text when the key is
// missing or holds something else, so callers never test for null.
engine::CCString* findOrDefault(engine::CCDictionary* dictionary, const std::string& key);

// A record whose text may be left unset, the record kind then providing its own.
class DefaultTextRecord {
public:
    virtual ~DefaultTextRecord() = default;
    void setText(const std::string& text) { m_text = text; }
    const std::string& getText() const { return m_text; }
    virtual std::string getDefaultText() const { return std::string(); }

private:
    std::string m_text;
};
// The record's text when set (not empty), else the default its kind provides.
std::string getTextOrDefault(const DefaultTextRecord& record);

// A check a screen asks with its own argument before it shows one of two nodes.
class ToggleCheck {
public:
    virtual ~ToggleCheck() = default;
    virtual bool check(int args) const = 0;
};
struct CheckedToggle {
    const ToggleCheck* check = nullptr;
    engine::CCNode* whenFailing = nullptr;  // shown while the check fails
    engine::CCNode* whenPassing = nullptr;  // shown while it passes
};
// Asks the check (a missing check fails): passing hides the first node and shows the second,
// failing the other way round. Either node may be null.
void toggleByCheck(const CheckedToggle& record, int args);

// Both nodes of a two-part display (either may be null) take the grey (100, 100, 100).
void setPairGrayed(engine::CCNode* first, engine::CCNode* second);
// The item list's tab sheet and its layout table "layout/item/layout_itemList_Tab.csv" at (0, 0).
void loadItemListTabs(GameScene* scene);
