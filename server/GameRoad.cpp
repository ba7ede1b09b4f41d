#include "server/GameRoad.h"

#include "server/ContentBuilder.h"

#include <picojson.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace server {
namespace {

constexpr const char* kRoadGameSetting = "OTX6Fmvu";
constexpr const char* kRoadBackgroundInfo = "lEHBdOEf";
constexpr const char* kRoadTitleInfo = "fhV5X6YB";
constexpr const char* kRoadInitialize = "04qVvMvu";
constexpr const char* kRoadCreateUser = "X3sMg0HR";
constexpr const char* kRoadUserInfo = "O38nCyd4";
constexpr const char* kRoadReinforcement = "AJhnI37s";
constexpr const char* kRoadMarquee = "BQYO8yh7";
constexpr const char* kRoadHomeUpdate = "Daud71Hn";
constexpr const char* kRoadSwitchUpdate = "mRPo5n2j";

constexpr const char* kRoadAccountTextKeys[4] = {"mESKDlqL", "iVN1HD3p", "RmcTgxDi", "NYVBQZG7"};
// The first user id handed out on an empty work folder.
constexpr long kRoadFirstUserId = 1000001;

// The rows of a JSON-lines table source, as objects of texts.
bool roadReadJsonLines(const std::string& path, std::vector<picojson::object>& rows, std::string& error)
{
    return forEachContentRecordLine(
        path,
        [&rows](const std::string& line, std::string& why) {
            picojson::value value;
            if (!picojson::parse(value, line).empty() || !value.is<picojson::object>()) {
                why = "not a JSON object";
                return false;
            }
            rows.push_back(value.get<picojson::object>());
            return true;
        },
        error);
}

std::string roadText(const picojson::object& row, const char* key)
{
    const auto it = row.find(key);
    return it != row.end() && it->second.is<std::string>() ? it->second.get<std::string>() : std::string();
}

int roadInt(const picojson::object& row, const char* key) { return std::atoi(roadText(row, key).c_str()); }

// The first node of a request group, or an empty object.
picojson::object roadNode(const GameRequest& request, const char* group)
{
    if (!request.payload.is<picojson::object>()) return {};
    const picojson::value& list = request.payload.get(group);
    if (list.is<picojson::array>() && !list.get<picojson::array>().empty() &&
        list.get<picojson::array>().front().is<picojson::object>())
        return list.get<picojson::array>().front().get<picojson::object>();
    if (list.is<picojson::object>()) return list.get<picojson::object>();
    return {};
}

std::string roadToken(std::size_t length)
{
    static const char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::string out;
    for (std::size_t i = 0; i < length; ++i) out.push_back(kDigits[device() % 16]);
    return out;
}

picojson::value roadAccountJson(const RoadAccount& account)
{
    picojson::object o;
    o["user_id"] = picojson::value(account.userId);
    o["name"] = picojson::value(account.name);
    o["device_id"] = picojson::value(account.deviceId);
    o["friend_id"] = picojson::value(account.friendId);
    o["contact_id"] = picojson::value(account.contactId);
    o["model_change_count"] = picojson::value(static_cast<double>(account.modelChangeCount));
    picojson::array texts;
    for (const std::string& text : account.accountTexts) texts.emplace_back(text);
    o["account_texts"] = picojson::value(texts);
    picojson::object switches;
    for (const auto& [group, bits] : account.switches) switches[std::to_string(group)] = picojson::value(bits);
    o["switches"] = picojson::value(switches);
    return picojson::value(o);
}

bool roadAccountFromJson(const picojson::value& value, RoadAccount& account)
{
    if (!value.is<picojson::object>()) return false;
    const picojson::object& o = value.get<picojson::object>();
    account.userId = roadText(o, "user_id");
    account.name = roadText(o, "name");
    account.deviceId = roadText(o, "device_id");
    account.friendId = roadText(o, "friend_id");
    account.contactId = roadText(o, "contact_id");
    const auto count = o.find("model_change_count");
    account.modelChangeCount = count != o.end() && count->second.is<double>() ? static_cast<int>(count->second.get<double>()) : 0;
    const auto texts = o.find("account_texts");
    if (texts != o.end() && texts->second.is<picojson::array>())
        for (std::size_t i = 0; i < 4 && i < texts->second.get<picojson::array>().size(); ++i)
            if (texts->second.get<picojson::array>()[i].is<std::string>())
                account.accountTexts[i] = texts->second.get<picojson::array>()[i].get<std::string>();
    const auto switches = o.find("switches");
    if (switches != o.end() && switches->second.is<picojson::object>())
        for (const auto& [group, bits] : switches->second.get<picojson::object>())
            if (bits.is<std::string>()) account.switches[std::atoi(group.c_str())] = bits.get<std::string>();
    return !account.userId.empty() && account.userId.find_first_not_of("0123456789") == std::string::npos;
}

// Writes a file whole or not at all: a temporary file beside it, flushed to the disk, renamed.
bool roadWriteAtomically(const std::string& path, const std::string& bytes)
{
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const bool written = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// The hexadecimal switch bits with bit `index` set (bit 0 the high bit of the first digit).
void roadSetSwitchBit(std::string& bits, int index)
{
    static const char kDigits[] = "0123456789abcdef";
    const std::size_t digit = static_cast<std::size_t>(index / 4);
    if (digit >= bits.size()) bits.resize(digit + 1, '0');
    const char c = bits[digit];
    const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0;
    bits[digit] = kDigits[value | (8 >> (index % 4))];
}

}  // namespace

bool readContentCatalog(const std::string& manifest, ContentCatalog& catalog, std::string& error)
{
    std::vector<ContentRow> rows;
    if (!readContentManifest(manifest, rows, error)) return false;
    catalog = ContentCatalog();
    std::map<std::pair<std::string, std::string>, int> resourceIds;  // (sub-folder, name) -> id
    for (const ContentRow& row : rows) {
        if (row.kind != "mst" && row.kind != "text") continue;
        catalog.masterFiles.push_back({row.key, row.version});
        catalog.masterVersion = std::max(catalog.masterVersion, row.version);
        std::vector<picojson::object> records;
        if (row.key == "F_RESOURCE_MST") {
            if (!roadReadJsonLines(row.source, records, error)) return false;
            for (const picojson::object& r : records)
                resourceIds[{roadText(r, "3LHdc6Qa"), roadText(r, "pJ56sAEo")}] = roadInt(r, "9ZCEWn0z");
        } else if (row.key == "F_SWITCH_MST") {
            if (!roadReadJsonLines(row.source, records, error)) return false;
            for (const picojson::object& r : records)
                catalog.switches[roadInt(r, "8vAYn3IX")] = {roadInt(r, "5opcUT9t"), roadInt(r, "QLfe23bu")};
        }
    }
    // The bonus table is the road's own: no client file is written from it.
    const std::string bonusTable = (std::filesystem::path(manifest).parent_path() / "road/dungeon_bonus.jsonl").string();
    if (std::filesystem::exists(bonusTable)) {
        std::vector<picojson::object> records;
        if (!roadReadJsonLines(bonusTable, records, error)) return false;
        for (const picojson::object& r : records)
            catalog.dungeonBonuses.push_back({roadInt(r, "id"), roadInt(r, "dungeon"), roadInt(r, "kind"), roadInt(r, "rate"),
                                              std::atoll(roadText(r, "starts").c_str()),
                                              std::atoll(roadText(r, "ends").c_str())});
    }
    std::map<int, ContentCatalog::Resource> resources;
    for (const ContentRow& row : rows) {
        if (row.kind == "mst" || row.kind == "text") continue;
        // A file no resource record names is fetched by its address alone, never by id.
        const auto id = resourceIds.find({row.subFolder, row.name});
        if (id == resourceIds.end()) continue;
        ContentCatalog::Resource& resource = resources[id->second];
        if (row.version > resource.version) resource = {id->second, row.version, row.subFolder, row.name};
        catalog.resourceVersion = std::max(catalog.resourceVersion, row.version);
    }
    for (const auto& entry : resources) catalog.resources.push_back(entry.second);
    return true;
}

const std::vector<std::string>& GameRoad::requestIds()
{
    static const std::vector<std::string> ids{kRoadGameSetting,  kRoadBackgroundInfo, kRoadTitleInfo, kRoadInitialize,
                                              kRoadCreateUser,   kRoadUserInfo,       kRoadReinforcement,
                                              kRoadMarquee,      kRoadHomeUpdate,     kRoadSwitchUpdate};
    return ids;
}

GameRoad::GameRoad(GameServer& game, Settings settings) : m_game(game), m_settings(std::move(settings)) {}

std::string GameRoad::accountFolder() const { return m_settings.workFolder + "/accounts"; }

bool GameRoad::install(std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(accountFolder(), ec);
    if (ec) {
        error = "cannot make the account folder " + accountFolder();
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_accounts.clear();
        m_lastUserId = kRoadFirstUserId - 1;
        for (const auto& entry : std::filesystem::directory_iterator(accountFolder(), ec)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            picojson::value value;
            RoadAccount account;
            if (!picojson::parse(value, text.str()).empty() || !roadAccountFromJson(value, account)) {
                error = "the account file " + entry.path().string() + " cannot be read";
                return false;
            }
            m_lastUserId = std::max(m_lastUserId, std::atol(account.userId.c_str()));
            m_accounts[account.userId] = account;
        }
    }
    for (const std::string& id : requestIds())
        m_game.handle(id, [this, id](const GameRequest& request) { return answer(id, request); });
    return true;
}

std::vector<RoadAccount> GameRoad::accounts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<RoadAccount> out;
    for (const auto& entry : m_accounts) out.push_back(entry.second);
    return out;
}

