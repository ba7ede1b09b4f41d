#pragma once
// The named web pages the client opens (help, contact, terms, shop and gacha details, serial
// codes, ...), from "F_URL_MST": name -> URL text. A value that is not a full URL is completed:
// the serial-code and holdings pages with the game server's page base, every other page with
// the notice host of the game settings and the player's language folder.

#include "Classes/data/GenericDictionary.h"
#include "Classes/data/MstDataLoader.h"
#include "engine/CCString.h"

#include <string>

class UrlMst : public GenericDictionary<std::string, engine::CCString*>, public MstDataLoader {
public:
    // The one table, made on first use (not loaded by it).
    static UrlMst* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // Row field "gu8McTA6" is the name, "1X65WPLU" the URL text; a repeated name replaces.
    void readRecord(const picojson::object& row) override;
    void clearData() override;

    // "" for a name not in the table; a value starting with "http://" or "https://" as it
    // stands; "SERIAL_CODE_URL" and "VEMRA_POSSESSIONS_URL" after the game server's page base;
    // any other after the notice host ("P_GS_NOTICE_HOST_SERVER"), "/" and the language folder.
    std::string getUrl(const std::string& name);

    UrlMst() = default;
};
