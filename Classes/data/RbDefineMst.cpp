#include "Classes/data/RbDefineMst.h"

#include <cstdlib>
#include <cstring>

const char* const RbDefineMst::kFieldKeys[9] = {"e0vXJNk8", "4bTp5IoP", "w97U1BmN", "TN5aEPY3", "T3RIcS1D", "n2S8Q1EP", "a6UxN5fs", "3DW49rBq", "i0d9hFAN"};

RbDefineMst* RbDefineMst::shared()
{
    static RbDefineMst* table = new RbDefineMst();
    return table;
}

ResponseData* RbDefineMst::createResponse()
{
    return new RbDefineMstResponse();
}

void RbDefineMst::setByIndex(int index, int value)
{
    switch (index) {
    case 0: setConstant1(value); break;
    case 1: setConstant2(value); break;
    case 2: setConstant3(value); break;
    case 3: setConstant4(value); break;
    case 4: setConstant5(value); break;
    case 5: setConstant6(value); break;
    case 6: setConstant7(value); break;
    case 7: setArenaMaxDamage(value); break;
    case 8: setArenaDamageRate(value); break;
    default: break;
    }
}

RbDefineMstResponse::RbDefineMstResponse(bool background) : m_table(RbDefineMst::shared())
{
    setBackground(background);
}

bool RbDefineMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    (void)fieldIndex;
    (void)last;
    for (int i = 0; i < 9; ++i)
        if (std::strcmp(key, RbDefineMst::kFieldKeys[i]) == 0) m_table->setByIndex(i, std::atoi(value));
    return true;
}
