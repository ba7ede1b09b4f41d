#pragma once
// One NPC of "F_NPC_MST": its id, name, image file name, two numbers and a ":"-separated list
// of numbers.

#include "engine/CCObject.h"

#include <string>
#include <vector>

class NpcMst : public engine::CCObject {
public:
    NpcMst() = default;

    int getId() const { return id; }
    void setId(int value) { id = value; }
    const std::string& getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    const std::string& getFileName() const { return fileName; }
    void setFileName(const std::string& value) { fileName = value; }
    int getFirstNumber() const { return firstNumber; }
    void setFirstNumber(int value) { firstNumber = value; }
    const std::vector<int>& getIdList() const { return idList; }
    // Replaces the list with the numbers of a ":"-separated text.
    void setIdList(const std::string& text);
    int getSecondNumber() const { return secondNumber; }
    void setSecondNumber(int value) { secondNumber = value; }

private:
    int id = 0;
    std::string name;
    std::string fileName;
    int firstNumber = 0;
    std::vector<int> idList;
    int secondNumber = 0;
};
