#include "Classes/map/field/MapMasterTables.h"

#include "Classes/data/MstFileTable.h"
#include "Classes/data/mst/MstTextKey.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/JsonMapString.h"

#include <algorithm>
#include <cstring>

namespace {

const char* mapMasterText(const char* value) { return value != nullptr ? value : ""; }
int mapMasterInt(const char* value) { return value != nullptr ? StrToInt(value) : 0; }

// The records of the ids through one open file, or null when there are none.
template <class List, class T>
GenericArray<T*>* mapMasterGroupRecords(List* list, const std::vector<int>& ids)
{
    if (ids.empty()) return nullptr;
    GenericArray<T*>* records = list->getObjects(ids);
    return records->count() > 0 ? records : nullptr;
}

}  // namespace

void registerMapMasterTables()
{
    MstFileTable::registerTable("F_TELEPO_MST", []() -> MstDataLoader* { return TelepoMstList::shared(); });
    MstFileTable::registerTable("F_IMAGE_SWITCHING_MST",
                                []() -> MstDataLoader* { return MapImageReplaceMstList::shared(); });
    MstFileTable::registerTable("F_MAP_EXT_RESOURCE_MST",
                                []() -> MstDataLoader* { return MapExtResourceMstList::shared(); });
    MstFileTable::registerTable("F_MAP_OBJECT_MST", []() -> MstDataLoader* { return MapObjectMstList::shared(); });
    MstFileTable::registerTable("F_MAP_ROUTE_MST", []() -> MstDataLoader* { return MapRouteMstList::shared(); });
}

// --- Teleports ----------------------------------------------------------------------------

std::string TelepoMst::getName() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_TELEPO_NAME_", m_telepoId));
}

TelepoMstList* TelepoMstList::shared()
{
    static TelepoMstList* list = new TelepoMstList();
    return list;
}

void TelepoMstList::setupObject(TelepoMst* telepo, const picojson::object& row)
{
    telepo->setName(getJsonMapString(nullptr, "G4L0YIB2", row));
    telepo->setDestination(getJsonMapString(nullptr, "1XRtI2d9", row));
    telepo->setSwitchIds(getJsonMapString(nullptr, "juA0Z4m7", row));
    telepo->setTelepoId(StrToInt(getJsonMapString(nullptr, "49DH3lnx", row)));
}

GenericArray<TelepoMst*>* TelepoMstList::getTelepoListByTown(int townId)
{
    return mapMasterGroupRecords<TelepoMstList, TelepoMst>(this, getGroupIds(townId));
}

// --- Image replacements -------------------------------------------------------------------

MapImageReplaceMstList* MapImageReplaceMstList::shared()
{
    static MapImageReplaceMstList* list = new MapImageReplaceMstList();
    return list;
}

void MapImageReplaceMstList::setupObject(MapImageReplaceMst* replace, const picojson::object& row)
{
    replace->setPriority(getJsonMapInt(nullptr, "w7VR6ypY", row));
    replace->setImageName(getJsonMapString(nullptr, "7DTnc2Lt", row));
    replace->setSwitchIds(getJsonMapString(nullptr, "juA0Z4m7", row));
}

MapImageReplaceMst* MapImageReplaceMstList::findReplacement(int targetKind, int targetId)
{
    GenericArray<MapImageReplaceMst*>* rows =
        mapMasterGroupRecords<MapImageReplaceMstList, MapImageReplaceMst>(this, getGroupIds({targetKind, targetId}));
    if (rows == nullptr) return nullptr;
    std::vector<MapImageReplaceMst*> candidates;
    for (unsigned int i = 0; i < rows->count(); ++i) candidates.push_back(rows->objectAtIndex(i));
    std::stable_sort(candidates.begin(), candidates.end(), &SortableObject::grator);
    UserSwitchInfo* switches = UserSwitchInfo::shared();
    for (MapImageReplaceMst* candidate : candidates) {
        if (switches->areSwitchesOn(candidate->getSwitchIds())) return candidate;
    }
    return nullptr;
}

MapImageReplaceMst* findMapImageReplacement(int targetKind, int targetId)
{
    return MapImageReplaceMstList::shared()->findReplacement(targetKind, targetId);
}

// --- Extra map resources --------------------------------------------------------------------

MapExtResourceMstList* MapExtResourceMstList::shared()
{
    static MapExtResourceMstList* list = new MapExtResourceMstList();
    return list;
}

MapExtResourceMstList::MapExtResourceMstList()
{
    m_missions = GenericDictionary<int, GenericArray<MapExtResourceMst*>*>::create();
    m_missions->retain();
    m_towns = GenericDictionary<int, GenericArray<MapExtResourceMst*>*>::create();
    m_towns->retain();
}

MapExtResourceMstList::~MapExtResourceMstList()
{
    m_missions->release();
    m_towns->release();
}

GenericDictionary<int, GenericArray<MapExtResourceMst*>*>* MapExtResourceMstList::dictionaryFor(int targetType) const
{
    if (targetType == kMission) return m_missions;
    if (targetType == kTown) return m_towns;
    return nullptr;
}

