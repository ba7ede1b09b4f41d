#include "Classes/battle/suspend/SuspendManager.h"

#include "Classes/battle/suspend/SuspendBase.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UserState.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/MainThread.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCArray.h"

#include <openssl/evp.h>
#include <picojson.h>

#include <optional>
#include <utility>

const char* const kSuspendTownSlot = "SuspendTown";
const char* const kSuspendFieldMissionSlot = "SuspendFieldMission";
const char* const kSuspendFieldMissionBattleSlot = "SuspendFieldMissionBattle";
const char* const kSuspendFieldMissionBattleReadySlot = "SuspendFieldMissionBattleReady";
const char* const kSuspendWaveMissionSlot = "SuspendWaveMission";
const char* const kSuspendWaveMissionReadySlot = "SuspendWaveMissionReady";

const char* const SuspendManager::kGenerationKey = "Suspend#generation";

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

const char* const kAllSlots[] = {kSuspendTownSlot,          kSuspendFieldMissionSlot,
                                 kSuspendFieldMissionBattleSlot, kSuspendFieldMissionBattleReadySlot,
                                 kSuspendWaveMissionSlot,   kSuspendWaveMissionReadySlot};

bool isBase64Letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// What the writer stores: whole groups of four, at most two "=" and only at the end. (The
// cipher's own decoder skips stray bytes; a stored slot must not have any.)
bool isWellFormedBase64(const std::string& text)
{
    if (text.empty() || text.size() % 4 != 0) return false;
    std::size_t padding = 0;
    for (char c : text) {
        if (c == '=') {
            if (++padding > 2) return false;
        } else if (padding > 0 || !isBase64Letter(c)) {
            return false;
        }
    }
    return true;
}

std::string sha256Hex(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return std::string();
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

// A decimal 64-bit number made of digits only; nothing for anything else (a sign, a blank, an
// overflow).
std::optional<std::uint64_t> parseGeneration(const std::string& text)
{
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::string checkValueOf(std::uint64_t generation, const std::string& storedValue)
{
    return std::to_string(generation) + ":" + sha256Hex(storedValue);
}

// The generation of a check value that belongs to `storedValue`; nothing when it is missing,
// malformed or made for another value.
std::optional<std::uint64_t> verifiedGeneration(const std::string& check, const std::string& storedValue)
{
    const std::size_t colon = check.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::optional<std::uint64_t> generation = parseGeneration(check.substr(0, colon));
    if (!generation || *generation == 0) return std::nullopt;
    if (check.compare(colon + 1, std::string::npos, sha256Hex(storedValue)) != 0) return std::nullopt;
    return generation;
}

// A line a record writes: one JSON object of text values, read to its end, or the monster
// record's "none".
bool isRecordLine(const std::string& line)
{
    if (line == "none") return true;
    picojson::value value;
    std::string error;
    const auto end = picojson::parse(value, line.begin(), line.end(), &error);
    if (!error.empty() || end != line.end() || !value.is<picojson::object>()) return false;
    for (const auto& field : value.get<picojson::object>())
        if (!field.second.is<std::string>()) return false;
    return true;
}

// A record's text: at least one line, every non-empty line a record line.
bool isRecordPart(const std::string& part)
{
    bool anyLine = false;
    std::size_t start = 0;
    while (start <= part.size()) {
        std::size_t end = part.find('\n', start);
        if (end == std::string::npos) end = part.size();
        if (end > start) {
            if (!isRecordLine(part.substr(start, end - start))) return false;
            anyLine = true;
        }
        start = end + 1;
    }
    return anyLine;
}

// The parts of a slot text as the writer makes it: every record's text followed by "@", none
// of them empty. False for anything else.
bool splitSlotText(const std::string& text, std::vector<std::string>& parts)
{
    if (text.empty() || text.back() != '@') return false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t at = text.find('@', start);
        if (at == start) return false;  // an empty part: no writer makes one
        std::string part = text.substr(start, at - start);
        if (!isRecordPart(part)) return false;
        parts.push_back(std::move(part));
        start = at + 1;
    }
    return true;
}

SuspendBase* recordAt(engine::CCArray* records, unsigned int index)
{
    return dynamic_cast<SuspendBase*>(records->objectAtIndex(index));
}

std::string slotTextOf(engine::CCArray* records)
{
    std::string text;
    const unsigned int count = records ? records->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        SuspendBase* record = recordAt(records, i);
        std::string part = record ? record->toText() : std::string();
        // An empty text would vanish at the split and hand every later part to the record
        // before its own.
        text += part.empty() ? "{}" : part;
        text += '@';
    }
    return text;
}

std::uint64_t storedGeneration()
{
    return parseGeneration(loadUserDefault(SuspendManager::kGenerationKey).value_or("")).value_or(0);
}

}  // namespace

const char* toString(SuspendReadResult result)
{
    switch (result) {
    case SuspendReadResult::Read: return "read";
    case SuspendReadResult::Empty: return "empty";
    case SuspendReadResult::NotBase64: return "not Base64";
    case SuspendReadResult::NotDecrypted: return "not decrypted";
    case SuspendReadResult::CheckMismatch: return "check mismatch";
    case SuspendReadResult::GenerationMismatch: return "generation mismatch";
    case SuspendReadResult::MalformedPart: return "malformed part";
    }
    return "unknown";
}

SuspendManager* SuspendManager::shared()
{
    static SuspendManager* instance = new SuspendManager();
    return instance;
}

std::string SuspendManager::checkKeyOf(const std::string& slotName)
{
    return slotName + "#check";
}

std::string SuspendManager::refusedKeyOf(const std::string& slotName)
{
    return slotName + "#refused";
}

