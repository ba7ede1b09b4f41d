#include "Classes/map/field/MapStateTables.h"

#include "Classes/data/MstFileTable.h"
#include "Classes/net/ResponseTagTable.h"

#include <cstdlib>
#include <cstring>

namespace {
int toInt(const char* value) { return value ? std::atoi(value) : 0; }
const char* toText(const char* value) { return value ? value : ""; }
}  // namespace

HarvestDetailInfoList* HarvestDetailInfoList::shared()
{
    static HarvestDetailInfoList* list = new HarvestDetailInfoList();
    return list;
}

bool HarvestDetailInfoList::hasPoint(int pointId) const
{
    for (unsigned i = 0; i < count(); ++i)
        if (objectAtIndex(i)->getHarvestPointId() == pointId) return true;
    return false;
}

GenericArray<HarvestDetailInfo*>* HarvestDetailInfoList::detailsOf(int pointId) const
{
    auto* details = GenericArray<HarvestDetailInfo*>::create();
    for (unsigned i = 0; i < count(); ++i)
        if (objectAtIndex(i)->getHarvestPointId() == pointId) details->addObject(objectAtIndex(i));
    return details;
}

void HarvestDetailInfoResponse::onParseBegin(const picojson::value&) { HarvestDetailInfoList::shared()->clear(); }

bool HarvestDetailInfoResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    HarvestDetailInfo* record = rowRecord(fieldIndex);
    if (std::strcmp(key, "N3hB0CwE") == 0)
        record->setHarvestPointId(toInt(value));
    else if (std::strcmp(key, "9GIvAQC2") == 0)
        record->setDetailValue(toInt(value));
    else if (std::strcmp(key, "1Fa7rL5R") == 0)
        record->setRewardList(toText(value));
    if (last) {
        HarvestDetailInfoList::shared()->add(record);
        endRow();
    }
    return true;
}

void HarvestDetailInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("HarvestDetailInfoResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new HarvestDetailInfoResponse(row.valueCount > 0 ? row.values[0] : 0);
    });
}

FieldTreasureMstList* FieldTreasureMstList::shared()
{
    static FieldTreasureMstList* list = new FieldTreasureMstList();
    return list;
}

void FieldTreasureMstResponse::onParseBegin(const picojson::value&) { FieldTreasureMstList::shared()->clear(); }

bool FieldTreasureMstResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    FieldTreasureMst* record = rowRecord(fieldIndex);
    if (std::strcmp(key, "4tNM5fGC") == 0)
        record->setId(toInt(value));
    else if (std::strcmp(key, "1IdhQ3Rw") == 0)
        record->setTreasureValue(toInt(value));
    else if (std::strcmp(key, "NiG2wL3A") == 0)
        record->setRewardList(toText(value));
    else if (std::strcmp(key, "juA0Z4m7") == 0)
        record->setTreasureText(toText(value));
    else if (std::strcmp(key, "dIPkNn61") == 0)
        record->setSwitchId(toInt(value));
    if (last) {
        FieldTreasureMstList::shared()->setObject(record, record->getId());
        endRow();
    }
    return true;
}

void FieldTreasureMstResponse::registerTag()
{
    ResponseTagTable::registerFactory("FieldTreasureMstResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new FieldTreasureMstResponse(row.valueCount > 0 ? row.values[0] : 0);
    });
}

EncountFieldMstList* EncountFieldMstList::shared()
{
    static EncountFieldMstList* list = new EncountFieldMstList();
    return list;
}

void EncountFieldMstList::registerTable()
{
    MstFileTable::registerTable("F_ENCOUNT_FIELD_MST", []() -> MstDataLoader* { return EncountFieldMstList::shared(); });
}

ResponseData* EncountFieldMstList::createResponse() { return new EncountFieldMstResponse(); }

bool EncountFieldMstResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0) m_recordId = 0;
    EncountFieldMst* record = rowRecord(fieldIndex);
    if (std::strcmp(key, "YzGa63QM") == 0)
        m_recordId = toInt(value);
    else if (std::strcmp(key, "qw8kK9Pc") == 0)
        record->setEncountRate(toInt(value));
    else if (std::strcmp(key, "xHZj7Va5") == 0)
        record->setMinSteps(toInt(value));
    if (last) {
        EncountFieldMstList::shared()->setObject(record, m_recordId);
        endRow();
    }
    return true;
}
