#pragma once
// The nine numeric constants of the ranking-battle mode, read from "F_RB_DEFINE_MST" through
// its response part. The ranking-battle screens give the first seven their meaning; the eighth
// is the damage cap and the ninth the damage rate in percent.

#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/net/BaseResponse.h"
#include "engine/CCObject.h"

class RbDefineMst : public engine::CCObject, public ParsableMstDataLoader {
public:
    // The row field of each constant, in field order.
    static const char* const kFieldKeys[9];

    static RbDefineMst* shared();

    virtual int getConstant1() { return m_values[0]; }
    virtual void setConstant1(int value) { m_values[0] = value; }
    virtual int getConstant2() { return m_values[1]; }
    virtual void setConstant2(int value) { m_values[1] = value; }
    virtual int getConstant3() { return m_values[2]; }
    virtual void setConstant3(int value) { m_values[2] = value; }
    virtual int getConstant4() { return m_values[3]; }
    virtual void setConstant4(int value) { m_values[3] = value; }
    virtual int getConstant5() { return m_values[4]; }
    virtual void setConstant5(int value) { m_values[4] = value; }
    virtual int getConstant6() { return m_values[5]; }
    virtual void setConstant6(int value) { m_values[5] = value; }
    virtual int getConstant7() { return m_values[6]; }
    virtual void setConstant7(int value) { m_values[6] = value; }
    virtual int getArenaMaxDamage() { return m_values[7]; }
    virtual void setArenaMaxDamage(int value) { m_values[7] = value; }
    virtual int getArenaDamageRate() { return m_values[8]; }
    virtual void setArenaDamageRate(int value) { m_values[8] = value; }

    const char* getMstKey() override { return "F_RB_DEFINE_MST"; }
    const char* getFileName() override { return "qzTG4ba0"; }
    const char* getDecodeKey() override { return "F_RB_DEFINE_MST"; }
    ResponseData* createResponse() override;

    // Stores constant `index` (0 to 8) through its setter.
    void setByIndex(int index, int value);

private:
    RbDefineMst() = default;
    int m_values[9] = {};
};

// Reads the nine constants, each field by its key, with atoi; other keys are ignored.
class RbDefineMstResponse : public BaseResponse {
public:
    explicit RbDefineMstResponse(bool background = false);
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

private:
    RbDefineMst* m_table;
};
