#include "Classes/mission/DungeonMstList.h"

#include "Classes/data/JsonMapInt.h"
#include "Classes/data/MstFileTable.h"
#include "Classes/data/RowFileName.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/JsonMapString.h"

#include <algorithm>

DungeonMst* DungeonMst::create(int dungeonId, int areaId, int landId, int worldId)
{
    auto* record = new DungeonMst();
    record->m_dungeonId = dungeonId;
    record->m_areaId = areaId;
    record->m_landId = landId;
    record->m_worldId = worldId;
    record->autorelease();
    return record;
}

std::string DungeonMst::getName() const
{
    return TextManager::shared()->getSubText("MST_DUNGEONS_NAME_" + std::to_string(m_dungeonId));
}

engine::CCPoint pointFromColonText(const std::string& text)
{
    const std::vector<int> parts = splitToInts(text, ":");
    const int x = parts.size() > 0 ? parts[0] : 0;
    const int y = parts.size() > 1 ? parts[1] : 0;
    return engine::CCPoint(static_cast<float>(x), static_cast<float>(y));
}

DungeonMstList* DungeonMstList::shared()
{
    static DungeonMstList* list = new DungeonMstList();
    return list;
}

void DungeonMstList::addToGroups(int dungeonId, int landId, int areaId)
{
    m_dungeonsByLand[landId].push_back(dungeonId);
    m_dungeonsByArea[areaId].push_back(dungeonId);
}

int DungeonMstList::getKey(const picojson::object& row)
{
    const int id = getJsonMapInt(nullptr, "U9iHsau3", row);
    if (getJsonMapInt(nullptr, "rFd5CiV2", row) == 1 && !hasKey(id))
        addToGroups(id, getJsonMapInt(nullptr, "Esxe71j3", row), getJsonMapInt(nullptr, "uv60hgDW", row));
    return id;
}

void DungeonMstList::setupObject(DungeonMst* dungeon, const picojson::object& row)
{
    dungeon->setDungeonId(getJsonMapInt(nullptr, "U9iHsau3", row));
    dungeon->setSortValue(getJsonMapInt(nullptr, "Z0EN6jSh", row));
    dungeon->setWorldId(getJsonMapInt(nullptr, "9Pb24aSy", row));
    dungeon->setLandId(getJsonMapInt(nullptr, "Esxe71j3", row));
    dungeon->setAreaId(getJsonMapInt(nullptr, "uv60hgDW", row));
    dungeon->setMapPosition(pointFromColonText(getJsonMapString(nullptr, "MxLFKZ13", row)));
    dungeon->setIconId(getJsonMapInt(nullptr, "0HUPxDf1", row));
    dungeon->setOpenSwitches(getJsonMapString(nullptr, "juA0Z4m7", row));
    dungeon->setResourceIds(getJsonMapString(nullptr, "q4f9IdMs", row));
    dungeon->setRouteId(getJsonMapInt(nullptr, "DutE7B3F", row));
    dungeon->setExtraNumber(getJsonMapInt(nullptr, "DYTx1Is3", row));
    dungeon->setPlacement(getJsonMapInt(nullptr, "rFd5CiV2", row));
    dungeon->setDisplaySwitches(getJsonMapString(nullptr, "U9hr20s7", row));
    dungeon->setExtraNumber2(getJsonMapInt(nullptr, "69fVGgcI", row));
    dungeon->setExtraNumber3(getJsonMapInt(nullptr, "zF6QIY2r", row));
    dungeon->setMapImage(acceptRowFileList(getJsonMapString(nullptr, "7DTnc2Lt", row),
                                            "dungeon " + std::to_string(dungeon->getDungeonId()) + " image"));
    dungeon->setWarpTarget(getJsonMapString(nullptr, "RB8zTc9G", row));
}

bool DungeonMstList::readCache(std::istream& in)
{
    return SeekableMstDataLoader::readCache(in) && readIntToIntListMap(in, m_dungeonsByLand) &&
           readIntToIntListMap(in, m_dungeonsByArea);
}

void DungeonMstList::writeCache(std::ostream& out)
{
    SeekableMstDataLoader::writeCache(out);
    writeIndexMap(m_dungeonsByLand, out);
    writeIndexMap(m_dungeonsByArea, out);
}

void DungeonMstList::resetIndex()
{
    SeekableMstDataLoader::resetIndex();
    m_dungeonsByLand.clear();
    m_dungeonsByArea.clear();
}

bool DungeonMstList::hasKey(const int& dungeonId)
{
    return SeekableMstDataLoader::hasKey(dungeonId) || cachedObject(dungeonId) != nullptr;
}

namespace {

std::vector<int> groupIds(const MstIntGroups& groups, int key)
{
    auto it = groups.find(key);
    return it != groups.end() ? it->second : std::vector<int>();
}

}  // namespace

GenericArray<DungeonMst*>* DungeonMstList::getDungeonsOfLand(int landId)
{
    return getObjects(groupIds(m_dungeonsByLand, landId));
}

GenericArray<DungeonMst*>* DungeonMstList::getDungeonsOfArea(int areaId)
{
    return getObjects(groupIds(m_dungeonsByArea, areaId));
}

void DungeonMstList::add(DungeonMst* dungeon)
{
    if (dungeon == nullptr) return;
    const int id = dungeon->getDungeonId();
    if (dungeon->getPlacement() == 1 && !hasKey(id)) addToGroups(id, dungeon->getLandId(), dungeon->getAreaId());
    addToCache(id, dungeon);
}

void DungeonMstList::registerTable()
{
    MstFileTable::registerTable("F_DUNGEON_MST", [] { return static_cast<MstDataLoader*>(DungeonMstList::shared()); });
}
