#include "Classes/mission/LandMstList.h"

#include "Classes/data/MstFileTable.h"
#include "Classes/data/RowFileName.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <cstring>

LandMst* LandMst::create(int landId, int worldId)
{
    auto* record = new LandMst();
    record->m_landId = landId;
    record->m_worldId = worldId;
    record->autorelease();
    return record;
}

std::string LandMst::getName() const
{
    return TextManager::shared()->getSubText("MST_LAND_NAME_" + std::to_string(m_landId));
}

LandMstList::LandMstList()
{
    init();
}

LandMstList* LandMstList::shared()
{
    static LandMstList* list = new LandMstList();
    return list;
}

ResponseData* LandMstList::createResponse()
{
    return new LandMstResponse();
}

LandMst* LandMstList::getLandMst(int landId) const
{
    return findFirst([landId](const LandMst* land) { return land->getLandId() == landId; });
}

GenericArray<LandMst*>* LandMstList::getLandsOfWorld(int worldId) const
{
    return collect([worldId](const LandMst* land) { return land->getWorldId() == worldId; });
}

void LandMstList::registerTable()
{
    MstFileTable::registerTable("F_LAND_MST", [] { return static_cast<MstDataLoader*>(LandMstList::shared()); });
}

void LandMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    LandMstList::shared()->removeAllObjects();
}

bool LandMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    LandMst* land = rowRecord(fieldIndex);
    if (std::strcmp(key, "Esxe71j3") == 0) land->setLandId(StrToInt(value));
    else if (std::strcmp(key, "Z0EN6jSh") == 0) land->setSortValue(StrToInt(value));
    else if (std::strcmp(key, "9Pb24aSy") == 0) land->setWorldId(StrToInt(value));
    else if (std::strcmp(key, "juA0Z4m7") == 0) land->setOpenSwitches(value);
    else if (std::strcmp(key, "7DTnc2Lt") == 0) land->imagePath = value;
    else if (std::strcmp(key, "bgo1wq3u") == 0) land->setPlatePosition(value);
    else if (std::strcmp(key, "zZSYR47r") == 0) land->setNextMarkPosition(value);
    else if (std::strcmp(key, "6J57toUs") == 0) land->setTouchRects(value);
    else if (std::strcmp(key, "KE63ucNx") == 0) land->setExtraText(value);
    else if (std::strcmp(key, "wHeJE47A") == 0) land->setOpenAnimation(value);
    else if (std::strcmp(key, "BjJ57uNX") == 0) land->setOpenAnimationPosition(value);
    else if (std::strcmp(key, "U9hr20s7") == 0) land->setSeenSwitches(value);
    else if (std::strcmp(key, "G4L0YIB2") == 0) land->setName(value);
    if (last) {
        // Checked once the row's id is known, for the log line.
        land->imagePath = acceptRowFileList(land->imagePath, "land " + std::to_string(land->getLandId()) + " map image");
        LandMstList::shared()->addObject(land);
        endRow();
    }
    return true;
}