void MapExtResourceMstList::add(int targetType, int targetId, MapExtResourceMst* record)
{
    GenericDictionary<int, GenericArray<MapExtResourceMst*>*>* dictionary = dictionaryFor(targetType);
    if (dictionary == nullptr || record == nullptr) return;
    GenericArray<MapExtResourceMst*>* records = dictionary->objectForKey(targetId);
    if (records == nullptr) {
        records = GenericArray<MapExtResourceMst*>::create();
        dictionary->setObject(records, targetId);
    }
    records->addObject(record);
}

GenericArray<MapExtResourceMst*>* MapExtResourceMstList::getResources(int targetType, int targetId) const
{
    GenericDictionary<int, GenericArray<MapExtResourceMst*>*>* dictionary = dictionaryFor(targetType);
    return dictionary != nullptr ? dictionary->objectForKey(targetId) : nullptr;
}

std::vector<int> MapExtResourceMstList::getResourceIdsFor(int targetType, int targetId) const
{
    std::vector<int> ids;
    GenericArray<MapExtResourceMst*>* records = getResources(targetType, targetId);
    if (records == nullptr) return ids;
    UserSwitchInfo* switches = UserSwitchInfo::shared();
    for (unsigned int i = 0; i < records->count(); ++i) {
        const MapExtResourceMst* record = records->objectAtIndex(i);
        if (switches->areSwitchesOn(record->getOffSwitchIds()) || !switches->areSwitchesOn(record->getOnSwitchIds()))
            continue;
        for (int id : tokenizeToInts(record->getResourceIds(), ",")) ids.push_back(id);
    }
    return ids;
}

void MapExtResourceMstList::clear()
{
    m_missions->removeAllObjects();
    m_towns->removeAllObjects();
}

ResponseData* MapExtResourceMstList::createResponse() { return new MapExtResourceMstResponse(); }

void MapExtResourceMstResponse::onParseBegin(const picojson::value&) { MapExtResourceMstList::shared()->clear(); }

bool MapExtResourceMstResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0) {
        m_targetType = 0;
        m_targetId = 0;
    }
    MapExtResourceMst* record = rowRecord(fieldIndex);
    if (std::strcmp(key, "Lxj5u3WB") == 0)
        m_targetType = mapMasterInt(value);
    else if (std::strcmp(key, "6uIYE15X") == 0)
        m_targetId = mapMasterInt(value);
    else if (std::strcmp(key, "a3u6d1re") == 0)
        record->setOnSwitchIds(mapMasterText(value));
    else if (std::strcmp(key, "ECcDwp14") == 0)
        record->setOffSwitchIds(mapMasterText(value));
    else if (std::strcmp(key, "Y4PER0gB") == 0)
        record->setResourceIds(mapMasterText(value));
    if (last) {
        MapExtResourceMstList::shared()->add(m_targetType, m_targetId, record);
        endRow();
    }
    return true;
}

// --- Map objects ----------------------------------------------------------------------------

std::string MapObjectMst::getName() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_MAP_OBJECT_NAME_", m_id));
}

MapObjectMstList* MapObjectMstList::shared()
{
    static MapObjectMstList* list = new MapObjectMstList();
    return list;
}

ResponseData* MapObjectMstList::createResponse() { return new MapObjectMstResponse(); }

void MapObjectMstResponse::onParseBegin(const picojson::value&) { MapObjectMstList::shared()->removeAllObjects(); }

bool MapObjectMstResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    MapObjectMst* record = rowRecord(fieldIndex);
    if (std::strcmp(key, "0KuEZj4h") == 0)
        record->setId(mapMasterInt(value));
    else if (std::strcmp(key, "G4L0YIB2") == 0)
        record->setName(mapMasterText(value));
    else if (std::strcmp(key, "89EvGKHx") == 0)
        record->setMinimapKind(mapMasterInt(value));
    else if (std::strcmp(key, "25oxcKwN") == 0)
        record->setMinimapText(mapMasterText(value));
    if (last) {
        MapObjectMstList::shared()->setObject(record, record->getId());
        endRow();
    }
    return true;
}

// --- Routes ---------------------------------------------------------------------------------

MapRouteMstList* MapRouteMstList::shared()
{
    static MapRouteMstList* list = new MapRouteMstList();
    return list;
}

ResponseData* MapRouteMstList::createResponse() { return new MapRouteMstResponse(); }

void MapRouteMstResponse::onParseBegin(const picojson::value&)
{
    if (option == 0) MapRouteMstList::shared()->removeAllObjects();
}

bool MapRouteMstResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    MapRouteMst* record = rowRecord(fieldIndex);
    if (std::strcmp(key, "AVE2m0TD") == 0)
        record->setId(mapMasterInt(value));
    else if (std::strcmp(key, "5BD2EqeT") == 0)
        record->setRoute(mapMasterText(value));
    else if (std::strcmp(key, "5IscaBG0") == 0)
        record->setRouteValue(mapMasterInt(value));
    if (last) {
        MapRouteMstList::shared()->setObject(record, record->getId());
        endRow();
    }
    return true;
}
