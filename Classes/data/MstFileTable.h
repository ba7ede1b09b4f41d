#pragma once
// Every master table the manager registers, as data: file key, 8-character file name, table
// class, loader kind, container, whether it is loaded with the master data ("at start") and
// whether the opening tutorial needs it; in registration order. Four further tables have a
// key and a file but are never registered.
//
// A table's class lives with its feature, which hands its shared-instance accessor to
// `registerTable` at start-up. Until then the row is served by a placeholder loader of the
// row's kind (MstPlaceholderLoader) that keeps version and file name, checks that every line
// decrypts to a JSON object and stores nothing.

#include <cstddef>
#include <functional>
#include <string>

class MstDataLoader;

enum class MstLoaderKind {
    Plain,     // the table reads its own rows
    Parsable,  // rows go to the table's response part
    Seekable,  // an index of row offsets, rows read on demand
};

struct MstFileRow {
    const char* key;
    const char* fileName;
    const char* className;
    MstLoaderKind kind;
    const char* container;
    bool atStart;
    bool tutorial;
};

class MstFileTable {
public:
    // The registered tables in registration order.
    static const MstFileRow* rows(std::size_t& count);
    // The four tables that are never registered.
    static const MstFileRow* unregisteredRows(std::size_t& count);
    // The row of a registered or unregistered table; null for any other key.
    static const MstFileRow* find(const std::string& key);

    // A feature's table class takes over the row of `key` (main thread, at start-up). The
    // accessor answers the table's loader part; the table is never destroyed.
    static void registerTable(const std::string& key, std::function<MstDataLoader*()> accessor);
    // Tests: the row goes back to its placeholder.
    static void unregisterTable(const std::string& key);
    // The loader of a row: the registered table's, else the row's placeholder (made once).
    static MstDataLoader* loaderFor(const MstFileRow& row);
};
