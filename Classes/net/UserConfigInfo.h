#pragma once
// The player's option settings: the option menu's values (sound, display, battle and map
// control) and the server-side option "UNIT_LOCK_RANK". The option screens store the values
// as the user default "config"; the server's options come with UserOptionInfoResponse.

#include "engine/CCObject.h"

#include <string>

class UserConfigInfo : public engine::CCObject {
public:
    static UserConfigInfo* shared();

    int getOption1() const { return m_option1; }
    void setOption1(int value) { m_option1 = value; }
    int getOption2() const { return m_option2; }
    void setOption2(int value) { m_option2 = value; }
    int getOption3() const { return m_option3; }
    void setOption3(int value) { m_option3 = value; }
    int getOption4() const { return m_option4; }
    void setOption4(int value) { m_option4 = value; }
    int getOption5() const { return m_option5; }
    void setOption5(int value) { m_option5 = value; }
    int getOption6() const { return m_option6; }
    void setOption6(int value) { m_option6 = value; }
    int getOption7() const { return m_option7; }
    void setOption7(int value) { m_option7 = value; }
    int getOption8() const { return m_option8; }
    void setOption8(int value) { m_option8 = value; }
    int getOption9() const { return m_option9; }
    void setOption9(int value) { m_option9 = value; }
    int getOption10() const { return m_option10; }
    void setOption10(int value) { m_option10 = value; }
    int getOption11() const { return m_option11; }
    void setOption11(int value) { m_option11 = value; }
    int getOption12() const { return m_option12; }
    void setOption12(int value) { m_option12 = value; }
    int getOption13() const { return m_option13; }
    void setOption13(int value) { m_option13 = value; }
    bool isOption13Set() const { return m_option13 != 0; }

    virtual int getOption14() const { return m_option14; }
    virtual void setOption14(int value) { m_option14 = value; }
    virtual int getOption15() const { return m_option15; }
    virtual void setOption15(int value) { m_option15 = value; }
    virtual int getOption16() const { return m_option16; }
    virtual void setOption16(int value) { m_option16 = value; }
    virtual int getOption17() const { return m_option17; }
    virtual void setOption17(int value) { m_option17 = value; }
    virtual int getOption18() const { return m_option18; }
    virtual void setOption18(int value) { m_option18 = value; }
    virtual int getOption19() const { return m_option19; }
    virtual void setOption19(int value) { m_option19 = value; }
    // Comma-separated unit rarities that are locked.
    virtual std::string getUnitLockRank() const { return m_unitLockRank; }
    virtual void setUnitLockRank(const std::string& value) { m_unitLockRank = value; }
    virtual int getOption20() const { return m_option20; }
    virtual void setOption20(int value) { m_option20 = value; }
    virtual int getOption21() const { return m_option21; }
    virtual void setOption21(int value) { m_option21 = value; }
    virtual int getOption22() const { return m_option22; }
    virtual void setOption22(int value) { m_option22 = value; }

    // "4,5".
    void resetUnitLockRank();
    // Every option back to its default (the constructor's values; a new account starts there).
    void resetToDefaults();
    // Adds a rarity to the lock list: nothing when the list holds it; -1 makes the list "-1";
    // any other rarity drops the "-1" entries and is appended after a ",".
    void addUnitLockRank(int rank);

private:
    UserConfigInfo() { resetToDefaults(); }

    int m_option1 = 0;
    int m_option2 = 0;
    int m_option3 = 0;
    int m_option4 = 0;
    int m_option5 = 0;
    int m_option6 = 0;
    int m_option7 = 0;
    int m_option8 = 0;
    int m_option9 = 0;
    int m_option10 = 0;
    int m_option11 = 0;
    int m_option12 = 0;
    int m_option13 = 0;
    int m_option14 = 0;
    int m_option15 = 0;
    int m_option16 = 0;
    int m_option17 = 0;
    int m_option18 = 0;
    int m_option19 = 0;
    std::string m_unitLockRank;
    int m_option20 = 0;
    int m_option21 = 0;
    int m_option22 = 0;
};
