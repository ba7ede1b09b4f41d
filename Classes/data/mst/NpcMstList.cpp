#include "Classes/data/mst/NpcMstList.h"

#include <cstdlib>
#include <cstring>

NpcMstList* NpcMstList::shared()
{
    static NpcMstList* list = new NpcMstList();
    return list;
}

const char* NpcMstList::getMstKey()
{
    return "F_NPC_MST";
}

const char* NpcMstList::getFileName()
{
    return "18yvR4pp";
}

const char* NpcMstList::getDecodeKey()
{
    return "F_NPC_MST";
}

ResponseData* NpcMstList::createResponse()
{
    return new NpcMstResponse();
}

bool NpcMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    NpcMst* npc = rowRecord(fieldIndex);
    if (std::strcmp(key, "Qvb5N1WT") == 0) {
        npc->setId(std::atoi(value));
    } else if (std::strcmp(key, "G4L0YIB2") == 0) {
        npc->setName(value);
    } else if (std::strcmp(key, "pJ56sAEo") == 0) {
        npc->setFileName(value);
    } else if (std::strcmp(key, "mJjnb8Q3") == 0) {
        npc->setFirstNumber(std::atoi(value));
    } else if (std::strcmp(key, "w8Ujb6Vf") == 0) {
        npc->setIdList(value);
    } else if (std::strcmp(key, "7DTnc2Lt") == 0) {
        npc->setSecondNumber(std::atoi(value));
    }
    if (last) {
        NpcMstList::shared()->setObject(npc, npc->getId());
        endRow();
    }
    return true;
}
