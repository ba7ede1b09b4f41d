#pragma once
// Every localised-text table, as data, in the order its loaders are created and registered:
// file key, 8-character file name, the name of its decode key in the key table (role "file"),
// the loader class and whether the opening tutorial needs it. The season-event ability type
// descriptions have no file of their own: their row names the ability-name file and key, so
// one download serves both.

#include <cstddef>
#include <string>

struct TextTableRow {
    const char* key;
    const char* fileName;
    const char* decodeKey;
    const char* className;  // "zvMstTextLocalizationData", or one of the two analytics loaders
    bool tutorial;
};

class TextTableRows {
public:
    // The 103 rows in registration order.
    static const TextTableRow* rows(std::size_t& count);
    // The row of a text file key; null for any other key.
    static const TextTableRow* find(const std::string& key);
};
