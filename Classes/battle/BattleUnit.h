#pragma once
// A combatant of a battle: a battle object that owns the unit's whole battle record (HP, MP, the
// limit-burst gauge, stat parts, buffs, ailments, passives, action status, per-turn records,
// display links) and answers the family's virtual interface. The concrete classes are
// PlayerUnit, AlliancePlayerUnit, ArenaRivalUnit (characters), MonsterUnit, DmgRankMonsterUnit
// and EnemyUnit; a plain BattleUnit is never made.
//
// Every list and component is created by the constructor, so no operation meets a missing list;
// the destructor releases them in the fixed order of the record. Every random draw that decides
// the unit's battle logic comes from the unit's own generator (rollRandom, rollChance,
// rollRandomFloat), which reseedRandom derives from the battle state's generator.
//
// The interface is completed group by group by the Parts that give the bodies; the virtual
// operations present keep the family's slot order. Main thread only.
//
// Forwarding names: getFormationSlot/setFormationSlot are positionNumber; findUnitByPartyIndex,
// findUnitByPosition(…, 0) and findUnitByGroupOrder are the party's lookups (BattleParty).

#include "Classes/battle/units/BattleObject.h"

#include "engine/CCGeometry.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BattleActionStatus;
class BattleManager;
class BattleParty;
class BattleUnitBadStateList;
class BattleUnitBuff;
class BattleUnitBuffList;
class BattleUnitEffectList;
class BattleUnitPassive;
class BattleUnitSkill;
class DamageParam;
class BattleSkillTerm;
class EdgeAnime;
class XorShiftRandom;
namespace engine {
class CCArray;
class CCDictionary;
}

class BattleUnit : public BattleObject {
public:
    // The records the unit keeps in its lists (BattleUnitRecords.h).
    class AnimeReserveData;
    class BattleEventData;
    class ReceivedActionInfo;
    class ReceivedDamageInfo;
    class DamageDivData;
    class AiSkillData;
    class AIExecute;
    class SavePowerData;
    class SaveMagicPowerData;
    class PassiveLimitData;
    class DamageEveryTurnData;
    class SingRecoverData;
    class AvatarData;
    class AvatarColorChange;
    class AfterImageLog;

    // The record's working values that one other part of the battle reads and writes (the
    // action execution, the display, the AI), grouped as the record lists them. Every value
    // starts at 0, false, null or empty unless stated.
    struct WorkValues {
        struct StateSlot {
            int value = 0;
            // The third flag of the first two slots is an escape request.
            bool flags[4] = {};
        };
        struct MoveWork {
            engine::CCPoint point;
            engine::CCObject* object = nullptr;  // not retained
            int value = 0;
            engine::CCRect rect;
            bool flags[2] = {};
        };
        // The hide and absence flags of the action execution: flag 0 is the escaped mark (off
        // the field), flag 3 makes the unit count as not alive.
        struct HideStates {
            bool flags[5] = {};
            int values[2] = {};
            std::int64_t wideValue = 0;
            std::int16_t shortValue = 0;
        };

        int displayWork = 0;
        int resetWork = 0;
        bool resetFlag = false;
        int spriteWork = 0;
        std::vector<int> equipWork1;
        std::vector<int> equipWork2;
        int hitValues[4] = {};
        bool hitFlag = false;
        MoveWork moveWork;
        int counterWork = 0;
        bool counterFlag = false;
        int execWork[8] = {};
        // The second slot's value is the leave counter.
        StateSlot stateSlots[3];
        int execCounter = 0;
        int execIndex = -1;
        int mpHoldWork = 0;
        int displayWork2[2] = {};
        bool outOfActionFlags[2] = {};
        int outOfActionValues[2] = {};
        bool actionPrepared = false;
        engine::CCObject* execObject = nullptr;  // not retained
        engine::CCNode* statusIcon = nullptr;    // not retained
        int statusIconFrames = 0;
        int statusIconIndex = 0;
        int damageShown[6] = {};
        bool isRestored = false;
        bool startGrantsDone = false;
        int commandWork[4] = {};
        engine::CCNode* actionNode = nullptr;  // not retained
        int turnWork = 0;
        engine::CCObject* usedItem = nullptr;  // not retained
        int turnValues[2] = {};
        bool damageFlag = false;
        std::string damageText1;
        int damageValues[5] = {};
        int overkillValue = 0;
        std::string overkillText;
        engine::CCObject* overkillObject = nullptr;  // not retained
        int overkillCount = 0;
        int stateWait = 0;
        HideStates hideStates;
        int execWork2[6] = {};
        int tintIndex = 0;
        int tintStep = 0;
        bool cureGuard = false;
        engine::CCObject* execObject2 = nullptr;  // not retained
        int afterImageWork[2] = {};
        int execCounter2 = 0;
        const engine::CCObject* aiSkill = nullptr;  // not retained
        bool targetFlag = false;
        int targetValue = 0;
        int targetValue2 = 0;
        engine::CCObject* targetObject = nullptr;  // not retained
        AvatarData* mainAvatar = nullptr;           // held by the avatars list
        AvatarColorChange* currentTint = nullptr;   // held by the colour-change list
    };
    // The turn wait in progress (its words come with the action life cycle); while a unit holds
    // one it cannot act.
    class TURN_WAIT_PARAMS : public engine::CCObject {
    public:
        static TURN_WAIT_PARAMS* create();
        bool active = false;
        int skillId = 0;
        int attackType = 0;
    };

    // The jump in progress, embedded in the record; empty (no jump) at start.
    struct JUMP_PARAMS {
        bool jumping = false;
        BattleUnit* target = nullptr;  // not retained
        int powerUp = 0;
        void reset() { *this = JUMP_PARAMS(); }
    };

    ~BattleUnit() override;

    // --- 1. BattleObject ---
    BattleObject* pause() override { return this; }
    BattleObject* resume() override { return this; }
    // Passes the z-order to the unit's animation.
    void setDisplayZOrder(int zOrder) override;

    // --- 7. Display, passives, defeat and revival ---
    // Brings a knocked-out unit back: clears the knock-out and away turns, sets HP to the percent
    // of the maximum (at least 1), adds the percent of the maximum MP (capped) and writes the
    // state directly (2 when ready, else 11); the display and motions come with the action life
    // cycle.
    virtual void revive(int hpPercent, int mpPercent, bool ready);
    virtual void reviveFully() { revive(100, 100, false); }

