#pragma once
// The six suspend slots of the user defaults. A slot holds "none" (or nothing) or the one-line
// Base64 cipher text, under the slot's own "record" key, of its records' texts each followed by
// "@". Beside each slot "<slot>#check" holds "<generation>:<SHA-256 of the stored Base64 text in
// lower-case hex>"; the generation is a 64-bit counter ("Suspend#generation") that every slot
// write advances, shared by the slots written together.
//
// Writing sets every slot of one write with its check value and the counter, then writes the
// user defaults through once: after a crash at any moment the file holds all of them old or
// all of them new. Reading validates the whole slot first (Base64, decryption, check value,
// generation, every part) and applies it only when all of it holds; a refused slot leaves the
// records and live objects as they were, logs one line with the slot's name and the reason (no
// content), and keeps the refused value under "<slot>#refused" for support (only the latest
// refused value of all slots is kept).
//
// The check guards against corruption (a torn or damaged value, a value of another write), not
// against tampering: the keys ship with the client and the cipher has no MAC, so the server stays
// authoritative over what a resumed mission reports.
//
// Main thread only.

#include "engine/CCObject.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class CCArray;
}

// The six slot names.
extern const char* const kSuspendTownSlot;                    // "SuspendTown"
extern const char* const kSuspendFieldMissionSlot;            // "SuspendFieldMission"
extern const char* const kSuspendFieldMissionBattleSlot;      // "SuspendFieldMissionBattle"
extern const char* const kSuspendFieldMissionBattleReadySlot; // "SuspendFieldMissionBattleReady"
extern const char* const kSuspendWaveMissionSlot;             // "SuspendWaveMission"
extern const char* const kSuspendWaveMissionReadySlot;        // "SuspendWaveMissionReady"

// What a slot read found. Everything but Read left the records untouched.
enum class SuspendReadResult {
    Read,                // validated and applied
    Empty,               // missing, empty or "none": nothing to read (not a refusal)
    NotBase64,           // the stored value is not one well-formed Base64 text
    NotDecrypted,        // it does not decrypt under the key to a non-empty text
    CheckMismatch,       // the check value is missing, malformed or belongs to another value
    GenerationMismatch,  // the slot was written by another write than the one required
    MalformedPart,       // a part is not what a record writes
};

// "read", "empty", "not Base64", ... for log lines and test messages.
const char* toString(SuspendReadResult result);

// One slot of a write: its record list, the name of its key in the key table, its name.
struct SuspendSlotWrite {
    engine::CCArray* records;
    std::string keyName;
    std::string slotName;
};

class SuspendManager : public engine::CCObject {
public:
    static SuspendManager* shared();

    // Writes one slot (a write of its own, with a generation of its own). Skipped in replay mode.
    void writeSuspendSlot(engine::CCArray* records, const std::string& keyName, const std::string& slotName);
    // Writes the slots together under one new generation with one write of the user defaults
    // (a battle's two slots). Skipped in replay mode; nothing is written when a key is missing.
    void writeSuspendSlots(const std::vector<SuspendSlotWrite>& slots);

    // Reads a slot into the records (part i into record i; records past the last part only
    // reset). `requiredGeneration` other than 0 refuses a slot of another write (the battle
    // slot must come from the write of the ready slot read before it).
    SuspendReadResult readSuspendSlot(engine::CCArray* records, const std::string& keyName,
                                      const std::string& slotName, std::uint64_t requiredGeneration = 0);
    // The generation of the last read of the slot that was applied; 0 when none was.
    std::uint64_t getReadGeneration(const std::string& slotName) const;

    // Stores "none" under the slot (and clears its check value), written through at once.
    void clearSuspendSlot(const std::string& slotName);
    // The same for several slots with one write.
    void clearSuspendSlots(const std::vector<std::string>& slotNames);
    // Empties "SuspendWaveMission", "SuspendFieldMission", "SuspendFieldMissionBattle" and
    // "SuspendFieldMissionBattleReady", and "SuspendTown" too when asked; never
    // "SuspendWaveMissionReady".
    void clearSuspendData(bool includeTown);

    // A value is stored under the slot and it is neither empty nor "none".
    bool hasSuspendSlot(const std::string& slotName) const;

    // The user-defaults keys beside a slot.
    static std::string checkKeyOf(const std::string& slotName);
    static std::string refusedKeyOf(const std::string& slotName);
    static const char* const kGenerationKey;

private:
    SuspendManager() = default;
    void refuse(const std::string& slotName, const std::string& storedValue, SuspendReadResult reason);

    std::map<std::string, std::uint64_t> m_readGenerations;
};

// The names other parts of the client call the slot operations by.
// readSuspendSlot(manager, records, key, slot): the manager's read (the manager argument is the
// shared instance).
SuspendReadResult readSuspendSlot(SuspendManager* manager, engine::CCArray* records, const std::string& keyName,
                                  const std::string& slotName);
// clearSuspendSlot(ignored, slot): the manager's clear; the first argument is not used.
void clearSuspendSlot(const void* ignored, const std::string& slotName);
