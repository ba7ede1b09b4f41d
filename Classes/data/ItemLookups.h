#pragma once
// Lookups of item-like master records by id and kind that the reward functions do not cover:
// the rarity, and the reset of the resource download list. The item, equipment and materia
// masters belong to their features, which register their rarity lookups at start-up; until
// then the rarity reads 0. Main thread only.

#include <functional>

// The rarity of the record of `id` in the master of `kind` (20 item, 21 equipment, 22
// materia); 0 for an unknown id. A null lookup removes the kind's.
void setItemRarityLookup(int kind, std::function<int(int id)> lookup);
// Kinds 20, 21 and 22 read their master; kind 60 (recipe book) reads the rarity of the reward
// the book stands for; every other kind, important items included, gives 0.
int getItemRarity(int id, int kind);

// Stores the current resource version as "parent_resource_version", then empties the list of
// resources waiting for download.
void clearDownloadResourceList();
