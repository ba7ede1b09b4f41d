#pragma once
// What the current mission gathered for the end report, in the least form the result groups
// need: the statistics entries, the lists and dictionaries the group writes as texts, the
// result count and the value sent for timed missions. Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct MissionStatEntry {
    int category = 0;
    int id = 0;
    int kind = 0;
    int value = 0;
    int extra = 0;
};

class MissionResultInfo {
public:
    static MissionResultInfo* shared();

    std::vector<MissionStatEntry> statEntries;
    int missionId = 0;
    // Sent as "GQ0Jowm2" for timed missions and missions of type 2.
    int timedValue = 0;
    // Sent as "6q35TL07".
    int resultCount = 0;
    std::vector<int> idList;
    std::vector<std::int32_t> intList;
    std::vector<std::int32_t> secondIntList;
    std::vector<std::string> nameList;
    std::map<std::string, int> namedCounts;
    std::map<int, int> idCounts;
    // Three numbers per item gained.
    std::vector<std::array<int, 3>> items;

    // Empties the id counts, then stores for every piece of the text (cut at commas and blanks)
    // the second ":"-separated number under the first; a later piece of an id replaces. Pieces
    // with fewer than two numbers are skipped.
    void readIdCounts(const std::string& text);
    // The count under the id; 0 when there is none.
    int getIdCount(int id) const;

    // The value of the first entry matching all four; 0 when none.
    int getStat(int category, int id, int kind, int extra) const;
    // Every text operation empties `out` first; an empty source gives "".
    // "category:id:value[:extra]" per entry of that category and kind (extra only when not 0).
    void writeStatList(std::string& out, int category, int kind) const;
    // "10:id:value:100:1" per entry of category 10 and kind 0.
    void writeCategory10List(std::string& out) const;
    void writeIdList(std::string& out) const;
    void writeIntList(std::string& out) const;
    void writeSecondIntList(std::string& out) const;
    void writeNameList(std::string& out) const;
    // "key:number" per element.
    void writeNamedCounts(std::string& out) const;
    void writeIdCounts(std::string& out) const;
    // "a:b:c" per item.
    void writeItems(std::string& out) const;

    void clear();

private:
    MissionResultInfo() = default;
};
