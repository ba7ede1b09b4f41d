#pragma once
// The loaders of the localised-text tables: one per row of TextTableRows, made anew (and then
// owned by the master-data registry) each time the registry is built. A row's class is made by
// the maker registered under its class name; the analytics feature registers its two loader
// classes at start-up, and until then their rows are read by the plain text loader.

#include <functional>
#include <string>
#include <vector>

class MstDataLoader;
struct TextTableRow;

using TextLoaderMaker = std::function<MstDataLoader*(const TextTableRow& row)>;

// Registers (or replaces) the maker of a loader class. Main thread, at start-up.
void registerTextLoaderClass(const std::string& className, TextLoaderMaker maker);
// Tests: forgets the maker of a class.
void unregisterTextLoaderClass(const std::string& className);
// New loaders for every row, in row order, with key, file name and decode key of the row.
std::vector<MstDataLoader*> createTextLoaders();
// Makes createTextLoaders the registry's maker of text loaders and rebuilds the registry.
void installTextLoaders();
