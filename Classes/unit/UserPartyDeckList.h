#pragma once
// The player's party decks. The shared list is the deck set in use; the deck table keeps the
// three deck sets (story, arena, colosseum) the player switches between, so the index of the
// set in use is the slot of the table that holds it. Main thread only.

#include "engine/CCArray.h"

class UserPartyDeck;

class UserPartyDeckList : public engine::CCArray {
public:
    static constexpr int kDeckTableSize = 3;

    // Empty, autoreleased.
    static UserPartyDeckList* create();
    // The deck set in use; null until one is set.
    static UserPartyDeckList* shared();
    // Retains the new set and releases the one held before.
    static void setShared(UserPartyDeckList* list);
    // The deck set of a table slot (0 to 2), null outside or when empty; setting retains.
    static UserPartyDeckList* getTableEntry(int index);
    static void setTableEntry(int index, UserPartyDeckList* list);

    // The first UserPartyDeck of the set with the id; null when none has it.
    UserPartyDeck* getPartyDeck(int deckId) const;
};

// The slot of the deck table that holds the shared deck set; 0 when none does.
int getCurrentPartyDeckIndex();

// Drops every summoned beast's unit link and has every deck of the deck set in use link its
// beasts to its members again.
void refreshDeckBeastLinks();
