#pragma once
// Icon image file names by icon id, read from "F_ICON_MST" through their row reader.

#include "Classes/data/GenericDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/net/BaseResponse.h"
#include "engine/CCString.h"

#include <string>

class IconMstList : public GenericDictionary<int, engine::CCString*>, public ParsableMstDataLoader {
public:
    static IconMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

    // The file name stored for the id; empty for an id without one.
    std::string getIconName(int iconId) const;

private:
    IconMstList() = default;
};

// With option 0 the table is emptied when the part begins. "0HUPxDf1" id (decimal),
// "qtkvrS60" file name; at the row's last field the name is stored under the id, replacing an
// older one. A row without a file name stores nothing.
class IconMstResponse : public BaseResponse {
public:
    explicit IconMstResponse(int option = 0) : BaseResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

private:
    int iconId = 0;
    bool hasName = false;
    std::string name;
};
