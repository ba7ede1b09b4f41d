// The suspend slots: the byte-exact slot text, reading record texts back, the check value and
// generation, validate-then-apply with its refusals, clears and replay mode.

#include "tests/Classes/battle/suspend/SuspendTestRecords.h"

#include "Classes/net/Base64.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UserState.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace suspendtest;

namespace {

std::string stored(const std::string& key)
{
    return loadUserDefault(key).value_or("<missing>");
}

class SuspendSlotTest : public ::testing::Test {
protected:
    testsupport::TempDir root;
    std::vector<std::string> logged;
    SuspendManager* manager = SuspendManager::shared();

    void SetUp() override
    {
        engine::platform::setWritableDataRoot(root.path());
        engine::platform::PlatformUserDefaults::resetStandard();
        ASSERT_TRUE(loadSuspendTestKeys(root.path()));
        LogSink::setListener([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override
    {
        LogSink::setListener(nullptr);
        UserState::shared()->setReplayMode(false);
        KeyTable::clear();
        engine::platform::PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
    }

    // The slot's clear text, deciphered under its own key.
    std::string plainOf(const std::string& slot)
    {
        std::string plain;
        KeyTable::decryptText(KeyRole::Record, slot, stored(slot).c_str(), plain);
        return plain;
    }
    // Writes records that write `texts` into the slot.
    void writeRaw(const std::string& slot, std::initializer_list<const char*> texts)
    {
        engine::CCArray* list = new engine::CCArray();
        for (const char* text : texts) {
            RawRecord* record = new RawRecord(text);
            list->addObject(record);
            record->release();
        }
        manager->writeSuspendSlot(list, slot, slot);
        list->release();
    }
};

TEST_F(SuspendSlotTest, SlotTextIsEveryRecordTextFollowedByAnAt)
{
    CounterRecord* version = new CounterRecord();
    RawRecord* party = new RawRecord("{\"SUMMONP\":\"3\"}");
    RawRecord* empty = new RawRecord("");
    RawRecord* none = new RawRecord("none");
    version->toWrite = 100;
    engine::CCArray* list = listOf({version, party, empty, none});
    manager->writeSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot);
    // An empty record text is written as "{}" so the parts keep their places.
    EXPECT_EQ(plainOf(kSuspendTownSlot), "{\"COUNT\":\"100\"}\n{\"STEP\":\"200\"}@{\"SUMMONP\":\"3\"}@{}@none@");
    const std::string check = stored(SuspendManager::checkKeyOf(kSuspendTownSlot));
    EXPECT_EQ(check.find(':'), check.size() - 65) << "generation, a colon and 64 hex digits";
    EXPECT_EQ(check.substr(0, check.find(':')), stored(SuspendManager::kGenerationKey));

    version->toWrite = 0;
    EXPECT_EQ(manager->readSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot), SuspendReadResult::Read);
    EXPECT_EQ(version->count, 100);
    EXPECT_EQ(version->step, 200);
    EXPECT_EQ(party->calls.size(), 1u);
    EXPECT_TRUE(empty->calls.empty());
    EXPECT_TRUE(none->calls.empty()) << "the monster record's \"none\" is accepted and reads nothing";
    list->release();
}

TEST_F(SuspendSlotTest, FieldsArriveInKeyOrderWithRecordIndexZeroOnEveryLine)
{
    writeRaw(kSuspendTownSlot, {"{\"MAP_Y\":\"5\",\"MAP_X\":\"4\"}", "{}", "{\"B\":\"1\"}\n{\"A\":\"2\"}"});
    RawRecord* place = new RawRecord();
    RawRecord* nothing = new RawRecord();
    RawRecord* twoLines = new RawRecord();
    engine::CCArray* list = listOf({place, nothing, twoLines});
    ASSERT_EQ(manager->readSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot), SuspendReadResult::Read);
    using Call = PlaceRecord::Call;
    EXPECT_EQ(place->calls, (std::vector<Call>{Call{0, 0, "MAP_X", "4", false}, Call{0, 1, "MAP_Y", "5", true}}));
    EXPECT_TRUE(nothing->calls.empty());
    EXPECT_EQ(twoLines->calls, (std::vector<Call>{Call{0, 0, "B", "1", true}, Call{0, 0, "A", "2", true}}));
    list->release();
}

TEST_F(SuspendSlotTest, ValuesRoundTripWhateverTheyHold)
{
    // Quotes, backslashes, line feeds and "@" are escaped by the writer, so a name holding them
    // neither splits the slot nor the record.
    LivePlace place{"Ma\"r\\i@n\nor@", 4, -7};
    CounterRecord* after = new CounterRecord();
    after->toWrite = 9;
    engine::CCArray* list = listOf({new PlaceRecord(&place), after});
    manager->writeSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot);
    place = LivePlace{};
    ASSERT_EQ(manager->readSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot), SuspendReadResult::Read);
    EXPECT_EQ(place.name, "Ma\"r\\i@n\nor@");
    EXPECT_EQ(place.x, 4);
    EXPECT_EQ(place.y, -7);
    EXPECT_EQ(after->count, 9);
    list->release();
}

