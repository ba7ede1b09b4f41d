#pragma once
// The switch master: for each switch id, the switch group it belongs to and its bit index in
// the group's flag text (see BitDataBase for the flag rule). Read from "F_SWITCH_MST".

#include "Classes/data/MstDataLoader.h"

#include <cstdint>
#include <map>

struct SwitchMst {
    std::uint16_t groupKey = 0;
    std::uint16_t index = 0;
};

class SwitchMstList : public MstDataLoader {
public:
    // The one table, made on first use.
    static SwitchMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // "8vAYn3IX" id, "5opcUT9t" group key, "QLfe23bu" bit index (both unsigned 16-bit); a
    // switch already stored under the id is replaced.
    void readRecord(const picojson::object& row) override;
    void clearData() override;

    // The switch's record; null when the master has none.
    const SwitchMst* getSwitch(int id) const;
    // Stores a switch (tests and the row reader).
    void setSwitch(int id, std::uint16_t groupKey, std::uint16_t index);
    std::size_t count() const { return switches.size(); }

private:
    SwitchMstList() = default;

    std::map<int, SwitchMst> switches;
};
