#pragma once
// One function switch of "F_FUNCTION_MST": a feature's name, a number kept with it and the
// ","-separated player switch ids that must all be on before the feature is offered.

#include "engine/CCObject.h"

#include <string>

class FunctionMst : public engine::CCObject {
public:
    FunctionMst() = default;

    // The table key.
    std::string getKey() const { return name; }
    std::string getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    int getValue() const { return value; }
    void setValue(int number) { value = number; }
    const std::string& getSwitchList() const { return switchList; }
    void setSwitchList(const std::string& text) { switchList = text; }

    // Whether every switch of the list is on for the player; true for a list without a part.
    bool isEnabled() const;

private:
    std::string name;
    int value = 0;
    std::string switchList;
};
