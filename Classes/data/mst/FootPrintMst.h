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
    // The kind of walker and the kind of ground the footprint belongs to (the two numbers).
    int getFootprintKind() const { return firstNumber; }
    int getGroundKind() const { return secondNumber; }
    // The text is "<animation file>:<animation format>" (empty pieces dropped); a missing piece
    // gives an empty text.
    std::string getPlayerFile() const;
    std::string getAnimationFormat() const;
    // The format with its one "%s" filled with the direction suffix ("u", "dr", ...); empty
    // without a format.
    std::string getAnimationName(const std::string& direction) const;

private:
    int firstNumber = 0;
    int secondNumber = 0;
    std::string text;
};
