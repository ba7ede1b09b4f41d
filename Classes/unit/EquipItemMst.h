#pragma once
// The least equipment and materia master record the unit screens' skill lists need: the item
// kind (21 equipment, 22 materia), the comma-separated magic and ability ids it teaches, its
// properties as (kind, value) pairs (kind 24 an ability id, kind 25 a magic id), and the two
// detail texts (who may equip it; its skills and properties). Main thread only.

#include "engine/CCObject.h"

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

private:
    EquipItemMst() = default;

    int m_id = 0;
    int m_itemKind = kEquipmentKind;
    std::string m_magicIds;
    std::string m_abilityIds;
    std::vector<std::pair<int, int>> m_properties;
    std::string m_conditionText;
    std::string m_skillText;
};
