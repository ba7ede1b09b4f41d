#pragma once
// Joins the item, important-item, recipe-book and recipe masters to the shared lookups: the
// reward names, icons and recipe results (getItemMstByType of types 20, 23 and 60), the item
// rarities (getItemRarity, which the reward icons' rarity marks read) and the recipe entries'
// background images. Called once at start-up; main thread only.

void installItemMasterLookups();
