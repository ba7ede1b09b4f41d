#include "Classes/data/mst/DiamondMstList.h"

#include <cstdlib>
#include <cstring>

DiamondMstList* DiamondMstList::shared()
{
    static DiamondMstList* list = new DiamondMstList();
    return list;
}

const char* DiamondMstList::getMstKey()
{
    return "F_DIAMOND_MST";
}

const char* DiamondMstList::getFileName()
{
    return "mo47BaST";
}

const char* DiamondMstList::getDecodeKey()
{
    return "F_DIAMOND_MST";
}

ResponseData* DiamondMstList::createResponse()
{
    return new DiamondMstResponse();
}

bool DiamondMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    DiamondMst* pack = rowRecord(fieldIndex);
    if (std::strcmp(key, "D7FX3MYh") == 0) {
        pack->setProductId(value);
    } else if (std::strcmp(key, "mTxF8a3D") == 0) {
        pack->setName(value);
    } else if (std::strcmp(key, "K1G4fBjF") == 0) {
        pack->setPackValue1(std::atoi(value));
    } else if (std::strcmp(key, "TzvJwA60") == 0) {
        pack->setPackText(value);
    } else if (std::strcmp(key, "CHvn50mH") == 0) {
        pack->setPackValue2(std::atoi(value));
    } else if (std::strcmp(key, "AOHRcCC2") == 0) {
        pack->setPrice(static_cast<float>(std::atof(value)));
    } else if (std::strcmp(key, "T7sah9rc") == 0) {
        pack->setStoneCount1(std::atoi(value));
    } else if (std::strcmp(key, "cb3WmiD0") == 0) {
        pack->setStoneCount2(std::atoi(value));
    } else if (std::strcmp(key, "96ej0dxb") == 0) {
        pack->setDescription(value);
    }
    if (last) {
        DiamondMstList::shared()->setObject(pack, pack->getProductId());
        endRow();
    }
    return true;
}
