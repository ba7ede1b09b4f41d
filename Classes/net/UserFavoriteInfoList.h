#pragma once
// The player's favourite markers as the server sends them: two texts. One instance, made on
// first use by the parser and the favourite parts of the unit screens.

#include "engine/CCObject.h"

#include <string>

class UserFavoriteInfoList : public engine::CCObject {
public:
    static UserFavoriteInfoList* shared();

    virtual const std::string& getText1() const { return text1; }
    virtual void setText1(const std::string& value) { text1 = value; }
    virtual const std::string& getText2() const { return text2; }
    virtual void setText2(const std::string& value) { text2 = value; }

private:
    UserFavoriteInfoList() = default;
    std::string text1;
    std::string text2;
};
