#pragma once
// The shared base of the board-piece records of summoned beasts and of ranking-battle trade
// boards: six numbers and a text, whose meaning the two piece tables give.

#include "engine/CCObject.h"

#include <string>

class BoardPieceMstCommon : public engine::CCObject {
public:
    static constexpr int kNumberCount = 6;

    BoardPieceMstCommon() = default;
    ~BoardPieceMstCommon() override = default;

    // Number 1 is the piece's id.
    int getId() const { return numbers[0]; }
    void setId(int value) { numbers[0] = value; }
    // Numbers 1 to 6; 0 for any other.
    int getNumber(int number) const { return number >= 1 && number <= kNumberCount ? numbers[number - 1] : 0; }
    void setNumber(int number, int value)
    {
        if (number >= 1 && number <= kNumberCount) numbers[number - 1] = value;
    }
    const std::string& getText() const { return text; }
    void setText(const std::string& value) { text = value; }

private:
    int numbers[kNumberCount] = {};
    std::string text;
};
