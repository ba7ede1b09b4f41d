#pragma once
// The game server's answers for the road from start-up through title and login to the home
// screen: game settings, background-download and title information, initialise, account
// creation, the player's state, support units, marquee, routine home update and switch
// updates. Accounts are kept in a work folder, one file per account, so that a second run of
// the client (or of the server) finds the player again.
//
// The user-information answer and the routine home update also carry the dungeon bonuses
// ("19djzuNF") of the bonus table "road/dungeon_bonus.jsonl" beside the manifest, when there is
// one: a readable row per bonus ({"id", "dungeon", "kind", "rate", "starts", "ends"}, numbers
// as texts), its times in seconds from the moment of the answer so that the demo's campaigns
// are always running.
//
// Version parts come from the content catalog (the manifest the content tree was built from):
// "v9eXq07H" lists every master and text file by file key with its version, then the resource
// and master set versions; "Y6j0NJho" lists every resource file by its resource id.
//
// On demand, for tests and the run command: a server message ("bCf65yoK") on the next answers
// to a request id, an application-version part ("hcD0ej1v") on the answers to a request id (or
// to every request), and transport faults on the next exchanges of a request id. The same
// demands can be given as text lines (`demand`), which the server program reads from its
// command line and from a demand file.

#include "server/GameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace server {

// What the road's answers list of the content tree.
struct ContentCatalog {
    struct MasterFile {
        std::string key;
        int version = 0;
    };
    struct Resource {
        int id = 0;
        int version = 0;
        std::string subFolder, name;
    };
    struct Switch {
        int group = 0;
        int index = 0;
    };
    std::vector<MasterFile> masterFiles;  // manifest order, one entry per file key
    std::vector<Resource> resources;      // one entry per resource id, the highest version
    std::map<int, Switch> switches;       // switch id -> group and bit, from the switch table
    struct DungeonBonus {
        int id = 0, dungeonId = 0, kind = 0, rate = 0;
        std::int64_t starts = 0, ends = 0;  // seconds from the answer's server time
    };
    std::vector<DungeonBonus> dungeonBonuses;  // the bonus table, in file order
    int masterVersion = 0;                // the highest master or text file version
    int resourceVersion = 0;              // the highest resource file version
};

// Reads the catalog of a manifest: its table and resource rows, the resource table's source
// (to give resource files their ids), the switch table's source and the bonus table beside the
// manifest when there is one. False with `error` when
// the manifest or those sources cannot be read. Resource files that no resource record names
// are left out of the resource list.
bool readContentCatalog(const std::string& manifest, ContentCatalog& catalog, std::string& error);

// One player account as the server keeps it.
struct RoadAccount {
    std::string userId, name, deviceId, friendId, contactId;
    int modelChangeCount = 0;
    std::string accountTexts[4];          // "mESKDlqL", "iVN1HD3p", "RmcTgxDi", "NYVBQZG7"
    std::map<int, std::string> switches;  // group -> hexadecimal bits
};

// A server message part.
struct RoadMessage {
    std::string value, kind, text, second;  // "D8aznm56", "5oHZM9zK", "Wk1v6upb", "8o6GLMTw"
};

class GameRoad {
public:
    struct Settings {
        std::string workFolder;  // accounts are kept in <workFolder>/accounts
        int contentPort = 0;
        std::string noticeHost;
        ContentCatalog catalog;
    };

    // The request ids the road answers.
    static const std::vector<std::string>& requestIds();

    GameRoad(GameServer& game, Settings settings);
    GameRoad(const GameRoad&) = delete;
    GameRoad& operator=(const GameRoad&) = delete;

    // Reads the accounts of the work folder and registers the handlers; false with `error`
    // when an account file cannot be read.
    bool install(std::string& error);

    // On demand. `requestId` "*" stands for every request of the road.
    void messageNext(const std::string& requestId, const RoadMessage& message, int times = 1);
    void setAppVersionPart(const std::string& requestId, const std::string& message, const std::string& storeUrl);
    void clearAppVersionParts();
    void failNext(const std::string& requestId, const GameFault& fault, int times = 1);
    // The text form, one demand a line:
    //   fail <request id> <HTTP status> [times]
    //   cut <request id> <bytes kept> [times]
    //   message <request id> <value> <kind> <text...>
    //   app-version <request id|*> <store URL> <message...>
    //   app-version-off
    // False with `error` (nothing done) for a line of another form.
    bool demand(const std::string& line, std::string& error);
    // Applies the lines of a demand file and removes it; nothing when there is none. False with
    // `error` at the first refused line (the lines before it are applied).
    bool consumeDemandFile(const std::string& path, std::string& error);

    std::vector<RoadAccount> accounts() const;

private:
    GameAnswer answer(const std::string& requestId, const GameRequest& request);
    void addVersionParts(GameAnswer& answer) const;
    void addAccountPart(GameAnswer& answer, const RoadAccount& account) const;
    void addPlayerState(GameAnswer& answer, const RoadAccount& account) const;
    void addSwitchPart(GameAnswer& answer, const RoadAccount& account) const;
    void addDungeonBonusPart(GameAnswer& answer) const;
    void addDemands(const std::string& requestId, GameAnswer& answer);
    RoadAccount* findAccount(const GameRequest& request);
    RoadAccount createAccount(const std::string& name, const std::string& deviceId);
    bool saveAccount(const RoadAccount& account) const;
    std::string accountFolder() const;

    GameServer& m_game;
    Settings m_settings;
    mutable std::mutex m_mutex;
    std::map<std::string, RoadAccount> m_accounts;  // by user id
    long m_lastUserId = 0;
    std::map<std::string, std::vector<RoadMessage>> m_messages;
    std::map<std::string, std::pair<std::string, std::string>> m_appVersion;
};

}  // namespace server
