#pragma once
// The player's premium currency balance: the two kinds of stones, filled by the answer part
// "J3pAG0I5".

#include "Classes/net/BaseResponse.h"
#include "engine/CCObject.h"

class UserDiamondInfo : public engine::CCObject {
public:
    static UserDiamondInfo* shared();

    virtual int getStoneCount1() { return stoneCount1; }
    virtual void setStoneCount1(int value) { stoneCount1 = value; }
    virtual int getStoneCount2() { return stoneCount2; }
    virtual void setStoneCount2(int value) { stoneCount2 = value; }
    int getTotal() { return getStoneCount1() + getStoneCount2(); }
    // Both counts back to 0 (the player-state reset).
    void clear();

private:
    UserDiamondInfo() = default;

    int stoneCount1 = 0;
    int stoneCount2 = 0;
};

// "T7sah9rc" and "cb3WmiD0" (atoi); other keys are ignored. Always true.
class UserDiamondInfoResponse : public BaseResponse {
public:
    explicit UserDiamondInfoResponse(int option = 0) : BaseResponse(option) {}
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