TEST_F(SuspendSlotTest, FloatsKeepSixDigitsAndReadBackAsTheirLeadingInteger)
{
    JsonGroup group("");
    group.newNode()->setFloat("MAP_X", 1234567.0f);
    EXPECT_EQ(group.toRecordText(), "{\"MAP_X\":\"1.23457e+06\"}");
    writeRaw(kSuspendTownSlot, {group.toRecordText().c_str()});
    LivePlace place;
    engine::CCArray* list = listOf({new PlaceRecord(&place)});
    ASSERT_EQ(manager->readSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot), SuspendReadResult::Read);
    EXPECT_EQ(place.x, 1);
    list->release();
}

TEST_F(SuspendSlotTest, EveryRecordResetsItsOwnFieldsSoAMissingPartMeansNothingSaved)
{
    CounterRecord* first = new CounterRecord();
    CounterRecord* second = new CounterRecord();
    first->toWrite = 3;
    engine::CCArray* one = listOf({first});
    manager->writeSuspendSlot(one, kSuspendTownSlot, kSuspendTownSlot);
    second->count = 8;  // left by an earlier read
    first->retain();
    engine::CCArray* two = listOf({first, second});
    ASSERT_EQ(manager->readSuspendSlot(two, kSuspendTownSlot, kSuspendTownSlot), SuspendReadResult::Read);
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(second->count, 0) << "no part: reset, not read";
    EXPECT_EQ(second->resets, 1);

    // More parts than records: the surplus is ignored.
    writeRaw(kSuspendTownSlot, {"{\"COUNT\":\"5\"}", "{\"COUNT\":\"6\"}", "{\"COUNT\":\"7\"}"});
    ASSERT_EQ(manager->readSuspendSlot(two, kSuspendTownSlot, kSuspendTownSlot), SuspendReadResult::Read);
    EXPECT_EQ(first->count, 5);
    EXPECT_EQ(second->count, 6);
    one->release();
    two->release();
}

TEST_F(SuspendSlotTest, AnEmptySlotReadsNothingQuietly)
{
    CounterRecord* record = new CounterRecord();
    record->count = 4;
    engine::CCArray* list = listOf({record});
    for (const char* value : std::initializer_list<const char*>{nullptr, "none", ""}) {
        if (value) saveUserDefault(kSuspendTownSlot, value);
        EXPECT_EQ(manager->readSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot), SuspendReadResult::Empty);
        EXPECT_FALSE(manager->hasSuspendSlot(kSuspendTownSlot));
    }
    EXPECT_EQ(record->count, 4);
    EXPECT_EQ(record->resets, 0);
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(stored(SuspendManager::refusedKeyOf(kSuspendTownSlot)), "<missing>");
    list->release();
}

// A damaged slot: what is done to the stored value, the check or the reading, and the reasons
// it may be refused for (the cipher decides between two where a garbled text might still
// unpad).
struct Damage {
    const char* name;
    std::function<void(std::string& value, std::string& check, std::string& keyName)> apply;
    std::set<SuspendReadResult> reasons;
};

std::string reencoded(const std::string& value, const std::function<void(std::vector<unsigned char>&)>& change)
{
    std::vector<unsigned char> bytes = base64::decode(value);
    change(bytes);
    return base64::encode(bytes.data(), bytes.size());
}

const std::set<SuspendReadResult> kGarbled = {SuspendReadResult::NotDecrypted, SuspendReadResult::CheckMismatch};

