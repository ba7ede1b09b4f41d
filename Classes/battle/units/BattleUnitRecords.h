#pragma once
// The small records a battle unit keeps in its lists (events, received actions and damage, AI
// executions, charged power, passive use limits, per-turn damage, song recoveries, appearance
// changes). Each is a reference-counted object made by create() (autoreleased) with its fields
// at their initial values. Records whose words belong to the unit's action, AI and appearance
// code are declared here empty and gain their fields with that code. Main thread only.

#include "Classes/battle/BattleUnit.h"

#include "engine/CCObject.h"

#include <string>

// The common create of the unit's records: a new record, autoreleased.
template <class T>
T* createUnitRecord()
{
    T* record = new T();
    record->autorelease();
    return record;
}

// An animation reserved for later in the unit's action.
class BattleUnit::AnimeReserveData : public engine::CCObject {
public:
    static AnimeReserveData* create() { return createUnitRecord<AnimeReserveData>(); }
};

// An event queued on a unit: kind 1 from effect type 47, kind 4 a deferred ailment with the text
// "kind~turns~", kind 5 a deferred kind-61 buff.
class BattleUnit::BattleEventData : public engine::CCObject {
public:
    static BattleEventData* create() { return createUnitRecord<BattleEventData>(); }
    BattleUnit* from = nullptr;  // not retained
    BattleUnit* to = nullptr;    // not retained
    int kind = 0;
    int value = 0;
    std::string text;
};

// One action the unit received (kind, a skill value, the skill id, the battle's turn count).
class BattleUnit::ReceivedActionInfo : public engine::CCObject {
public:
    static ReceivedActionInfo* create() { return createUnitRecord<ReceivedActionInfo>(); }
    int kind = 0;
    int skillValue = 0;
    int skillId = 0;
    int turnCount = 0;
};

// One hit the unit received: kind 1 physical or 2 magic, its element text and the battle's count.
class BattleUnit::ReceivedDamageInfo : public engine::CCObject {
public:
    static ReceivedDamageInfo* create() { return createUnitRecord<ReceivedDamageInfo>(); }
    int kind = 0;
    std::string elementText;
    int count = 0;
};

// One portion of a divided hit.
class BattleUnit::DamageDivData : public engine::CCObject {
public:
    static DamageDivData* create() { return createUnitRecord<DamageDivData>(); }
};

// A candidate skill of the AI's choice.
class BattleUnit::AiSkillData : public engine::CCObject {
public:
    static AiSkillData* create() { return createUnitRecord<AiSkillData>(); }
};

// One execution the AI recorded for a rule.
class BattleUnit::AIExecute : public engine::CCObject {
public:
    static AIExecute* create() { return createUnitRecord<AIExecute>(); }
};

// Damage dealt to the unit at every turn end (effect type 1010 sets the three further values).
class BattleUnit::DamageEveryTurnData : public engine::CCObject {
public:
    static DamageEveryTurnData* create() { return createUnitRecord<DamageEveryTurnData>(); }
    BattleUnit* unit = nullptr;  // not retained
    int kind = 0;
    int value = 0;
    int extra[3] = {};
};

// A recovery by song: the target, the buff kind and its values text.
class BattleUnit::SingRecoverData : public engine::CCObject {
public:
    static SingRecoverData* create() { return createUnitRecord<SingRecoverData>(); }
    BattleUnit* target = nullptr;  // not retained
    int buffKind = 0;
    std::string valuesText;
};

// The unit's appearance record, created on first use.
class BattleUnit::AvatarData : public engine::CCObject {
public:
    static AvatarData* create() { return createUnitRecord<AvatarData>(); }
};

// A colour change of the unit, found or created by kind and id.
class BattleUnit::AvatarColorChange : public engine::CCObject {
public:
    static AvatarColorChange* create() { return createUnitRecord<AvatarColorChange>(); }
    int kind = 0;
    int id = 0;
    unsigned int colour = 0;
    int duration = 0;
};

// One after-image sample of the unit's motion.
class BattleUnit::AfterImageLog : public engine::CCObject {
public:
    static AfterImageLog* create() { return createUnitRecord<AfterImageLog>(); }
};

// A charge of power waiting for the unit's next action: the amount, the (never positive) rate
// of the paying stat while active, whether it is in force and the skill that charged it. The
// physical record (SavePowerData) lowers DEF, the magic record (SaveMagicPowerData) MND; the two
// are distinct types over these members.
class BattleUnitChargeRecord : public engine::CCObject {
public:
    virtual int getValue() const { return m_value; }
    virtual void setValue(int value) { m_value = value; }
    virtual int getStatRate() const { return m_statRate; }
    virtual void setStatRate(int rate) { m_statRate = rate; }
    virtual bool isActive() const { return m_active; }
    virtual void setActive(bool active) { m_active = active; }
    virtual int getSkillId() const { return m_skillId; }
    virtual void setSkillId(int id) { m_skillId = id; }

    // One charge of p0 under the cap p1 with rate p2: value = min(cap, value + amount) (64-bit
    // sum), the rate made non-positive, the skill id stored and the record active.
    void charge(int amount, int cap, int rate, int skillId);
    // stat + applyPercent(stat, statRate), truncated, while active; the stat otherwise.
    int applyToStat(int stat) const;

protected:
    BattleUnitChargeRecord() = default;

private:
    int m_value = 0;
    int m_statRate = 0;
    bool m_active = false;
    int m_skillId = 0;
};

class BattleUnit::SavePowerData : public BattleUnitChargeRecord {
public:
    static SavePowerData* create() { return createUnitRecord<SavePowerData>(); }
};

class BattleUnit::SaveMagicPowerData : public BattleUnitChargeRecord {
public:
    static SaveMagicPowerData* create() { return createUnitRecord<SaveMagicPowerData>(); }
};

// The use record of one limited passive of one unit, looked up by passive type and key.
class BattleUnit::PassiveLimitData : public engine::CCObject {
public:
    static PassiveLimitData* create() { return createUnitRecord<PassiveLimitData>(); }
    virtual int getPassiveType() const { return m_passiveType; }
    virtual void setPassiveType(int type) { m_passiveType = type; }
    virtual std::string getKey() const { return m_key; }
    virtual void setKey(const std::string& key) { m_key = key; }
    virtual int getUseCount() const { return m_useCount; }
    virtual void setUseCount(int count) { m_useCount = count; }
    virtual int isArmed() const { return m_armed; }
    virtual void setArmed(int armed) { m_armed = armed; }

private:
    int m_passiveType = 0;
    std::string m_key;
    int m_useCount = 0;
    int m_armed = 0;
};
