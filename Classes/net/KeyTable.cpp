#include "Classes/net/KeyTable.h"

#include "Classes/net/TextCipher.h"
#include "Classes/util/LogSink.h"

#include <openssl/crypto.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <utility>

#ifndef CLIENT_KEY_FILE_DEFAULT
#define CLIENT_KEY_FILE_DEFAULT ""
#endif

namespace {

using Rows = std::map<std::pair<KeyRole, std::string>, std::string>;

struct TableState {
    std::shared_mutex mutex;
    Rows rows;
};

TableState& tableState()
{
    static TableState state;
    return state;
}

void wipe(Rows& rows)
{
    for (auto& row : rows) OPENSSL_cleanse(&row.second[0], row.second.size());
    rows.clear();
}

struct LengthRule {
    std::size_t min;
    std::size_t max;
    bool onlyMinOrMax;  // request keys: 8 or 10, nothing between
};

LengthRule lengthRule(KeyRole role)
{
    switch (role) {
    case KeyRole::Request: return {8, 10, true};
    case KeyRole::File:
    case KeyRole::Record:
    case KeyRole::UrlQuery: return {8, 16, false};
    case KeyRole::Content:
    case KeyRole::Backup: return {8, kCipherKeyMaxBytes, false};
    case KeyRole::Sdk: return {8, 256, false};
    }
    return {1, 0, false};
}

// Why a value is refused for the role, or null when it is taken. Never mentions the value.
const char* refusal(KeyRole role, const std::string& value)
{
    for (unsigned char c : value)
        if (c <= 0x20 || c >= 0x7F) return "a value holds a byte outside printable ASCII";
    const LengthRule rule = lengthRule(role);
    const std::size_t n = value.size();
    if (n < rule.min || n > rule.max) return "the value's length is outside the role's range";
    if (rule.onlyMinOrMax && n != rule.min && n != rule.max) return "the value's length is outside the role's range";
    return nullptr;
}

void logRefused(const std::string& path, int line, const char* reason)
{
    LogSink::write("KeyTable: " + path + " line " + std::to_string(line) + " refused: " + reason +
                   "; nothing loaded");
}

}  // namespace

bool KeyTable::roleFromWord(const std::string& word, KeyRole& role)
{
    static const std::pair<const char*, KeyRole> kWords[] = {
        {"request", KeyRole::Request}, {"file", KeyRole::File},       {"record", KeyRole::Record},
        {"url", KeyRole::UrlQuery},    {"content", KeyRole::Content}, {"backup", KeyRole::Backup},
        {"sdk", KeyRole::Sdk},
    };
    for (const auto& w : kWords) {
        if (word == w.first) {
            role = w.second;
            return true;
        }
    }
    return false;
}

bool KeyTable::loadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) {
        LogSink::write("KeyTable: cannot read the key file \"" + path + "\"; nothing loaded");
        return false;
    }
    Rows rows;
    std::string line;
    int number = 0;
    bool ok = true;
    while (ok && std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        std::string role, name, value, extra;
        if (!(fields >> role) || role[0] == '#') {
            OPENSSL_cleanse(&line[0], line.size());
            continue;
        }
        fields >> name >> value;
        const bool extraField = static_cast<bool>(fields >> extra);
        OPENSSL_cleanse(&line[0], line.size());
        KeyRole r{};
        const char* reason = nullptr;
        if (value.empty() || extraField) reason = "a row needs exactly three fields (role, name, value)";
        else if (!roleFromWord(role, r)) reason = "unknown role";
        else if (rows.count({r, name})) reason = "a second row for the same role and name";
        else reason = refusal(r, value);
        if (reason) {
            logRefused(path, number, reason);
            ok = false;
        } else {
            rows.emplace(std::make_pair(r, name), value);
        }
        OPENSSL_cleanse(&value[0], value.size());
        OPENSSL_cleanse(&extra[0], extra.size());
    }
    if (!ok) {
        wipe(rows);
        return false;
    }
    for (const auto& row : rows)
        LogSink::registerSecret("key." + std::to_string(static_cast<int>(row.first.first)) + "." + row.first.second,
                                row.second);
    TableState& state = tableState();
    std::unique_lock<std::shared_mutex> lock(state.mutex);
    wipe(state.rows);
    state.rows.swap(rows);
    return true;
}

bool KeyTable::loadConfigured()
{
    const char* setting = std::getenv("CLIENT_KEY_FILE");
    return loadFile(setting && *setting ? setting : CLIENT_KEY_FILE_DEFAULT);
}

bool KeyTable::loadForTesting(const std::string& path) { return loadFile(path); }

void KeyTable::clear()
{
    TableState& state = tableState();
    std::unique_lock<std::shared_mutex> lock(state.mutex);
    wipe(state.rows);
}

bool KeyTable::has(KeyRole role, const std::string& name)
{
    TableState& state = tableState();
    std::shared_lock<std::shared_mutex> lock(state.mutex);
    return state.rows.count({role, name}) != 0;
}

bool KeyTable::withValue(KeyRole role, const std::string& name,
                         const std::function<void(const std::string& value)>& use)
{
    TableState& state = tableState();
    std::shared_lock<std::shared_mutex> lock(state.mutex);
    const auto it = state.rows.find({role, name});
    if (it == state.rows.end()) return false;
    use(it->second);
    return true;
}

void KeyTable::encryptText(KeyRole role, const std::string& name, const char* plain, std::string& out)
{
    out.clear();
    if (role == KeyRole::Sdk) return;
    if (!withValue(role, name, [&](const std::string& key) { encryptAes256Base64(plain, key.c_str(), out); }))
        LogSink::write("KeyTable: no key \"" + name + "\" to encrypt with");
}

bool KeyTable::decryptText(KeyRole role, const std::string& name, const char* cipherText, std::string& out)
{
    out.clear();
    if (role == KeyRole::Sdk) return false;
    bool ok = false;
    if (!withValue(role, name, [&](const std::string& key) { ok = decryptBase64Aes256(cipherText, key.c_str(), out); }))
        LogSink::write("KeyTable: no key \"" + name + "\" to decrypt with");
    return ok;
}

bool KeyTable::handToSdk(const std::string& name, const std::function<void(const char* value)>& bridge)
{
    return withValue(KeyRole::Sdk, name, [&](const std::string& key) { bridge(key.c_str()); });
}