void SuspendManager::writeSuspendSlot(engine::CCArray* records, const std::string& keyName,
                                      const std::string& slotName)
{
    writeSuspendSlots({SuspendSlotWrite{records, keyName, slotName}});
}

void SuspendManager::writeSuspendSlots(const std::vector<SuspendSlotWrite>& slots)
{
    ASSERT_MAIN_THREAD("SuspendManager::writeSuspendSlots");
    // Replaying past chapters must not overwrite the player's real suspended play.
    if (slots.empty() || UserState::shared()->isReplayMode()) return;
    const std::uint64_t generation = storedGeneration() + 1;
    Entries entries;
    for (const SuspendSlotWrite& slot : slots) {
        std::string cipherText;
        KeyTable::encryptText(KeyRole::Record, slot.keyName, slotTextOf(slot.records).c_str(), cipherText);
        if (cipherText.empty()) {
            LogSink::write("SuspendManager: slot \"" + slot.slotName + "\" not written: its key is missing");
            return;
        }
        entries.emplace_back(checkKeyOf(slot.slotName), checkValueOf(generation, cipherText));
        entries.emplace_back(slot.slotName, std::move(cipherText));
    }
    entries.emplace_back(kGenerationKey, std::to_string(generation));
    saveUserDefaults(entries);
}

SuspendReadResult SuspendManager::readSuspendSlot(engine::CCArray* records, const std::string& keyName,
                                                  const std::string& slotName, std::uint64_t requiredGeneration)
{
    ASSERT_MAIN_THREAD("SuspendManager::readSuspendSlot");
    if (!hasSuspendSlot(slotName)) return SuspendReadResult::Empty;
    const std::string stored = loadUserDefault(slotName).value_or("");

    SuspendReadResult refusal = SuspendReadResult::Read;
    std::string plain;
    std::optional<std::uint64_t> generation;
    std::vector<std::string> parts;
    if (!isWellFormedBase64(stored)) {
        refusal = SuspendReadResult::NotBase64;
    } else if (!KeyTable::decryptText(KeyRole::Record, keyName, stored.c_str(), plain)) {
        refusal = SuspendReadResult::NotDecrypted;
    } else if (!(generation = verifiedGeneration(loadUserDefault(checkKeyOf(slotName)).value_or(""), stored))) {
        refusal = SuspendReadResult::CheckMismatch;
    } else if (requiredGeneration != 0 && *generation != requiredGeneration) {
        refusal = SuspendReadResult::GenerationMismatch;
    } else if (!splitSlotText(plain, parts)) {
        refusal = SuspendReadResult::MalformedPart;
    }
    if (refusal != SuspendReadResult::Read) {
        refuse(slotName, stored, refusal);
        return refusal;
    }

    // The whole slot holds: every record forgets its own earlier state, then reads its part.
    const unsigned int count = records ? records->count() : 0;
    for (unsigned int i = 0; i < count; ++i)
        if (SuspendBase* record = recordAt(records, i)) record->resetSuspendFields();
    for (unsigned int i = 0; i < count && i < parts.size(); ++i)
        if (SuspendBase* record = recordAt(records, i)) ResponseData::parseText(record, parts[i]);
    m_readGenerations[slotName] = *generation;
    return SuspendReadResult::Read;
}

std::uint64_t SuspendManager::getReadGeneration(const std::string& slotName) const
{
    const auto it = m_readGenerations.find(slotName);
    return it == m_readGenerations.end() ? 0 : it->second;
}

void SuspendManager::refuse(const std::string& slotName, const std::string& storedValue, SuspendReadResult reason)
{
    // The name and the reason only: the value is the player's data.
    LogSink::write("SuspendManager: slot \"" + slotName + "\" refused: " + toString(reason));
    // One refused value is kept for support, never more: the latest.
    Entries entries;
    for (const char* slot : kAllSlots) {
        const std::string key = refusedKeyOf(slot);
        if (slot != slotName && !loadUserDefault(key).value_or("").empty()) entries.emplace_back(key, "");
    }
    entries.emplace_back(refusedKeyOf(slotName), storedValue);
    saveUserDefaults(entries);
}

void SuspendManager::clearSuspendSlot(const std::string& slotName)
{
    clearSuspendSlots({slotName});
}

void SuspendManager::clearSuspendSlots(const std::vector<std::string>& slotNames)
{
    ASSERT_MAIN_THREAD("SuspendManager::clearSuspendSlots");
    Entries entries;
    for (const std::string& slot : slotNames) {
        entries.emplace_back(slot, "none");
        entries.emplace_back(checkKeyOf(slot), "");
    }
    saveUserDefaults(entries);
}

void SuspendManager::clearSuspendData(bool includeTown)
{
    std::vector<std::string> slots;
    if (includeTown) slots.push_back(kSuspendTownSlot);
    for (const char* slot : {kSuspendWaveMissionSlot, kSuspendFieldMissionSlot, kSuspendFieldMissionBattleSlot,
                             kSuspendFieldMissionBattleReadySlot})
        slots.push_back(slot);
    clearSuspendSlots(slots);
}

bool SuspendManager::hasSuspendSlot(const std::string& slotName) const
{
    const std::optional<std::string> stored = loadUserDefault(slotName);
    return stored && !stored->empty() && *stored != "none";
}

SuspendReadResult readSuspendSlot(SuspendManager* manager, engine::CCArray* records, const std::string& keyName,
                                  const std::string& slotName)
{
    return (manager ? manager : SuspendManager::shared())->readSuspendSlot(records, keyName, slotName);
}

void clearSuspendSlot(const void* ignored, const std::string& slotName)
{
    (void)ignored;
    SuspendManager::shared()->clearSuspendSlot(slotName);
}