const Damage kDamages[] = {
    {"TruncatedToOneCharacter", [](std::string& v, std::string&, std::string&) { v.resize(1); },
     {SuspendReadResult::NotBase64}},
    {"TruncatedToHalf", [](std::string& v, std::string&, std::string&) { v.resize(v.size() / 2); },
     {SuspendReadResult::NotBase64, SuspendReadResult::NotDecrypted, SuspendReadResult::CheckMismatch}},
    {"OneCharacterShort", [](std::string& v, std::string&, std::string&) { v.pop_back(); },
     {SuspendReadResult::NotBase64}},
    {"TruncatedToWholeCipherBlocks",
     [](std::string& v, std::string&, std::string&) {
         v = reencoded(v, [](std::vector<unsigned char>& b) { b.resize(b.size() - 16); });
     },
     kGarbled},
    {"FlippedByte",
     [](std::string& v, std::string&, std::string&) {
         v = reencoded(v, [](std::vector<unsigned char>& b) { b[b.size() / 2] ^= 0x40; });
     },
     kGarbled},
    {"TwoBlocksSwapped",
     [](std::string& v, std::string&, std::string&) {
         v = reencoded(v, [](std::vector<unsigned char>& b) {
             std::swap_ranges(b.begin(), b.begin() + 16, b.begin() + 16);
         });
     },
     kGarbled},
    {"StrayByte", [](std::string& v, std::string&, std::string&) { v.insert(4, "\n"); },
     {SuspendReadResult::NotBase64}},
    {"WrongKey", [](std::string&, std::string&, std::string& key) { key = kSpareKeyName; },
     {SuspendReadResult::NotDecrypted, SuspendReadResult::MalformedPart}},
    {"CheckMissing", [](std::string&, std::string& c, std::string&) { c.clear(); }, {SuspendReadResult::CheckMismatch}},
    {"CheckOfAnotherValue",
     [](std::string&, std::string& c, std::string&) { c.back() = c.back() == '0' ? '1' : '0'; },
     {SuspendReadResult::CheckMismatch}},
    {"CheckWithoutGeneration", [](std::string&, std::string& c, std::string&) { c = c.substr(c.find(':')); },
     {SuspendReadResult::CheckMismatch}},
};

TEST_F(SuspendSlotTest, ADamagedSlotIsRefusedWholeWithItsReasonAndKeptAside)
{
    LivePlace place{"Quillmar", 12, 30};
    CounterRecord* counter = new CounterRecord();
    counter->toWrite = 77;
    engine::CCArray* list = listOf({new PlaceRecord(&place), counter});
    manager->writeSuspendSlot(list, kSuspendFieldMissionSlot, kSuspendFieldMissionSlot);
    const std::string goodValue = stored(kSuspendFieldMissionSlot);
    const std::string goodCheck = stored(SuspendManager::checkKeyOf(kSuspendFieldMissionSlot));

    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        std::string value = goodValue, check = goodCheck, keyName = kSuspendFieldMissionSlot;
        damage.apply(value, check, keyName);
        saveUserDefault(kSuspendFieldMissionSlot, value);
        saveUserDefault(SuspendManager::checkKeyOf(kSuspendFieldMissionSlot), check);
        place = LivePlace{"Orlenne", 1, 2};
        counter->count = 5;
        logged.clear();

        const SuspendReadResult result = manager->readSuspendSlot(list, keyName, kSuspendFieldMissionSlot);
        EXPECT_TRUE(damage.reasons.count(result)) << toString(result);
        EXPECT_EQ(place.name, "Orlenne");
        EXPECT_EQ(place.x, 1);
        EXPECT_EQ(counter->count, 5) << "not even reset";
        EXPECT_EQ(stored(SuspendManager::refusedKeyOf(kSuspendFieldMissionSlot)), value);
        EXPECT_EQ(stored(kSuspendFieldMissionSlot), value) << "the slot itself stays";
        // One line (the cipher may add its own, with lengths only) naming slot and reason.
        std::vector<std::string> ours;
        for (const std::string& line : logged) {
            EXPECT_EQ(line.find("Quillmar"), std::string::npos);
            if (value.size() > 8) {
                EXPECT_EQ(line.find(value.substr(0, 8)), std::string::npos);
            }
            if (line.find("SuspendManager") != std::string::npos) ours.push_back(line);
        }
        ASSERT_EQ(ours.size(), 1u);
        EXPECT_NE(ours[0].find(kSuspendFieldMissionSlot), std::string::npos);
        EXPECT_NE(ours[0].find(toString(result)), std::string::npos);
    }

    // Only the latest refused value of all slots is kept.
    saveUserDefault(kSuspendTownSlot, "AAAA");
    EXPECT_NE(manager->readSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot), SuspendReadResult::Read);
    EXPECT_EQ(stored(SuspendManager::refusedKeyOf(kSuspendTownSlot)), "AAAA");
    EXPECT_EQ(stored(SuspendManager::refusedKeyOf(kSuspendFieldMissionSlot)), "");
    list->release();
}

TEST_F(SuspendSlotTest, PartsNoWriterMakesAreRefused)
{
    for (const char* text : {"{\"A\":1}", "{\"A\":\"1\"", "[{\"A\":\"1\"}]", "\"text\"", "{\"A\":\"1\"} x",
                             "{\"A\":{\"B\":\"1\"}}", "nonesuch"}) {
        SCOPED_TRACE(text);
        writeRaw(kSuspendTownSlot, {"{\"COUNT\":\"2\"}", text});
        CounterRecord* counter = new CounterRecord();
        counter->count = 4;
        engine::CCArray* list = listOf({counter, new RawRecord()});
        EXPECT_EQ(manager->readSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot), SuspendReadResult::MalformedPart);
        EXPECT_EQ(counter->count, 4) << "the good first part is not applied either";
        list->release();
    }
}

