#pragma once
// Bonus campaigns on single dungeons (half energy, more experience, more drops, more gil), as
// the server announces them in the part "19djzuNF": at most one per dungeon, the whole table
// replaced by every answer that carries the part. The energy cost rule and the campaign plates
// read them, with the test of whether the running energy-reduction event covers a dungeon.
//
// The part fills the table on the response worker; screens read it on the main thread once the
// answer has been handed over.

#include "Classes/data/MstDataDictionary.h"
#include "Classes/net/BaseResponse.h"
#include "engine/CCObject.h"

#include <cstdint>

class DungeonMst;
class EventSetMst;

class DungeonBonusMst : public engine::CCObject {
public:
    // Campaign kinds.
    static constexpr int kKindHalfEnergy = 1;
    static constexpr int kKindExperience = 2;
    static constexpr int kKindUnitDrop = 3;
    static constexpr int kKindMaterialDrop = 4;
    static constexpr int kKindGil = 5;

    // Autoreleased, every field 0.
    static DungeonBonusMst* create();

    // The dungeon id: the table keys bonuses by dungeon, not by their own id.
    virtual int getKey() const { return m_dungeonId; }
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    virtual int getDungeonId() const { return m_dungeonId; }
    virtual void setDungeonId(int id) { m_dungeonId = id; }
    // Server epoch seconds.
    virtual int getStartTime() const { return m_startTime; }
    virtual void setStartTime(int time) { m_startTime = time; }
    virtual int getEndTime() const { return m_endTime; }
    virtual void setEndTime(int time) { m_endTime = time; }
    virtual int getKind() const { return m_kind; }
    virtual void setKind(int kind) { m_kind = kind; }
    // Percent (200 is twice); shown for kinds 2 and 5.
    virtual int getRate() const { return m_rate; }
    virtual void setRate(int rate) { m_rate = rate; }

    // start <= server time <= end, both ends inclusive.
    bool isActive() const;
    // End time minus server time; negative once passed.
    std::int64_t getRemainingSeconds() const;

private:
    DungeonBonusMst() = default;

    int m_id = 0;
    int m_dungeonId = 0;
    int m_startTime = 0;
    int m_endTime = 0;
    int m_kind = 0;
    int m_rate = 0;
};

class DungeonBonusMstList : public MstDataDictionary<int, DungeonBonusMst*> {
public:
    // The one table, empty until an answer fills it.
    static DungeonBonusMstList* shared();

    // The dungeon's bonus, or null.
    DungeonBonusMst* getBonus(int dungeonId) const { return objectForKey(dungeonId); }
    // The dungeon's bonus when it runs now, else null.
    DungeonBonusMst* getActiveBonus(int dungeonId) const;

private:
    DungeonBonusMstList() = default;
};

// Empties the table when the part begins. Fields: "T4uD8Lvk" id, "U9iHsau3" dungeon id,
// "f5De4ZpL" start, "qpUQ7cE8" end, "72aQA9wx" kind, "Wn03VJXT" rate (text that is not a
// number reads 0); other keys are ignored. At the row's last field the record replaces the
// dungeon's entry. Always true.
class DungeonBonusMstResponse : public BaseResponse {
public:
    ~DungeonBonusMstResponse() override;
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    // Gives the part's tag a factory (start-up).
    static void registerTag();

private:
    DungeonBonusMst* m_record = nullptr;  // retained while its row is read
};

// Whether the energy-reduction event covers the dungeon: false for a null dungeon or event,
// or an event outside start <= server time < end; otherwise the event's reduction rules decide
// for the dungeon's world, land, area and dungeon (no mission).
bool isDungeonReductionTarget(const DungeonMst* dungeon, const EventSetMst* event);