void GameRoad::messageNext(const std::string& requestId, const RoadMessage& message, int times)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < times; ++i) m_messages[requestId].push_back(message);
}

void GameRoad::setAppVersionPart(const std::string& requestId, const std::string& message, const std::string& storeUrl)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_appVersion[requestId] = {message, storeUrl};
}

void GameRoad::clearAppVersionParts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_appVersion.clear();
}

void GameRoad::failNext(const std::string& requestId, const GameFault& fault, int times)
{
    for (int i = 0; i < times; ++i) m_game.queueFaultFor(requestId, fault);
}

bool GameRoad::demand(const std::string& line, std::string& error)
{
    std::istringstream in(line);
    std::string verb, requestId;
    in >> verb;
    if (verb.empty() || verb[0] == '#') return true;
    if (verb == "app-version-off") {
        clearAppVersionParts();
        return true;
    }
    in >> requestId;
    const bool knownId = requestId == "*" || requestId.size() == 8;
    auto rest = [&in] {
        std::string text;
        std::getline(in >> std::ws, text);
        return text;
    };
    auto number = [](const std::string& word, long high, long& value) {
        if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos) return false;
        value = std::stol(word);
        return value <= high;
    };
    if ((verb == "fail" || verb == "cut") && knownId && requestId != "*") {
        std::string amount, timesText;
        in >> amount >> timesText;
        long value = 0, times = 1;
        if (number(amount, verb == "fail" ? 599 : 1L << 30, value) && (timesText.empty() || number(timesText, 1000, times)) &&
            (verb == "cut" || value >= 100)) {
            GameFault fault;
            if (verb == "fail") {
                fault.kind = GameFault::Kind::Status;
                fault.status = static_cast<int>(value);
            } else {
                fault.kind = GameFault::Kind::Truncate;
                fault.keepBytes = static_cast<std::size_t>(value);
            }
            failNext(requestId, fault, static_cast<int>(times));
            return true;
        }
    } else if (verb == "message" && knownId) {
        RoadMessage message;
        in >> message.value >> message.kind;
        message.text = rest();
        if (!message.kind.empty()) {
            messageNext(requestId, message);
            return true;
        }
    } else if (verb == "app-version" && knownId) {
        std::string url;
        in >> url;
        const std::string message = rest();
        if (!url.empty()) {
            setAppVersionPart(requestId, message, url);
            return true;
        }
    }
    error = "a demand reads fail|cut <request id> <number> [times], message <request id> <value> <kind> <text>, "
            "app-version <request id|*> <url> <text> or app-version-off, not: " + line;
    return false;
}

