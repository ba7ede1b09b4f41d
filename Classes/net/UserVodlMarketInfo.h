#pragma once
// The player's account state with the publisher's market service. One instance, made empty
// on first use. Main thread only.

#include "engine/CCObject.h"

#include <string>

class UserVodlMarketInfo : public engine::CCObject {
public:
    static UserVodlMarketInfo* shared();

    const std::string& getMarketText1() const { return marketText1; }
    void setMarketText1(const std::string& value) { marketText1 = value; }
    const std::string& getMarketText2() const { return marketText2; }
    void setMarketText2(const std::string& value) { marketText2 = value; }
    virtual int getMarketValue1() const { return marketValue1; }
    virtual void setMarketValue1(int value) { marketValue1 = value; }
    // Read by the purchase screens.
    virtual int getMarketValue2() const { return marketValue2; }
    virtual void setMarketValue2(int value) { marketValue2 = value; }

private:
    UserVodlMarketInfo() = default;
    std::string marketText1;
    std::string marketText2;
    int marketValue1 = 0;
    int marketValue2 = 0;
};
