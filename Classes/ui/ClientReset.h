#pragma once
// The full client reset run when the player goes back to the title: every player-state holder,
// master-data list, cache and piece of screen chrome is emptied so that the next login starts
// clean, and what the user defaults keep is read again. Feature folders register the clearing
// of their own lists and holders (the framework does not know them). Main thread only.

#include <functional>

enum class ClientResetStage {
    // The master-data lists held in memory and the player's item-like lists.
    kLists,
    // The feature holders cleared last.
    kHolders,
};

// Adds a step to the stage (steps run in the order added).
void addClientResetHook(ClientResetStage stage, std::function<void()> hook);
// Forgets every registered step.
void clearClientResetHooks();

// Music and message, player state, master lists, screen chrome and layouts, the stored
// versions and flags read again, then the feature holders.
void resetClientState();
