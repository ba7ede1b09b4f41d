#include "Classes/mission/AreaMstList.h"

#include "Classes/data/MstFileTable.h"
#include "Classes/data/RowFileName.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <cstring>

AreaMst* AreaMst::create(int areaId, int landId, int worldId)
{
    auto* record = new AreaMst();
    record->m_areaId = areaId;
    record->m_landId = landId;
    record->m_worldId = worldId;
    record->autorelease();
    return record;
}

std::string AreaMst::getName() const
{
    return TextManager::shared()->getSubText("MST_AREA_NAME_" + std::to_string(m_areaId));
}

void AreaMst::setOptionalText(std::optional<std::string>& field, const char* value)
{
    if (value == nullptr || *value == '\0') field.reset();
    else field = std::string(value);
}

bool compareAreaDisplayOrder(const AreaMst* a, const AreaMst* b)
{
    return a->getDisplayOrder() < b->getDisplayOrder();
}

AreaMstList::AreaMstList()
{
    init();
}

AreaMstList* AreaMstList::shared()
{
    static AreaMstList* list = new AreaMstList();
    return list;
}

ResponseData* AreaMstList::createResponse()
{
    return new AreaMstResponse();
}

AreaMst* AreaMstList::getAreaMst(int areaId) const
{
    return findFirst([areaId](const AreaMst* area) { return area->getAreaId() == areaId; });
}

GenericArray<AreaMst*>* AreaMstList::getAreasOfLand(int landId) const
{
    return collect([landId](const AreaMst* area) { return area->getLandId() == landId; });
}

GenericArray<AreaMst*>* AreaMstList::getAreasOfWorld(int worldId) const
{
    return collect([worldId](const AreaMst* area) { return area->getWorldId() == worldId; });
}

void AreaMstList::registerTable()
{
    MstFileTable::registerTable("F_AREA_MST", [] { return static_cast<MstDataLoader*>(AreaMstList::shared()); });
}

bool landHasSeveralOpenAreas(int landId)
{
    GenericArray<AreaMst*>* areas = AreaMstList::shared()->getAreasOfLand(landId);
    int open = 0;
    for (unsigned int i = 0; i < areas->count(); ++i) {
        if (UserSwitchInfo::shared()->areSwitchesOn(areas->objectAtIndex(i)->getOpenSwitches()) && ++open > 1)
            return true;
    }
    return false;
}

void AreaMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    AreaMstList::shared()->removeAllObjects();
}

bool AreaMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    AreaMst* area = rowRecord(fieldIndex);
    if (std::strcmp(key, "uv60hgDW") == 0) area->setAreaId(StrToInt(value));
    else if (std::strcmp(key, "Z0EN6jSh") == 0) area->setDisplayOrder(StrToInt(value));
    else if (std::strcmp(key, "9Pb24aSy") == 0) area->setWorldId(StrToInt(value));
    else if (std::strcmp(key, "Esxe71j3") == 0) area->setLandId(StrToInt(value));
    else if (std::strcmp(key, "0HUPxDf1") == 0) area->setIconId(StrToInt(value));
    else if (std::strcmp(key, "z9qXKMS5") == 0) area->setExtraNumber(StrToInt(value));
    else if (std::strcmp(key, "juA0Z4m7") == 0) area->setOpenSwitches(value);
    else if (std::strcmp(key, "7DTnc2Lt") == 0) area->mapImages = value;
    else if (std::strcmp(key, "4B5eJU9h") == 0) area->setExtraText(value);
    else if (std::strcmp(key, "KE63ucNx") == 0) area->setExtraText2(value);
    else if (std::strcmp(key, "bgo1wq3u") == 0) area->setPlatePosition(value);
    else if (std::strcmp(key, "zZSYR47r") == 0) area->setNextMarkPosition(value);
    else if (std::strcmp(key, "6J57toUs") == 0) area->setTouchRects(value);
    else if (std::strcmp(key, "89LXCa5K") == 0) area->setTileGrid(value);
    else if (std::strcmp(key, "wHeJE47A") == 0) area->setAnimation(value);
    else if (std::strcmp(key, "BjJ57uNX") == 0) area->setAnimationPosition(value);
    else if (std::strcmp(key, "U9hr20s7") == 0) area->setSeenSwitches(value);
    else if (std::strcmp(key, "q4f9IdMs") == 0) AreaMst::setOptionalText(area->resourceIds, value);
    else if (std::strcmp(key, "RB8zTc9G") == 0) AreaMst::setOptionalText(area->townLink, value);
    else if (std::strcmp(key, "G4L0YIB2") == 0) area->setName(value);
    if (last) {
        // Checked once the row's id is known, for the log line.
        area->mapImages =
            acceptRowFileList(area->mapImages, "area " + std::to_string(area->getAreaId()) + " map images");
        AreaMstList::shared()->addObject(area);
        endRow();
    }
    return true;
}
