#pragma once
// The base of the item master records (items, important items, recipe books, and the
// equipment and materia masters of their features): the id, the name, the largest count held
// in one stack, the display order and the icon id. A record is what the reward functions read,
// so a master list can answer getItemMstByType with its records as they are. Each kind says
// which reward type it is. Main thread only.

#include "Classes/data/RewardFunctions.h"

#include <string>

class BaseItem : public RewardMstRecord {
public:
    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    const std::string& getName() const override { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    int getPossessionLimit() const { return m_possessionLimit; }
    void setPossessionLimit(int limit) { m_possessionLimit = limit; }
    int getSortNumber() const { return m_sortNumber; }
    void setSortNumber(int number) { m_sortNumber = number; }
    int getIconId() const override { return m_iconId; }
    void setIconId(int iconId) { m_iconId = iconId; }

    // The reward type of the record: 20 item, 21 equipment, 22 materia, 23 important item,
    // 60 recipe book.
    virtual int getItemKind() const = 0;

protected:
    BaseItem() = default;

private:
    int m_id = 0;
    std::string m_name;
    int m_possessionLimit = 1;
    int m_sortNumber = 0;
    int m_iconId = 0;
};
