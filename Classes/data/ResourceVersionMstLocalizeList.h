#pragma once
// The per-language versions of the resource table's rows ("F_RESOURCE_VERSION_MST_LOCALIZE").

#include "Classes/data/ResourceVersionListBase.h"

class ResourceVersionMstLocalizeList : public ResourceVersionListBase {
public:
    static ResourceVersionMstLocalizeList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResourceVersionMstLocalizeBase* createRecord() override;
    const char* getIdKey() override;

    ResourceVersionMstLocalizeList() = default;
};
