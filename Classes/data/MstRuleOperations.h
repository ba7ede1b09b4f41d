#pragma once
// Small operations over master tables used by single features: the unit price of a tradable
// item and the callback that undoes the scramble of a file read from a packed archive.

#include <cstddef>
#include <functional>

namespace engine {
class CCString;
}

// Tradable item kinds.
constexpr int kTradableItem = 20;
constexpr int kTradableEquipment = 21;
constexpr int kTradableMateria = 22;
constexpr int kTradableRecipeBook = 60;

// The unit price of the item `id` of a tradable kind, looked up in the table of that kind; 0
// for another kind or an id the table does not hold. The item tables live in their feature
// folders and register their price lookups here at start-up (a lookup answers false for an id
// it does not hold); until they do, every price is 0.
int getTradableItemPrice(int id, int kind);
void registerTradableItemPrices(int kind, std::function<bool(int id, int& price)> lookup);

// The load-time callback of an archive entry stored scrambled: undoes the scramble of `data`
// in place under the entry's base file name, then releases `name`. 0 at once for a null name;
// otherwise 0 when the bytes were unscrambled and -1 when they were not (no data).
int descrambleLoadedFile(engine::CCString* name, unsigned char* data, std::size_t length);