    // --- 11. Rectangles ---
    // The unit's drawn rectangle. Least form until the placement code: the node's position and
    // content size.
    virtual engine::CCRect getRect(bool unadjusted = false);

    // --- 8. Sides and identity ---
    // The unit's own party and the other side's: the battle state's parties by side.
    virtual BattleParty* getOwnParty();
    virtual BattleParty* getOpposingParty();
    virtual std::string getDisplayName() { return m_unitName; }
    // 1 for the player's units, 2 for every enemy-side class.
    virtual int getSide() = 0;

    // --- 10. Kinds ---
    virtual bool isMonsterKind() = 0;

    // --- 14. Kinds ---
    virtual bool isCharacter() { return false; }
    virtual bool isSummonedUnit() { return false; }
    virtual bool isDamageRankTarget() { return false; }

    // --- 15. The record's accessors ---
    int getPositionNumber() const { return m_positionNumber; }
    void setPositionNumber(int value) { m_positionNumber = value; }
    int getPartyValue1() const { return m_partyValue1; }
    void setPartyValue1(int value) { m_partyValue1 = value; }
    int getPartyValue2() const { return m_partyValue2; }
    void setPartyValue2(int value) { m_partyValue2 = value; }
    int getPartyValue3() const { return m_partyValue3; }
    void setPartyValue3(int value) { m_partyValue3 = value; }
    // The own INT and MND parts (the stored values; getBaseInt and getBaseMnd are the totals).
    int getBaseIntPart() const { return m_baseInt; }
    void setBaseInt(int value) { m_baseInt = value; }
    int getBaseMndPart() const { return m_baseMnd; }
    void setBaseMnd(int value) { m_baseMnd = value; }
    BattleUnitBuffList* getBuffs() const { return m_buffs; }
    bool isActive() const { return m_isActive; }
    void setActive(bool value) { m_isActive = value; }
    int getAddInt() const { return m_addInt; }
    void setAddInt(int value) { m_addInt = value; }
    int getExtInt() const { return m_extInt; }
    void setExtInt(int value) { m_extInt = value; }
    int getAddMnd() const { return m_addMnd; }
    void setAddMnd(int value) { m_addMnd = value; }
    int getExtMnd() const { return m_extMnd; }
    void setExtMnd(int value) { m_extMnd = value; }
    int getUnitValue1() const { return m_unitValue1; }
    void setUnitValue1(int value) { m_unitValue1 = value; }
    BattleUnit* getUnitObject1() const { return m_unitObject1; }
    void setUnitObject1(BattleUnit* unit) { m_unitObject1 = unit; }
    int getUnitValue2() const { return m_unitValue2; }
    void setUnitValue2(int value) { m_unitValue2 = value; }
    std::string getUnitText1() const { return m_unitText1; }
    void setUnitText1(const std::string& text) { m_unitText1 = text; }
    int getUnitValue3() const { return m_unitValue3; }
    void setUnitValue3(int value) { m_unitValue3 = value; }
    int getUnitValue4() const { return m_unitValue4; }
    void setUnitValue4(int value) { m_unitValue4 = value; }
    std::string getUnitText2() const { return m_unitText2; }
    void setUnitText2(const std::string& text) { m_unitText2 = text; }
    std::string getUserUnitId() const { return m_userUnitId; }
    void setUserUnitId(const std::string& id) { m_userUnitId = id; }
    int getUnitValue5() const { return m_unitValue5; }
    void setUnitValue5(int value) { m_unitValue5 = value; }
    int getUnitValue6() const { return m_unitValue6; }
    void setUnitValue6(int value) { m_unitValue6 = value; }
    int getActionCount() const { return m_actionCount; }
    void setActionCount(int value) { m_actionCount = value; }
    int getActsThisTurn() const { return m_actsThisTurn; }
    void setActsThisTurn(int value) { m_actsThisTurn = value; }
    bool getCanUseItems() const { return m_canUseItems; }
    void setCanUseItems(bool value) { m_canUseItems = value; }
    float getRatePercent() const { return m_ratePercent; }
    void setRatePercent(float value) { m_ratePercent = value; }
    int getUnitValue8() const { return m_unitValue8; }
    void setUnitValue8(int value) { m_unitValue8 = value; }
    int getUnitValue9() const { return m_unitValue9; }
    void setUnitValue9(int value) { m_unitValue9 = value; }
    bool getCommandLock() const { return m_commandLock; }
    void setCommandLock(bool value) { m_commandLock = value; }
    bool getCannotActMark() const { return m_cannotActMark; }
    void setCannotActMark(bool value) { m_cannotActMark = value; }
    int getHitsTakenLastTurn() const { return m_hitsTakenLastTurn; }
    void setHitsTakenLastTurn(int value) { m_hitsTakenLastTurn = value; }
    engine::CCArray* getTurnFirstTargets() const { return m_turnFirstTargets; }
    engine::CCArray* getUnitObject2() const { return m_unitObject2; }
    int getUnitValue10() const { return m_unitValue10; }
    void setUnitValue10(int value) { m_unitValue10 = value; }
    int getUnitValue11() const { return m_unitValue11; }
    void setUnitValue11(int value) { m_unitValue11 = value; }
    int getUnitValue20() const { return m_unitValue20; }
    void setUnitValue20(int value) { m_unitValue20 = value; }
    int getStockA() const { return m_stockA; }
    void setStockA(int value) { m_stockA = value; }
    int getStockB() const { return m_stockB; }
    void setStockB(int value) { m_stockB = value; }
    int getStockAUsed() const { return m_stockAUsed; }
    void setStockAUsed(int value) { m_stockAUsed = value; }
    int getStockBUsed() const { return m_stockBUsed; }
    void setStockBUsed(int value) { m_stockBUsed = value; }
    bool getUnitFlag1() const { return m_unitFlag1; }
    void setUnitFlag1(bool value) { m_unitFlag1 = value; }
    bool getUnitFlag2() const { return m_unitFlag2; }
    void setUnitFlag2(bool value) { m_unitFlag2 = value; }
    bool getUnitFlag3() const { return m_unitFlag3; }
    void setUnitFlag3(bool value) { m_unitFlag3 = value; }
    int getUnitValue12() const { return m_unitValue12; }
    void setUnitValue12(int value) { m_unitValue12 = value; }
    int getUnitValue13() const { return m_unitValue13; }
    void setUnitValue13(int value) { m_unitValue13 = value; }
    bool getUnitFlag4() const { return m_unitFlag4; }
    void setUnitFlag4(bool value) { m_unitFlag4 = value; }
    int getDamageTotal() const { return m_damageTotal; }
    void setDamageTotal(int value) { m_damageTotal = value; }
    std::string getUnitText3() const { return m_unitText3; }
    void setUnitText3(const std::string& text) { m_unitText3 = text; }
    int getAiHpBias() const { return m_aiHpBias; }
    void setAiHpBias(int value) { m_aiHpBias = value; }
    std::vector<int> getReservedCures() const { return m_reservedCures; }
    void setReservedCures(const std::vector<int>& kinds) { m_reservedCures = kinds; }
    bool getPartyJoinFlag() const { return m_partyJoinFlag; }
    void setPartyJoinFlag(bool value) { m_partyJoinFlag = value; }
    int getUnitValue15() const { return m_unitValue15; }
    void setUnitValue15(int value) { m_unitValue15 = value; }
    bool getUnitFlag5() const { return m_unitFlag5; }
    void setUnitFlag5(bool value) { m_unitFlag5 = value; }
    int getHpFloor() const { return m_hpFloor; }
    void setHpFloor(int value) { m_hpFloor = value; }
    bool getUnitFlag6() const { return m_unitFlag6; }
    void setUnitFlag6(bool value) { m_unitFlag6 = value; }
    bool getUnitFlag7() const { return m_unitFlag7; }
    void setUnitFlag7(bool value) { m_unitFlag7 = value; }
    int getFinishedActionKind() const { return m_finishedActionKind; }
    void setFinishedActionKind(int value) { m_finishedActionKind = value; }
    int getUnitValue17() const { return m_unitValue17; }
    void setUnitValue17(int value) { m_unitValue17 = value; }
    bool getUnitFlag8() const { return m_unitFlag8; }
    void setUnitFlag8(bool value) { m_unitFlag8 = value; }
    int getUnitValue18() const { return m_unitValue18; }
    void setUnitValue18(int value) { m_unitValue18 = value; }
    int getUnitValue19() const { return m_unitValue19; }
    void setUnitValue19(int value) { m_unitValue19 = value; }
    bool getUnitFlag9() const { return m_unitFlag9; }
    void setUnitFlag9(bool value) { m_unitFlag9 = value; }
    bool getIgnoresDecoy() const { return m_ignoresDecoy; }
    void setIgnoresDecoy(bool value) { m_ignoresDecoy = value; }
    bool getIgnoresCover() const { return m_ignoresCover; }
    void setIgnoresCover(bool value) { m_ignoresCover = value; }
    TURN_WAIT_PARAMS* getBlockingObject() const { return m_blockingObject; }
    // The same object changes nothing; otherwise the new one is retained, the old released.
    void setBlockingObject(TURN_WAIT_PARAMS* object);
    engine::CCArray* getMultiActionLog() const { return m_multiActionLog; }

