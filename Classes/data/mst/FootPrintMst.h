#pragma once
// One footprint of "F_FOOTPRINT_MST": two numbers and a text.

#include "engine/CCObject.h"

#include <string>

class FootPrintMst : public engine::CCObject {
public:
    FootPrintMst() = default;

    int getFirstNumber() const { return firstNumber; }
    void setFirstNumber(int value) { firstNumber = value; }
    int getSecondNumber() const { return secondNumber; }
    void setSecondNumber(int value) { secondNumber = value; }
    const std::string& getText() const { return text; }
    void setText(const std::string& value) { text = value; }

private:
    int firstNumber = 0;
    int secondNumber = 0;
    std::string text;
};