bool GameRoad::consumeDemandFile(const std::string& path, std::string& error)
{
    // Renamed first, so that a writer's next file is never half read nor lost.
    const std::string taken = path + ".taken";
    if (std::rename(path.c_str(), taken.c_str()) != 0) return true;
    std::vector<std::string> lines;
    readContentLines(taken, lines);
    std::remove(taken.c_str());
    for (const std::string& line : lines)
        if (!demand(line, error)) return false;
    return true;
}

void GameRoad::addVersionParts(GameAnswer& answer) const
{
    std::vector<AnswerRecord>& versions = answer.tags["v9eXq07H"];
    for (const ContentCatalog::MasterFile& file : m_settings.catalog.masterFiles)
        versions.push_back({{"a4hXTIm0", file.key}, {"wM9AfX6I", std::to_string(file.version)}});
    if (m_settings.catalog.resourceVersion > 0)
        versions.push_back({{"a4hXTIm0", "F_RSC_VERSION"}, {"wM9AfX6I", std::to_string(m_settings.catalog.resourceVersion)}});
    if (m_settings.catalog.masterVersion > 0)
        versions.push_back({{"a4hXTIm0", "F_MST_VERSION"}, {"wM9AfX6I", std::to_string(m_settings.catalog.masterVersion)}});
    std::vector<AnswerRecord>& resources = answer.tags["Y6j0NJho"];
    for (const ContentCatalog::Resource& resource : m_settings.catalog.resources)
        resources.push_back({{"9ZCEWn0z", std::to_string(resource.id)},
                             {"wM9AfX6I", std::to_string(resource.version)},
                             {"D0f6Cn7Q", resource.subFolder + "/" + resource.name},
                             {"dT2gJ1vH", "0"}});
}