    // --- Status values (BattleUnitStatus.cpp) ---
    // Computed afresh on every read from the stat parts, equipment, beast share, bonuses, buffs,
    // passives, ailment 7, the action status and the charge records. Every sum saturates and
    // every float is truncated through truncToInt32.
    //
    // The base value of each stat: a character's own + add + ext parts, a monster's own part.
    virtual int getBaseHp() const;
    virtual int getBaseMp() const;
    virtual int getBaseAtk() const;
    virtual int getBaseDef() const;
    virtual int getBaseInt() const;
    virtual int getBaseMnd() const;
    // The totals are the base values.
    int getTotalHp() const { return getBaseHp(); }
    int getTotalMp() const { return getBaseMp(); }
    int getTotalAtk() const { return getBaseAtk(); }
    int getTotalDef() const { return getBaseDef(); }
    int getTotalInt() const { return getBaseInt(); }
    int getTotalMnd() const { return getBaseMnd(); }
    // 0 for characters, the own special part for monsters.
    virtual int getTotalSpecial() const { return 0; }
    // The summoned beast's share of each stat; 0 without a beast and for monsters.
    virtual int getBeastHpShare() const { return 0; }
    virtual int getBeastMpShare() const { return 0; }
    virtual int getBeastAtkShare() const { return 0; }
    virtual int getBeastDefShare() const { return 0; }
    virtual int getBeastIntShare() const { return 0; }
    virtual int getBeastMndShare() const { return 0; }
    // The further stat bonuses of characters (the global stat-bonus list); 0 in the base.
    virtual int getHpBonus() const { return 0; }
    virtual int getMpBonus() const { return 0; }
    virtual int getAtkBonus() const { return 0; }
    virtual int getDefBonus() const { return 0; }
    virtual int getIntBonus() const { return 0; }
    virtual int getMndBonus() const { return 0; }
    int getEventBonusHp() const { return getHpBonus(); }
    int getEventBonusMp() const { return getMpBonus(); }
    // The passives' percentage for the equipment's stat (bonus index 0 HP, 1 MP, 2 ATK, 3 INT,
    // 4 DEF, 5 MND), at most 300; 0 for monsters.
    virtual int getEquipBonusPercent(int index) const { (void)index; return 0; }
    int getWeaponPassiveRate(int index) const { return getEquipBonusPercent(index); }
    // ATK percentage of the weapon-bound passives (kind 13), at most 300; 0 for monsters.
    virtual int getWeaponMasteryPercent() const { return 0; }
    // The berserk percentage that an active buff 53 adds to the own ATK (its first value).
    int getBerserkPercent() const;

    // Sum of one equipment stat (1 HP, 2 MP, 3 ATK, 4 DEF, 5 MND, 6 INT) over the equipped items.
    int sumEquipStat(int statType) const;
    int sumEquipValue(int index) const { return sumEquipStat(index); }
    int getEquipHp() const { return sumEquipStat(1); }
    int getEquipMp() const { return sumEquipStat(2); }
    int getEquipDef() const { return sumEquipStat(4); }
    int getEquipMnd() const { return sumEquipStat(5); }
    int getEquipInt() const { return sumEquipStat(6); }

    // The own parts with their modifiers; each at least 1.
    int getOwnHp(bool useBuffs, bool usePassives) const;
    int getOwnMp(bool useBuffs, bool usePassives) const;
    int getOwnAtk(bool useBuffs, bool usePassives, bool useExtra) const;
    int getOwnDef(bool useBuffs, bool usePassives, bool useExtra) const;
    int getOwnInt(bool useBuffs, bool usePassives, bool useExtra) const;
    int getOwnMnd(bool useBuffs, bool usePassives, bool useExtra) const;
    int getHpWithModifiers(bool useBuffs, bool usePassives) const { return getOwnHp(useBuffs, usePassives); }
    int getAtkWithModifiers(bool b, bool p, bool a) const { return getOwnAtk(b, p, a); }
    int getDefWithModifiers(bool b, bool p, bool a) const { return getOwnDef(b, p, a); }
    int getMndWithModifiers(bool b, bool p, bool a) const { return getOwnMnd(b, p, a); }
    int getDefAll() const { return getOwnDef(true, true, true); }

