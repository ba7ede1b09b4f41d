#pragma once
// One passive ability of a unit: its type and its parameter texts (item i read as a decimal
// int, 0 when missing). Main thread only.

#include "engine/CCObject.h"

#include <string>
#include <vector>

class BattlePassiveParam : public engine::CCObject {
public:
    // A new autoreleased record; the values text is split at "," (empty pieces vanish).
    static BattlePassiveParam* create(int type, const std::string& valuesText);

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    const std::vector<std::string>& getValues() const { return m_values; }
    void setValuesText(const std::string& text);
    int getIntValue(int index) const;

private:
    BattlePassiveParam() = default;
    int m_type = 0;
    std::vector<std::string> m_values;
};
