#pragma once
// Suspend records of the tests' own (a place, a counter with a field of its own, raw texts), the
// generated slot keys, and a user-defaults root in a fresh folder. Shared by the suspend tests,
// the storage child that the kill soak ends, and the slot reader's fuzz target.

#include "Classes/battle/suspend/SuspendBase.h"
#include "Classes/battle/suspend/SuspendManager.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/KeyTable.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "engine/CCArray.h"

#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace suspendtest {

// The live objects the records copy from and into.
struct LivePlace {
    std::string name;
    int x = 0;
    int y = 0;
};

// Copies straight between its one line and a live place (as most records do): NAME, MAP_X,
// MAP_Y. Notes every readParam call.
class PlaceRecord : public SuspendBase {
public:
    explicit PlaceRecord(LivePlace* place) : m_place(place) {}
    using Call = std::tuple<int, int, std::string, std::string, bool>;  // record, field, key, value, last
    std::vector<Call> calls;

    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override
    {
        calls.emplace_back(recordIndex, fieldIndex, key, value, last);
        const std::string k = key;
        if (k == "NAME") m_place->name = value;
        if (k == "MAP_X") m_place->x = StrToInt(value);
        if (k == "MAP_Y") m_place->y = StrToInt(value);
        return true;
    }
    std::string toText() override
    {
        JsonGroup group("");
        JsonNode* node = group.newNode();
        node->setString("NAME", m_place->name);
        node->setInt("MAP_X", m_place->x);
        node->setInt("MAP_Y", m_place->y);
        return group.toRecordText();
    }

private:
    LivePlace* m_place;
};

// Keeps what it reads in a field of its own (as the battle-ready record does) and writes a
// number it is given: COUNT on the first line, STEP on the second.
class CounterRecord : public SuspendBase {
public:
    int count = 0;
    int step = 0;
    int toWrite = 0;
    int resets = 0;

    bool readParam(int, int, const char* key, const char* value, bool) override
    {
        if (std::string(key) == "COUNT") count = StrToInt(value);
        if (std::string(key) == "STEP") step = StrToInt(value);
        return true;
    }
    std::string toText() override
    {
        JsonGroup group("");
        group.newNode()->setInt("COUNT", toWrite);
        group.newNode()->setInt("STEP", toWrite * 2);
        return group.toRecordText();
    }
    void resetSuspendFields() override
    {
        count = 0;
        step = 0;
        ++resets;
    }
};

// Writes the text it is given as it is (an empty one, the monster record's "none", lines of
// its own) and notes every readParam call.
class RawRecord : public SuspendBase {
public:
    explicit RawRecord(std::string text = std::string()) : text(std::move(text)) {}
    std::string text;
    std::vector<PlaceRecord::Call> calls;

    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override
    {
        calls.emplace_back(recordIndex, fieldIndex, key, value, last);
        return true;
    }
    std::string toText() override { return text; }
};

// An array of the records (retained by it); the caller releases the array.
inline engine::CCArray* listOf(std::initializer_list<SuspendBase*> records)
{
    engine::CCArray* list = new engine::CCArray();
    for (SuspendBase* record : records) {
        list->addObject(record);
        record->release();
    }
    return list;
}

// The six slot names, and a spare key name under which no slot is written.
inline const std::vector<std::string>& slotNames()
{
    static const std::vector<std::string> names = {kSuspendTownSlot,          kSuspendFieldMissionSlot,
                                                   kSuspendFieldMissionBattleSlot, kSuspendFieldMissionBattleReadySlot,
                                                   kSuspendWaveMissionSlot,   kSuspendWaveMissionReadySlot};
    return names;
}
constexpr const char* kSpareKeyName = "SuspendSpare";

// Writes a key file of generated 12-character "record" keys (one per slot and the spare key,
// drawn from `seed`) into `folder` and loads it.
inline bool loadSuspendTestKeys(const std::string& folder, unsigned int seed = 4242u)
{
    static const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937 rng(seed);
    const std::string path = folder + "/suspend-keys.tsv";
    std::ofstream file(path, std::ios::trunc);
    std::vector<std::string> names = slotNames();
    names.push_back(kSpareKeyName);
    for (const std::string& name : names) {
        std::string key;
        for (int i = 0; i < 12; ++i) key += kAlnum[rng() % 62];
        file << "record " << name << " " << key << "\n";
    }
    file.close();
    return KeyTable::loadForTesting(path);
}

}  // namespace suspendtest