    // The six current values.
    virtual int getMaxHp() const;
    virtual int getMaxMp() const;
    int calcAtk(int equipAtk) const;
    int getAtk() const { return calcAtk(sumEquipStat(3)); }
    int getAtkFromEquipment() const { return getAtk(); }
    int getDef() const;
    int getInt() const;
    int getMnd() const;
    int getCompositeValue() const;
    // trunc(R × (rate / 100 × S) / 100 / divisor): S the ATK, DEF, INT or MND for type 2, 3, 4 or 5
    // (0 otherwise), at least 1; R a draw of 85 to 100 on the unit's generator; a divisor of 0 or
    // less counts as 1.
    int calcStatScaledValue(int statType, int divisor, int rate);
    // The magic damage base value against the target in a new DamageParam: R × (rate / 100 ×
    // INT² × (1 + damage rate / 100) / M) / 100, M the target's MND after the MND piercing and its
    // magic-MND buffs (1 when not above 0), R a draw of 85 to 100 on the unit's generator, then
    // the action status's magic damage percentage and, with applyTypeAdjust, a kind-6 unit's
    // kind-68 passive percentage.
    DamageParam* calcMagicDamage(BattleUnit* target, bool applyTypeAdjust, int rate);
    // The damage rate (a percentage taken from the unit data at creation) and the MND piercing.
    int getDamageRate() const { return m_damageRate; }
    void setDamageRate(int percent) { m_damageRate = percent; }
    int getMndPiercePercent() const { return m_mndPiercePercent; }
    void setMndPiercePercent(int percent) { m_mndPiercePercent = percent; }
    // The unit's kind of the unit data (6 gives the kind-68 damage passive); 0 in the base.
    virtual int getUnitKind() const { return 0; }

    // --- HP and MP ---
    // false at full HP; with the HP lock nothing changes and the answer is true.
    bool healHp(int amount);
    bool healMp(int amount);
    void clampHpMp();
    // MP = max(MP - cost, 0); unless silent, the command is re-checked.
    void consumeMp(int cost, bool silent);
    // HP at most 25 % of the maximum, false at 0 HP or below.
    bool isHpLow() const;
    void takeStockA(int n);
    void takeStockB(int n);
    int getMpRegenFromPassives() const;

    // --- Resistances ---
    // The unit data's resistance to an element (1 to 8); 0 in the base.
    virtual int getElementResistance(int element) const { (void)element; return 0; }
    virtual int getBeastElementResistance(int element) const { (void)element; return 0; }
    virtual int getBeastAilmentResistance(int ailment) const { (void)ailment; return 0; }
    int getEquipElementResistance(int element) const;
    int getEquipAilmentResistance(int ailment) const;
    // No limit.
    int getElementResistanceTotal(int element) const;
    // Within -100..100.
    int getAilmentResistanceTotal(int ailment) const;
    // The unit data's resistance to an ailment kind (1 to 8); 0 in the base.
    virtual int getAilmentResistance(int kind) const;
    // The unit's own resistance: the unit data's plus the passives', clamped to -100..100.
    int getOwnAilmentResistance(int kind) const;
    // Step and cap ("step,cap"); empty for most units.
    const std::string& getResistGrowthText() const { return m_resistGrowthText; }
    void setResistGrowthText(const std::string& text) { m_resistGrowthText = text; }
    bool isHpLocked() const { return m_hpLocked; }
    void setHpLocked(bool locked) { m_hpLocked = locked; }
    // The tag list of the unit's master record.
    const std::vector<int>& getTagList() const { return m_tagList; }
    void setTagList(const std::vector<int>& tags) { m_tagList = tags; }

    // --- Ailments ---
    // The infliction roll of an attacker's ailment chance against the target: the target's own
    // resistance plus its buff resistance (grown by the resistance-growth text per earlier
    // infliction, up to its cap) lowers the chance; the draw is on the attacker's generator.
    static bool rollAilment(BattleUnit* attacker, int kind, BattleUnit* target, int chance);
    // The chance after the target's resistance: max(0, int(chance - applyPercent(chance, resist))).
    static int getAilmentLandingChance(int kind, BattleUnit* target, int chance);
    // Inflicts the ailment unless the unit has it or the caster stands on its side; a
    // disabling ailment (3, 5, 6, 8) in the unit's own side's turn outside states 2 and 11 is
    // queued as the event "kind~turns~". Counts the infliction; 3, 4, 5, 6 and 8 end a song.
    void inflictAilment(int kind, int turns, int effectDelay, BattleUnit* caster);
    void inflictAilment(int kind, BattleUnit* caster) { inflictAilment(kind, 0, 0, caster); }
    bool hasAnyAilment() const;
    void removeAilment(int kind);
    void clearAilments();

    // --- Buffs and passives ---
    // Restores the buff list from its saved record.
    void restoreBuffs(const std::string& text);
    // A buff the unit grants itself, through the list's resistance roll.
    BattleUnitBuff* grantBuff(int kind, int source, const std::string& valuesText, int turns, int effectDelay,
                              int groupKey, BattleUnit* grantingUnit);
    // Once per frame while not defeated: each HP-threshold passive (type 4) grants its buff when
    // its condition becomes true, at most its use count times per battle.
    void checkHpThresholdPassives();
    PassiveLimitData* findPassiveLimit(int passiveType, const std::string& key) const;
    // Replaces the limit records from their saved record ("type:key:count:armed" joined by
    // "&"); a malformed record is skipped and logged.
    void restorePassiveLimits(const std::string& text);

    // The unit's own turn end marks its buffs and ailments (it never ticks them).
    void markStateLists();
    // One side end (the driver calls it for every unit of both parties): the buffs and the
    // ailments tick once.
    void tickStateLists();

