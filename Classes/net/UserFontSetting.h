#pragma once
// Two texts of the player's font choice.

#include "engine/CCObject.h"

#include <string>

class UserFontSetting : public engine::CCObject {
public:
    UserFontSetting() = default;

    virtual const std::string& getText1() const { return text1; }
    virtual void setText1(const std::string& value) { text1 = value; }
    virtual const std::string& getText2() const { return text2; }
    virtual void setText2(const std::string& value) { text2 = value; }

private:
    std::string text1;
    std::string text2;
};
