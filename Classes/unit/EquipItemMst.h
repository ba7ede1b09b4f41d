#pragma once
// The least equipment and materia master record the unit screens' skill lists and the battle's
// status values need: the item kind (21 equipment, 22 materia), the comma-separated magic and
// ability ids it teaches, its properties as (kind, value) pairs (kind 24 an ability id, kind 25
// a magic id), the two detail texts (who may equip it; its skills and properties), and the
// battle's fields: the six stat values, the slot kind (1 weapon), the equipment type, the hands
// (1 two-handed), the damage variance bounds and the element and ailment resistances. The row
// reader of the equipment master fills them; tests fill them directly. Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class EquipItemMst : public engine::CCObject {
public:
    static constexpr int kEquipmentKind = 21;
    static constexpr int kMateriaKind = 22;
    static constexpr int kPropertyAbility = 24;
    static constexpr int kPropertyMagic = 25;

    // Autoreleased.
    static EquipItemMst* create(int id, int itemKind);

    virtual int getId() const { return m_id; }
    virtual int getItemKind() const { return m_itemKind; }
    virtual const std::string& getMagicIds() const { return m_magicIds; }
    virtual void setMagicIds(const std::string& ids) { m_magicIds = ids; }
    virtual const std::string& getAbilityIds() const { return m_abilityIds; }
    virtual void setAbilityIds(const std::string& ids) { m_abilityIds = ids; }
    virtual const std::vector<std::pair<int, int>>& getProperties() const { return m_properties; }
    virtual void addProperty(int kind, int value) { m_properties.emplace_back(kind, value); }
    virtual const std::string& getConditionText() const { return m_conditionText; }
    virtual void setConditionText(const std::string& text) { m_conditionText = text; }
    virtual const std::string& getSkillText() const { return m_skillText; }
    virtual void setSkillText(const std::string& text) { m_skillText = text; }

    // The six stats in the record's order HP, MP, ATK, DEF, INT, MND (index 0 to 5).
    static constexpr int kStatCount = 6;
    virtual int getStat(int index) const { return index >= 0 && index < kStatCount ? m_stats[index] : 0; }
    virtual void setStat(int index, int value)
    {
        if (index >= 0 && index < kStatCount) m_stats[index] = value;
    }
    // Slot kind: 1 weapon, 2 shield, 3 head, 4 body, 5 accessory.
    virtual int getSlotKind() const { return m_slotKind; }
    virtual void setSlotKind(int kind) { m_slotKind = kind; }
    virtual int getEquipType() const { return m_equipType; }
    virtual void setEquipType(int type) { m_equipType = type; }
    // For weapons: 1 two-handed; 0 and 2 one-handed.
    virtual int getHands() const { return m_hands; }
    virtual void setHands(int hands) { m_hands = hands; }
    virtual int getVarianceMin() const { return m_varianceMin; }
    virtual int getVarianceMax() const { return m_varianceMax; }
    virtual void setVariance(int minimum, int maximum)
    {
        m_varianceMin = minimum;
        m_varianceMax = maximum;
    }
    // Element 1 to 8 and ailment 1 to 8; 0 outside.
    virtual int getElementResistance(int element) const { return at(m_elementResists, element); }
    virtual void setElementResistance(int element, int value) { put(m_elementResists, element, value); }
    virtual int getAilmentResistance(int ailment) const { return at(m_ailmentResists, ailment); }
    virtual void setAilmentResistance(int ailment, int value) { put(m_ailmentResists, ailment, value); }
    // The weapon test of the battle: slot kind 1 with hands 1.
    bool isTwoHandedWeapon() const { return getSlotKind() == 1 && getHands() == 1; }

private:
    EquipItemMst() = default;
    static int at(const std::array<int, 8>& values, int number)
    {
        return number >= 1 && number <= 8 ? values[static_cast<std::size_t>(number - 1)] : 0;
    }
    static void put(std::array<int, 8>& values, int number, int value)
    {
        if (number >= 1 && number <= 8) values[static_cast<std::size_t>(number - 1)] = value;
    }

    int m_id = 0;
    int m_itemKind = kEquipmentKind;
    std::string m_magicIds;
    std::string m_abilityIds;
    std::vector<std::pair<int, int>> m_properties;
    std::string m_conditionText;
    std::string m_skillText;
    int m_stats[kStatCount] = {};
    int m_slotKind = 0;
    int m_equipType = 0;
    int m_hands = 0;
    int m_varianceMin = 0;
    int m_varianceMax = 0;
    std::array<int, 8> m_elementResists = {};
    std::array<int, 8> m_ailmentResists = {};
};

// The equipment master by id (the master file "F_EQUIP_ITEM_MST"): records are stored by the
// row reader or by tests. Main thread only.
class EquipItemMstList : public IdRecordTable<EquipItemMst, int, RecordIdKey> {
public:
    static EquipItemMstList* shared();
    // Null for an unknown id (and for 0).
    EquipItemMst* getEquipItem(int id) const { return get(id); }
};
