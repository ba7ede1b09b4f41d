#pragma once
// One character of "F_CHARACTER_MST": its id, a text, three numbers and a ":"-separated list of
// numbers. Its name is the master text "MST_CHARACTER_NAME_" + id.

#include "engine/CCObject.h"

#include <string>
#include <vector>

class CharacterMst : public engine::CCObject {
public:
    CharacterMst() = default;

    int getId() const { return id; }
    void setId(int value) { id = value; }
    const std::string& getText() const { return text; }
    void setText(const std::string& value) { text = value; }
    int getFirstNumber() const { return firstNumber; }
    void setFirstNumber(int value) { firstNumber = value; }
    int getSecondNumber() const { return secondNumber; }
    void setSecondNumber(int value) { secondNumber = value; }
    int getThirdNumber() const { return thirdNumber; }
    void setThirdNumber(int value) { thirdNumber = value; }
    const std::vector<int>& getIdList() const { return idList; }
    // Replaces the list with the numbers of a ":"-separated text.
    void setIdList(const std::string& value);

    std::string getName() const;

private:
    int id = 0;
    std::string text;
    int firstNumber = 0;
    int secondNumber = 0;
    int thirdNumber = 0;
    std::vector<int> idList;
};
