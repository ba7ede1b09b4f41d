#pragma once
// The shared body of the two per-language version tables: version records by resource id,
// read from master-file rows of an id and twenty versions. A later row with the same id
// replaces the earlier record.

#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/ResourceVersionMstLocalize.h"

class ResourceVersionListBase : public MstDataDictionary<int, ResourceVersionMstLocalizeBase*>,
                                public MstDataLoader {
public:
    void readRecord(const picojson::object& row) override;
    void clearData() override;

    // Null when absent.
    ResourceVersionMstLocalizeBase* getVersionRecord(int id) const { return objectForKey(id); }
    // A new autoreleased record of the table's class.
    virtual ResourceVersionMstLocalizeBase* createRecord() = 0;
    // The row key of the resource id.
    virtual const char* getIdKey() = 0;
};