TEST_F(SuspendSlotTest, APairSharesOneGenerationAndTheReadySlotPinsIt)
{
    CounterRecord* battle = new CounterRecord();
    CounterRecord* ready = new CounterRecord();
    engine::CCArray* battleList = listOf({battle});
    engine::CCArray* readyList = listOf({ready});
    auto writePair = [&](int n) {
        battle->toWrite = n;
        ready->toWrite = n;
        manager->writeSuspendSlots({SuspendSlotWrite{battleList, kSuspendWaveMissionSlot, kSuspendWaveMissionSlot},
                                    SuspendSlotWrite{readyList, kSuspendWaveMissionReadySlot, kSuspendWaveMissionReadySlot}});
    };
    writePair(1);
    ASSERT_EQ(manager->readSuspendSlot(readyList, kSuspendWaveMissionReadySlot, kSuspendWaveMissionReadySlot),
              SuspendReadResult::Read);
    const std::uint64_t generation = manager->getReadGeneration(kSuspendWaveMissionReadySlot);
    EXPECT_GT(generation, 0u);
    EXPECT_EQ(manager->readSuspendSlot(battleList, kSuspendWaveMissionSlot, kSuspendWaveMissionSlot, generation),
              SuspendReadResult::Read);
    EXPECT_EQ(battle->count, 1);

    // A battle slot of a later write does not go with the ready slot read before it.
    battle->toWrite = 2;
    manager->writeSuspendSlot(battleList, kSuspendWaveMissionSlot, kSuspendWaveMissionSlot);
    EXPECT_EQ(manager->readSuspendSlot(battleList, kSuspendWaveMissionSlot, kSuspendWaveMissionSlot, generation),
              SuspendReadResult::GenerationMismatch);
    EXPECT_EQ(battle->count, 1);
    // A value of an earlier write under the check of a later one does not read either.
    const std::string oldValue = stored(kSuspendWaveMissionReadySlot);
    writePair(3);
    saveUserDefault(kSuspendWaveMissionReadySlot, oldValue);
    EXPECT_EQ(manager->readSuspendSlot(readyList, kSuspendWaveMissionReadySlot, kSuspendWaveMissionReadySlot),
              SuspendReadResult::CheckMismatch);
    battleList->release();
    readyList->release();
}

TEST_F(SuspendSlotTest, ClearSuspendDataLeavesTheWaveReadySlotAndTheTownWhenAsked)
{
    for (bool includeTown : {false, true}) {
        SCOPED_TRACE(includeTown);
        for (const std::string& slot : slotNames()) writeRaw(slot, {"{}"});
        manager->clearSuspendData(includeTown);
        for (const std::string& slot : slotNames()) {
            const bool kept = slot == kSuspendWaveMissionReadySlot || (!includeTown && slot == kSuspendTownSlot);
            EXPECT_EQ(manager->hasSuspendSlot(slot), kept) << slot;
            if (!kept) {
                EXPECT_EQ(stored(slot), "none") << slot;
            }
        }
    }
    // The other parts' names for the clear.
    writeRaw(kSuspendTownSlot, {"{}"});
    clearSuspendSlot(nullptr, kSuspendTownSlot);
    EXPECT_EQ(stored(kSuspendTownSlot), "none");
}

TEST_F(SuspendSlotTest, ReplayModeSkipsWritesButReadsAndClears)
{
    CounterRecord* record = new CounterRecord();
    engine::CCArray* list = listOf({record});
    record->toWrite = 1;
    manager->writeSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot);
    const std::string before = stored(kSuspendTownSlot);
    UserState::shared()->setReplayMode(true);
    record->toWrite = 2;
    manager->writeSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot);
    EXPECT_EQ(stored(kSuspendTownSlot), before);
    EXPECT_EQ(readSuspendSlot(manager, list, kSuspendTownSlot, kSuspendTownSlot), SuspendReadResult::Read);
    EXPECT_EQ(record->count, 1);
    manager->clearSuspendSlot(kSuspendTownSlot);
    EXPECT_EQ(stored(kSuspendTownSlot), "none");
    list->release();
}

TEST_F(SuspendSlotTest, AMissingKeyWritesNothing)
{
    CounterRecord* record = new CounterRecord();
    engine::CCArray* list = listOf({record});
    manager->writeSuspendSlot(list, "NoSuchKey", kSuspendTownSlot);
    EXPECT_EQ(stored(kSuspendTownSlot), "<missing>");
    EXPECT_NE(logged.back().find(kSuspendTownSlot), std::string::npos);
    list->release();
}

}  // namespace