void GameRoad::addAccountPart(GameAnswer& answer, const RoadAccount& account) const
{
    AnswerRecord record{{"9Tbns0eI", account.userId},
                        {"9qh17ZUf", account.name},
                        {"m3Wghr1j", account.friendId},
                        {"JC61TPqS", account.contactId},
                        {"6Nf5risL", std::to_string(account.modelChangeCount)}};
    for (int i = 0; i < 4; ++i) record[kRoadAccountTextKeys[i]] = account.accountTexts[i];
    answer.tags["FcSk8kL4"] = {record};
}

void GameRoad::addSwitchPart(GameAnswer& answer, const RoadAccount& account) const
{
    std::vector<AnswerRecord>& groups = answer.tags["8J1R5PXG"];
    for (const auto& [group, bits] : account.switches)
        groups.push_back({{"5opcUT9t", std::to_string(group)}, {"juA0Z4m7", bits}});
}

void GameRoad::addDungeonBonusPart(GameAnswer& answer) const
{
    const std::int64_t now = m_game.now();
    std::vector<AnswerRecord>& bonuses = answer.tags["19djzuNF"];
    for (const ContentCatalog::DungeonBonus& b : m_settings.catalog.dungeonBonuses)
        bonuses.push_back({{"T4uD8Lvk", std::to_string(b.id)},
                           {"U9iHsau3", std::to_string(b.dungeonId)},
                           {"f5De4ZpL", std::to_string(now + b.starts)},
                           {"qpUQ7cE8", std::to_string(now + b.ends)},
                           {"72aQA9wx", std::to_string(b.kind)},
                           {"Wn03VJXT", std::to_string(b.rate)}});
}

void GameRoad::addPlayerState(GameAnswer& answer, const RoadAccount& account) const
{
    addAccountPart(answer, account);
    // A new player's team: level 1, a full stamina bar and a little money.
    answer.tags["3oU9Ktb7"] = {{{"7wV3QZ80", "1"},
                                {"B6H34Mea", "0"},
                                {"7UR4J2SE", "3000"},
                                {"0XUs3Tv6", "0"},
                                {"B6kyCQ9M", "20"},
                                {"m0bD2zwU", "20"},
                                {"5sEbN01y", "0"}}};
    answer.tags["8PEB5o7G"] = {{{"DYTx1Is3", "1"}, {"r21y0YzS", "0"}}};
    addSwitchPart(answer, account);
}

RoadAccount* GameRoad::findAccount(const GameRequest& request)
{
    const picojson::object node = roadNode(request, "FcSk8kL4");
    const std::string userId = roadText(node, "9Tbns0eI");
    if (!userId.empty()) {
        const auto it = m_accounts.find(userId);
        return it == m_accounts.end() ? nullptr : &it->second;
    }
    const std::string device = roadText(node, "r7Jk2YYy");
    if (device.empty()) return nullptr;
    for (auto& entry : m_accounts)
        if (entry.second.deviceId == device) return &entry.second;
    return nullptr;
}

