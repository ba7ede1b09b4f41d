#include "Classes/data/ResourceVersionListBase.h"

void ResourceVersionListBase::readRecord(const picojson::object& row)
{
    ResourceVersionMstLocalizeBase* record = createRecord();
    record->readRow(row, getIdKey());
    setObject(record, record->getId());
}

void ResourceVersionListBase::clearData()
{
    if (count() != 0) removeAllObjects();
}
