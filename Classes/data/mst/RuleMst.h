#pragma once
// One rule of "F_RULE_MST": its id, a number and two texts. Its description and condition are
// master texts looked up by "MST_RULE_DESC_" and "MST_RULE_COND_" followed by the id.

#include "engine/CCObject.h"

#include <string>

class RuleMst : public engine::CCObject {
public:
    RuleMst() = default;

    int getId() const { return id; }
    void setId(int value) { id = value; }
    int getNumber() const { return number; }
    void setNumber(int value) { number = value; }
    const std::string& getFirstText() const { return firstText; }
    void setFirstText(const std::string& value) { firstText = value; }
    const std::string& getSecondText() const { return secondText; }
    void setSecondText(const std::string& value) { secondText = value; }

    std::string getDescription() const;
    std::string getConditionText() const;

private:
    int id = 0;
    int number = 0;
    std::string firstText;
    std::string secondText;
};
