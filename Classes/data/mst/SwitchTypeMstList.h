#pragma once
// The switch groups whose changes the client reports to the server: the group keys of the
// rows of "F_SWITCH_TYPE_MST" whose type is 0.

#include "Classes/data/GenericDictionary.h"
#include "Classes/data/MstDataLoader.h"
#include "engine/CCInteger.h"

class SwitchTypeMstList : public GenericDictionary<int, engine::CCInteger*>, public MstDataLoader {
public:
    // The one table, made on first use.
    static SwitchTypeMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // "2n9Zm8FG" type, "5opcUT9t" group key; only a row of type 0 enters (stored with 0).
    void readRecord(const picojson::object& row) override;
    void clearData() override;

    bool isListedGroup(int groupKey) const;

private:
    SwitchTypeMstList() = default;
};
