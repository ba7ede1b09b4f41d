#pragma once
// The one table of named text parameters that fill the "<param=key>" placeholders of localised
// texts. A screen stores its values before it fetches a text; a game screen empties the table
// when it enters the stage. Main thread only.

#include "engine/CCDictionary.h"

#include <string>

class ParamList : public engine::CCDictionary {
public:
    ParamList() = default;

    // The shared table, made on first use and kept for the whole process.
    static ParamList* shared();

    // The value's decimal text (empty if the stream fails) under the key.
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    // The text under the key; "" when absent.
    std::string getString(const std::string& key) const;
};