RoadAccount GameRoad::createAccount(const std::string& name, const std::string& deviceId)
{
    RoadAccount account;
    account.userId = std::to_string(++m_lastUserId);
    account.name = name;
    account.deviceId = deviceId;
    account.friendId = std::to_string(500000000 + m_lastUserId);
    account.contactId = roadToken(12);
    for (std::string& text : account.accountTexts) text = roadToken(16);
    return account;
}

bool GameRoad::saveAccount(const RoadAccount& account) const
{
    return roadWriteAtomically(accountFolder() + "/" + account.userId + ".json", roadAccountJson(account).serialize(true));
}

void GameRoad::addDemands(const std::string& requestId, GameAnswer& answer)
{
    for (const std::string& id : {requestId, std::string("*")}) {
        auto queued = m_messages.find(id);
        if (!answer.message && queued != m_messages.end() && !queued->second.empty()) {
            const RoadMessage& m = queued->second.front();
            answer.message = true;
            answer.messageValue = m.value;
            answer.messageKind = m.kind;
            answer.messageText = m.text;
            answer.messageSecond = m.second;
            queued->second.erase(queued->second.begin());
        }
        const auto app = m_appVersion.find(id);
        if (app != m_appVersion.end() && answer.tags.count("hcD0ej1v") == 0)
            answer.tags["hcD0ej1v"] = {{{"Wk1v6upb", app->second.first}, {"1X65WPLU", app->second.second}}};
    }
}

GameAnswer GameRoad::answer(const std::string& requestId, const GameRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    GameAnswer answer;
    if (requestId == kRoadGameSetting) {
        answer = gameSettingAnswer(m_settings.contentPort, m_settings.noticeHost);
    } else if (requestId == kRoadBackgroundInfo || requestId == kRoadTitleInfo) {
        addVersionParts(answer);
    } else if (requestId == kRoadInitialize) {
        // A known device (or stored user id) gets its account back; a new one gets none, which
        // sends the client to account creation.
        addVersionParts(answer);
        if (const RoadAccount* account = findAccount(request)) addAccountPart(answer, *account);
    } else if (requestId == kRoadCreateUser) {
        const picojson::object node = roadNode(request, "FcSk8kL4");
        const std::string name = roadText(node, "9qh17ZUf");
        if (name.empty()) {
            answer.message = true;
            answer.messageValue = "1";
            answer.messageKind = "1";
            answer.messageText = "A name is needed.";
        } else {
            RoadAccount account = createAccount(name, roadText(node, "r7Jk2YYy"));
            if (saveAccount(account)) {
                m_accounts[account.userId] = account;
                addPlayerState(answer, account);
            } else {
                answer.message = true;
                answer.messageValue = "1";
                answer.messageKind = "1";
                answer.messageText = "The account could not be stored.";
            }
        }
    } else if (requestId == kRoadUserInfo) {
        addVersionParts(answer);
        if (const RoadAccount* account = findAccount(request)) addPlayerState(answer, *account);
        addDungeonBonusPart(answer);
    } else if (requestId == kRoadHomeUpdate) {
        addDungeonBonusPart(answer);
    } else if (requestId == kRoadSwitchUpdate) {
        if (RoadAccount* account = findAccount(request)) {
            const std::string ids = roadText(roadNode(request, "0jqUZuT1"), "dIPkNn61");
            std::stringstream list(ids);
            for (std::string id; std::getline(list, id, ',');) {
                const auto known = m_settings.catalog.switches.find(std::atoi(id.c_str()));
                if (known != m_settings.catalog.switches.end())
                    roadSetSwitchBit(account->switches[known->second.group], known->second.index);
            }
            saveAccount(*account);
            addSwitchPart(answer, *account);
        }
    }
    // Support units and marquee answer with no parts: the road needs none of them.
    addDemands(requestId, answer);
    // A part with no record is left out, as the server does with nothing to say.
    for (auto it = answer.tags.begin(); it != answer.tags.end();)
        it = it->second.empty() ? answer.tags.erase(it) : std::next(it);
    return answer;
}

}  // namespace server