    // --- Hooks of the state lists ---
    // After a buff is appended: a kind-61 buff on a singing unit (an active kind 48) ends its song.
    void onBuffAdded(BattleUnitBuff* buff);
    // For every buff that leaves the active set or is removed: a kind-215 buff takes every
    // kind-215 buff with it; after a kind-49 or kind-50 buff HP and MP keep to the maxima.
    void onBuffDeactivated(BattleUnitBuff* buff);
    // With an active kind-48 buff: every unit of the own party loses the source-5 buffs this
    // unit granted, then this unit loses its kind-48 buffs.
    void endSong();
    // The unit's indexed bonus 0 to 5 (0 to 3 the resistances against lowering ATK, DEF, INT and
    // MND): the active kind-(95 + index) buffs' total, plus the passives' resistance for 0 to 3.
    int getIndexedBonus(int index) const;
    // A draw of 1 to 100 on the unit's generator that is at most the chance.
    bool rollPercent(int chance);
    // Whether the battle's active side is the unit's side.
    bool isOwnSideTurn();

    // --- Charged power (at most one physical and one magic record) ---
    SavePowerData* getSavePower() const { return m_savePower; }
    SaveMagicPowerData* getSaveMagicPower() const { return m_saveMagicPower; }
    // Retained; null releases the held record.
    void setSavePower(SavePowerData* record);
    void setSaveMagicPower(SaveMagicPowerData* record);
    // A physical charge (effect type 20): a record of another skill is dropped first, so the
    // charge restarts from 0.
    void chargePhysicalPower(int amount, int cap, int rate, int skillId);
    // A magic charge (effect type 90): an existing record is always kept.
    void chargeMagicPower(int amount, int cap, int rate, int skillId);
    // The value a plain attack hands to its action status (0 without a record).
    int getPhysicalPowerValue() const;
    // The value a skill hands to its action status (0 without a record).
    int getMagicPowerValue() const;
    // The unit's turn end: an active physical record becomes inactive, an inactive one is
    // released; an inactive magic record is released.
    void endTurnChargeRecords();
    // DEF and MND with an active charge record's rate applied.
    int applyPhysicalChargeToDef(int def) const;
    int applyMagicChargeToMnd(int mnd) const;

    // --- Working values and owned objects ---
    WorkValues& getWork() { return m_work; }
    const WorkValues& getWork() const { return m_work; }
    // An object the unit owns and releases with itself; retained, null forgets it.
    engine::CCObject* getOwnedObject() const { return m_ownedObject; }
    void setOwnedObject(engine::CCObject* object);

