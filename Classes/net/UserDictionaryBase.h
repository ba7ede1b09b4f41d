#pragma once
// The base of the collection records that remember which entries (units, items, equipment,
// monsters, abilities) the player has met: one text of hexadecimal digits with one flag per
// entry, entry i in digit i / 4, bit 3 - (i mod 4). Each subclass maps an id to its entry.

#include "Classes/data/BitDataBase.h"

#include "engine/CCObject.h"

#include <string>

class UserDictionaryBase : public engine::CCObject {
public:
    UserDictionaryBase() = default;
    ~UserDictionaryBase() override = default;

    // The entry index of the id; negative for an id the record does not know.
    virtual int getEntryIndex(int id) = 0;

    const std::string& getText() { return flags.getBits(); }
    void setText(const std::string& text) { flags.setBits(text); }
    bool isFlagOn(int id);
    // Sets the id's flag; false for an unknown id (text unchanged) or a flag already set.
    bool setFlag(int id);

private:
    BitDataBase flags;
};
