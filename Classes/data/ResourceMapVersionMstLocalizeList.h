#pragma once
// The per-language versions of the map-resource table's rows ("F_RESOURCE_MAP_VERSION_MST_LOCALIZE").

#include "Classes/data/ResourceVersionListBase.h"

class ResourceMapVersionMstLocalizeList : public ResourceVersionListBase {
public:
    static ResourceMapVersionMstLocalizeList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResourceVersionMstLocalizeBase* createRecord() override;
    const char* getIdKey() override;

    ResourceMapVersionMstLocalizeList() = default;
};