    // --- Field access without virtual dispatch ---
    int getPartyIndex() const { return m_partyIndex; }
    void setPartyIndex(int index) { m_partyIndex = index; }
    // The formation slot is the position number.
    int getFormationSlot() const { return getPositionNumber(); }
    void setFormationSlot(int slot) { setPositionNumber(slot); }
    // The unit's order number within its party (set by the party).
    int getOrderNumber() const { return m_orderNumber; }
    void setOrderNumber(int number) { m_orderNumber = number; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getCommandKind() const { return m_commandKind; }
    BattleUnitSkill* getSelectedSkill() const { return m_selectedSkill; }
    BattleUnitSkill* getActionSkill() const { return m_actionSkill; }
    // Not retained here: the skills list holds them.
    void setSelectedSkill(BattleUnitSkill* skill) { m_selectedSkill = skill; }
    void setActionSkill(BattleUnitSkill* skill) { m_actionSkill = skill; }
    JUMP_PARAMS& getJumpParams() { return m_jumpParams; }
    void setCommandKind(int kind) { m_commandKind = kind; }
    int getReservedCost() const { return m_reservedCost; }
    BattleSkillTerm* getCurrentSkillTerm() const { return m_currentSkillTerm; }
    BattleUnitPassive* getPassives() const { return m_passives; }
    BattleUnitBadStateList* getBadStates() const { return m_badStates; }
    BattleActionStatus* getActionStatus() const { return m_actionStatus; }
    BattleUnitEffectList* getEffects() const { return m_effects; }
    bool isSupportUnit() const { return m_isSupportUnit; }
    void setSupportUnit(bool value) { m_isSupportUnit = value; }
    bool isFriendUnit() const { return m_isFriendUnit; }
    void setFriendUnit(bool value) { m_isFriendUnit = value; }
    bool isUndying() const { return m_isUndying; }
    void setUndying(bool value) { m_isUndying = value; }
    // The own stat parts as stored (set when the unit is built).
    int getBaseHpPart() const { return m_baseHp; }
    int getBaseMpPart() const { return m_baseMp; }
    int getBaseAtkPart() const { return m_baseAtk; }
    int getBaseDefPart() const { return m_baseDef; }
    int getBaseSpecial() const { return m_baseSpecial; }
    void setBaseAtk(int value) { m_baseAtk = value; }
    void setBaseDef(int value) { m_baseDef = value; }
    void setBaseSpecial(int value) { m_baseSpecial = value; }
    int getAddHp() const { return m_addHp; }
    int getExtHp() const { return m_extHp; }
    int getAddMp() const { return m_addMp; }
    int getExtMp() const { return m_extMp; }
    int getAddAtk() const { return m_addAtk; }
    int getExtAtk() const { return m_extAtk; }
    int getAddDef() const { return m_addDef; }
    int getExtDef() const { return m_extDef; }
    // The unit's position is its node's position; home is its standing place.
    float getHomeX() const { return m_homeX; }
    float getHomeY() const { return m_homeY; }
    void setHomeX(float x) { m_homeX = x; }
    void setHomeY(float y) { m_homeY = y; }
    // Retained; null forgets it.
    void setAnime(EdgeAnime* anime);
    EdgeAnime* getAnime() const { return m_anime; }
    void setSubAnime(EdgeAnime* anime);
    EdgeAnime* getSubAnime() const { return m_subAnime; }
    bool getSelectFlag() const { return m_selectFlag; }
    void setSelectFlag(bool value) { m_selectFlag = value; }
    void addObjectToFirstList(engine::CCObject* object);
    engine::CCArray* getObjectList(int index) const { return m_objectLists[index]; }
    std::string getUnitName() const { return m_unitName; }
    void setUnitName(const std::string& name) { m_unitName = name; }
    BattleManager* getBattleManager() const { return m_battleManager; }
    void setBattleManager(BattleManager* manager) { m_battleManager = manager; }

    // Action words of the record (their rules come with the action life cycle).
    int getActionState() const { return m_actionState; }
    // Stores the state; the knock-out, absence and warp states (13, 14, 40, 41) reach the battle
    // trace.
    void setActionState(int state);
    int getActionKind() const { return m_actionKind; }
    void setActionKind(int kind) { m_actionKind = kind; }
    int getActionIndex() const { return m_actionIndex; }
    void setActionIndex(int index) { m_actionIndex = index; }
    int getLastActionKind() const { return m_lastActionKind; }
    void setLastActionKind(int kind) { m_lastActionKind = kind; }
    bool isKnockedOut() const { return m_isKnockedOut; }
    void setKnockedOut(bool value) { m_isKnockedOut = value; }
    int getAwayTurns() const { return m_awayTurns; }
    void setAwayTurns(int turns) { m_awayTurns = turns; }
    bool getTurnFlag(int index) const { return m_turnFlags[index]; }
    static constexpr int kTurnFlagCount = 3;

    // Current values. Sums go through the saturating helpers. setHp and setMp keep to the
    // maxima; storeHp writes the value as it is (unit building, knock-out, restoring).
    int getHp() const { return m_hp; }
    void setHp(int hp) { m_hp = std::min(getMaxHp(), hp); }
    void storeHp(int hp) { m_hp = hp; }
    int getMp() const { return m_mp; }
    void setMp(int mp) { m_mp = std::min(getMaxMp(), mp); }
    // The gauge value kept after the MP; the display is refreshed with the battle screen.
    void setGaugeValue(int value) { m_work.mpHoldWork = value; }
    int getLbGauge() const { return m_lbGauge; }
    void setLbGauge(int gauge) { m_lbGauge = gauge; }
    void setBaseStats(int hp, int mp, int atk, int def, int special);
    void setAddStats(int addHp, int extHp, int addMp, int extMp, int addAtk, int extAtk, int addDef, int extDef);

    // --- State checks (BattleUnitChecks.cpp) ---
    // Absent: action state 14.
    bool isAbsent() const { return m_actionState == 14; }
    // In the fight: HP above 0, not absent, without ailment 8, not in a jump or away from the
    // field, not hidden or escaping, no away turns left.
    bool isAlive() const;
    // isAlive without its away-turns test.
    bool isAliveIgnoringAway() const;
    // Free of the ailments and buffs that take control: none of ailments 5, 3 and 8, none of
    // buffs 61, 48 and 54.
    bool canAct() const;
    bool isAliveAndCanAct() const { return isAlive() && canAct(); }
    // The player units' name for isAliveAndCanAct.
    bool canActNow() const { return isAliveAndCanAct(); }
    // Down: absent, no HP left, or (not a character) ailment 8.
    bool isDown() const;
    // Whether an opposing unit's action in progress still holds this (down) unit as a target;
    // false until the action life cycle.
    virtual bool isHeldAsTarget() const { return false; }
    bool isTargetable() const;
    // Off the field: in the air, escaped, either escape request, or away (cannotActMark).
    bool isOffField() const;
    bool isPresent() const;
    bool isAtRest(bool link);
    bool canMove() const;
    bool canTakeAction() const;
    bool isUnableToAct() const;
    bool isActiveAndAble() const;
    bool takesTurnDamage() const;
    bool isLeaving() const;
    bool isOutOfAction() const { return m_isOutOfAction; }
    void setOutOfAction(bool value) { m_isOutOfAction = value; }
    virtual bool isActionLocked() const;
    bool hasAilment(int kind) const;
    // An ailment that no AI decision of this turn plans to cure (reservedCures).
    bool hasOpenAilment(int kind) const;
    bool hasAnyOpenAilment() const;
    // The first equipped item (the second when the first slot is 0) passes the equipment test
    // (0 one-handed weapon, 1 two-handed weapon, 2 a weapon).
    bool weaponMatches(int type) const;
    bool hasEquipCategory(int category, int type) const;
    // The single-weapon passive the category test of type 2 accepts (passive kind 10003 with
    // its parameter 6 at 1); false in the base.
    virtual bool hasSingleWeaponPassive() const { return false; }
    // Whether the unit wields no weapon (no equipped item of slot kind 1).
    bool isUnarmed() const;

    // Predicates of the battle flow, built on the record's fields (the mapping is in
    // BattleUnitChecks.cpp).
    bool isDead() const;
    bool isDefeated() const;
    bool isFreeToAct() const;
    bool cannotAct() const;
    bool isStanding() const;
    bool isReadyToAct() const;
    bool isHeld() const;
    bool canEvade() const;
    bool canCounter() const;
    bool hasHpLeft() const { return m_hp > 0; }
    bool isReviving() const;
    bool hasFallen() const { return m_isKnockedOut; }
    bool canBeSelected() const;
    bool isActionFinished() const;

    // --- State commands ---
    // State 11 as a plain store, unless the unit is knocked out (13) or absent (14).
    void resetToStandby();
    virtual void enterIdleState() { setActionState(2); }
    void clearSelectFlag() { m_selectFlag = false; }
    // Cures the ailment with the cure steps: a unit held by ailment 5, 3 or 8 in a party with a
    // leader object drops its planned action (unless cureGuard), then the ailment, its colour
    // change and its recurring damage end.
    void cureAilment(int kind);
    // Ailments 3 and 6 are cured unless the source laid them and they have not lost a turn.
    virtual void cureSleepAndConfuse(BattleUnit* source);
    // Passes ailments (kind -1 every kind) to the target with half the turns left, then cures
    // them here; nothing for a null target or the unit itself.
    void passAilments(BattleUnit* target, int kind);
    // revive(100, 100, true), the gauge raised by its maximum, the planned action dropped.
    void reviveWithFullGauge();
    // The limit-burst gauge's maximum; 0 for a unit without a limit burst (characters give
    // theirs with their limit burst).
    virtual int getMaxLbGauge() const { return 0; }
    // Raises the gauge by the amount, up to its maximum, only while the limit burst may be used.
    void addLbGauge(int amount);
    bool isLbGaugeFull() const { return m_lbGauge >= getMaxLbGauge(); }

    // --- Command permissions (failure codes: 5 character blocked, 7 magic, 8 abilities, 9 beasts,
    // 10 limit bursts, 11 commands, 12 special command) ---
    virtual bool canActWithReason(int& code);
    virtual bool canUseMagicWithReason(int& code);
    bool canUseMagic();
    virtual bool canUseAbilityWithReason(int& code);
    bool canUseAbility();
    virtual bool canUseBeastWithReason(int& code);
    bool canUseBeast();
    virtual bool canUseBeastSkillWithReason(int& code);
    virtual bool canUseLimitBurstWithReason(int& code);
    bool canUseLimitBurst();
    virtual bool canUseSpecialCommandWithReason(int& code);
    bool canUseSpecialCommand();
    virtual bool canBeChosen(BattleUnit* target) { (void)target; return true; }
    // Drops a command the unit can no longer carry out (magic while silenced, a skill it cannot
    // pay for) and asks the manager to refresh the commands.
    virtual bool revalidateCommand();
    // The command's drop: command and action kinds to -1 (the monster's turn start comes with
    // the monster units).
    virtual void beginTurn();

    // --- Attack descriptions ---
    // "1" physical, "2" magic, joined with ",".
    virtual std::string getAttackKinds();
    // The target-type bonus of the unit's action for target type 1 to 12.
    int getAttackValue(int type);
    int getPassiveTypeBonus(int type, bool magic) const;
    virtual std::string getAttackValuesText();
    virtual std::string getAttackBuffText() { return getBuffValuesText(); }
    std::string getBuffValuesText();
    virtual int getBuffValue205();
    virtual int getBuffValue206();
    // The attack type of the running action's skill (0 none).
    int getActionAttackType();
    // The attack-kind list of an attack type: 1 [1], 2 [2], 3 [1, 2], else empty.
    static std::string attackKindsOfType(int attackType);
    // Whether the unit's own party is drawn mirrored; false without a party.
    virtual bool isPartyMirrored();

    // The upper middle of the unit's rectangle: origin (x + w/4, y + 3h/4), size (w/2, h/4); the
    // item target screen's touch area.
    engine::CCRect getHeadRect();

    // The lists of the record, each created by the constructor.
    engine::CCArray* getTargets() const { return m_targets; }
    engine::CCArray* getSkills() const { return m_skills; }
    engine::CCArray* getGuardUnits() const { return m_guardUnits; }
    engine::CCArray* getBattleEvents() const { return m_battleEvents; }
    engine::CCArray* getPassiveLimits() const { return m_passiveLimits; }
    engine::CCArray* getAiExecutes() const { return m_aiExecutes; }
    engine::CCArray* getSkillTerms() const { return m_skillTerms; }
    engine::CCArray* getDamagesEveryTurn() const { return m_damagesEveryTurn; }
    // Every array the record owns, in the order the destructor releases them.
    std::vector<engine::CCArray*> getAllLists() const;

    const std::vector<int>& getEquipIds() const { return m_equipIds; }
    void setEquipIds(const std::vector<int>& ids) { m_equipIds = ids; }
    int getAiFlag(int index) const { return m_aiFlags[index]; }
    void setAiFlag(int index, int value) { m_aiFlags[index] = value; }
    // The infliction counters of ailment kinds 1 to 8; any other kind reads 0 and is not stored.
    int getAilmentHitCount(int kind) const { return kind >= 1 && kind <= 8 ? m_ailmentHitCounts[kind - 1] : 0; }
    void setAilmentHitCount(int kind, int count)
    {
        if (kind >= 1 && kind <= 8) m_ailmentHitCounts[kind - 1] = count;
    }

    // --- Random numbers: every draw of the unit's battle logic ---
    XorShiftRandom* getRandom() const { return m_random.get(); }
    // At battle start and wave change: the battle state's generator is advanced 512 steps, then
    // its four words are copied into the unit's generator.
    void reseedRandom();
    // min + next mod (max - min + 1) of the unit's generator.
    int rollRandom(int min, int max);
    // True when rollRandom(1, range) is at most the rate.
    bool rollChance(int rate, int range);
    // A draw between low × 100 and high × 100 (each truncated) divided by 100.
    float rollRandomFloat(float low, float high);

    // --- Shared operations ---
    // 1.5 when the attack element is strong against the target element, 0.5 when weak, else 1.
    static float getElementAffinity(int attackElement, int targetElement);
    static bool isElementStrong(int attackElement, int targetElement) { return getElementAffinity(attackElement, targetElement) > 1.0f; }
    static bool isElementWeak(int attackElement, int targetElement) { return getElementAffinity(attackElement, targetElement) < 1.0f; }

protected:
    // Creates every list and component; the subclass fills the unit data afterwards.
    BattleUnit();

private:
    void releaseLists();

    // The terms of one own part (ATK, DEF, INT, MND): the base total, the action status's flat
    // and percentage terms, the buff and passive percentages, the passive conversion, the flat
    // buff and a further percentage that always counts (berserk for ATK).
    struct OwnStatTerms {
        int total;
        int actionFlat;
        float actionPercent;
        int buffPercent;
        float passivePercent;
        float conversion;
        int buffFlat;
        float extraPercent;
    };
    int ownStat(const OwnStatTerms& terms, bool useBuffs, bool usePassives, bool useExtra, int floorKind) const;

    EdgeAnime* m_anime = nullptr;
    EdgeAnime* m_subAnime = nullptr;
    int m_actionState = -1;
    float m_homeX = 0.0f;
    float m_homeY = 0.0f;
    engine::CCPoint m_settledPosition;
    int m_actionKind = -1;
    int m_actionIndex = -1;
    int m_actionValue = 0;
    engine::CCObject* m_actionObject = nullptr;
    engine::CCArray* m_actedOnBy = nullptr;
    int m_partyIndex = 0;
    BattleUnitSkill* m_selectedSkill = nullptr;
    BattleUnitSkill* m_actionSkill = nullptr;
    bool m_partyFlag = false;
    bool m_isSupportUnit = false;
    int m_level = 1;
    bool m_isFriendUnit = false;
    std::string m_unitName;
    bool m_isGuarding = false;
    int m_elementOverride = -1;
    BattleManager* m_battleManager = nullptr;  // not retained
    std::vector<int> m_equipIds;
    engine::CCRect m_touchRect;
    engine::CCPoint m_touchPoint;
    int m_positionNumber = 0;
    BattleUnitBadStateList* m_badStates = nullptr;
    BattleUnitEffectList* m_effects = nullptr;
    int m_partyValue1 = 0;
    int m_partyValue2 = 0;
    int m_partyValue3 = 0;
    engine::CCArray* m_execLists[2] = {};
    int m_mp = 0;
    int m_lbGauge = 0;
    int m_baseHp = 0;
    int m_baseMp = 0;
    int m_baseAtk = 0;
    int m_baseDef = 0;
    int m_baseSpecial = 0;
    int m_baseInt = 0;
    int m_baseMnd = 0;
    bool m_isOutOfAction = false;
    BattleActionStatus* m_actionStatus = nullptr;
    bool m_selectFlag = false;
    bool m_skillUsedMark = false;
    BattleUnitPassive* m_passives = nullptr;
    BattleUnitBuffList* m_buffs = nullptr;
    engine::CCArray* m_objectLists[3] = {};
    engine::CCArray* m_skills = nullptr;
    engine::CCArray* m_statusIconNodes = nullptr;
    engine::CCArray* m_commandList = nullptr;
    engine::CCArray* m_aiExecutes = nullptr;
    engine::CCArray* m_hitRecords = nullptr;
    engine::CCArray* m_skillTerms = nullptr;
    engine::CCArray* m_avoids = nullptr;
    int m_aiTargetWeight = 0;
    int m_addHp = 0;
    int m_addMp = 0;
    int m_extHp = 0;
    int m_extMp = 0;
    int m_addAtk = 0;
    int m_extAtk = 0;
    int m_addDef = 0;
    int m_extDef = 0;
    bool m_isActive = false;
    int m_addInt = 0;
    int m_extInt = 0;
    int m_addMnd = 0;
    int m_extMnd = 0;
    int m_unitValue1 = 0;
    BattleUnit* m_unitObject1 = nullptr;
    int m_unitValue2 = 0;
    std::string m_unitText1;
    int m_unitValue3 = 0;
    int m_unitValue4 = 0;
    std::string m_unitText2;
    std::string m_userUnitId;
    int m_unitValue5 = 0;
    int m_unitValue6 = 0;
    int m_actionCount = 1;
    int m_actsThisTurn = 0;
    bool m_canUseItems = false;
    float m_ratePercent = 100.0f;
    int m_unitValue8 = 0;
    int m_unitValue9 = 0;
    bool m_commandLock = false;
    bool m_cannotActMark = false;
    int m_hitsTakenLastTurn = 0;
    engine::CCArray* m_turnFirstTargets = nullptr;
    engine::CCArray* m_unitObject2 = nullptr;
    int m_unitValue10 = 0;
    int m_unitValue11 = 0;
    int m_unitValue20 = 0;
    int m_stockA = 5;
    int m_stockB = 5;
    int m_stockAUsed = 0;
    int m_stockBUsed = 0;
    bool m_unitFlag1 = false;
    bool m_unitFlag2 = true;
    bool m_unitFlag3 = false;
    int m_unitValue12 = 0;
    int m_unitValue13 = 0;
    bool m_unitFlag4 = false;
    int m_damageTotal = 0;
    std::string m_unitText3;
    int m_aiHpBias = 0;
    std::vector<int> m_reservedCures;
    bool m_partyJoinFlag = false;
    int m_unitValue15 = 0;
    bool m_unitFlag5 = false;
    int m_hpFloor = 0;
    bool m_unitFlag6 = false;
    bool m_unitFlag7 = false;
    int m_finishedActionKind = 0;
    int m_unitValue17 = 0;
    bool m_unitFlag8 = false;
    int m_unitValue18 = 0;
    int m_unitValue19 = 0;
    bool m_unitFlag9 = false;
    bool m_ignoresDecoy = false;
    bool m_ignoresCover = false;
    TURN_WAIT_PARAMS* m_blockingObject = nullptr;
    engine::CCArray* m_guardUnits = nullptr;
    bool m_isKnockedOut = false;
    bool m_isUndying = false;
    int m_hp = 0;
    int m_aiFlags[35] = {};
    int m_aiFlags2[150] = {};
    int m_commandKind = -1;
    int m_reservedCost = 0;
    std::unique_ptr<XorShiftRandom> m_random;
    std::uint32_t m_randomBuffer[4] = {};
    WorkValues m_work;
    std::string m_resistGrowthText;
    bool m_hpLocked = false;
    std::vector<int> m_tagList;
    engine::CCObject* m_ownedObject = nullptr;  // retained
    engine::CCArray* m_passiveLimits = nullptr;
    // The turn flags: the first and second booleans false, the last true at start.
    bool m_turnFlags[kTurnFlagCount] = {false, false, true};
    int m_turnFlagValues[2] = {};
    int m_lastActionKind = -1;
    int m_ailmentHitCounts[8] = {};
    engine::CCArray* m_execLists2 = nullptr;
    engine::CCArray* m_execLists3 = nullptr;
    engine::CCArray* m_aiTargets = nullptr;
    engine::CCArray* m_targets = nullptr;
    BattleSkillTerm* m_currentSkillTerm = nullptr;
    engine::CCArray* m_hitResultList = nullptr;
    engine::CCArray* m_animeReserves = nullptr;
    SavePowerData* m_savePower = nullptr;            // retained
    SaveMagicPowerData* m_saveMagicPower = nullptr;  // retained
    engine::CCArray* m_singRecovers = nullptr;
    engine::CCArray* m_multiActions = nullptr;
    engine::CCArray* m_multiActionLog = nullptr;
    engine::CCArray* m_battleEvents = nullptr;
    engine::CCArray* m_avatars = nullptr;
    engine::CCArray* m_avatarColorChanges = nullptr;
    engine::CCArray* m_afterImageLogs = nullptr;
    engine::CCArray* m_receivedActions = nullptr;
    engine::CCArray* m_receivedDamages = nullptr;
    engine::CCArray* m_damagesEveryTurn = nullptr;
    int m_awayTurns = 0;
    int m_damageRate = 0;
    int m_mndPiercePercent = 0;
    int m_partyValue4 = 0;
    int m_orderNumber = 0;
    JUMP_PARAMS m_jumpParams;
};

// The concrete classes' create: a new unit, initialised as a node and autoreleased; null when
// the node's init fails.
template <class T>
T* createBattleUnit()
{
    T* unit = new T();
    if (!unit->init()) {
        delete unit;
        return nullptr;
    }
    unit->autorelease();
    return unit;
}

// Every battle unit of the list shows or hides its animation; other objects and units without
// an animation are skipped.
void setBattleUnitsDisplayed(engine::CCArray* units, bool displayed);

// Whether the unit's side is 1.
bool isPlayerSideUnit(BattleUnit* unit);

// The holder's selected unit: a null unit clears it, a unit that can act now becomes it, a unit
// that cannot act is ignored; the held unit again changes nothing.
void setSelectedUnit(BattleParty* holder, BattleUnit* unit);

// A random key position of the dictionary, then a random element of the array stored there
// (both drawn by randomInRange, the battle's "sys" stream while a battle runs); null when the
// dictionary or the chosen array is empty.
engine::CCObject* pickRandomFromGroups(engine::CCDictionary* dictionary);
