#include "Classes/mission/MissionResultInfo.h"

#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"

namespace {

template <class List>
void missionResultJoinNumbers(std::string& out, const List& numbers)
{
    out.clear();
    out.reserve(numbers.size() * 10);
    for (const auto number : numbers) {
        if (!out.empty()) out += ',';
        out += std::to_string(number);
    }
}

}  // namespace

MissionResultInfo* MissionResultInfo::shared()
{
    static MissionResultInfo* info = new MissionResultInfo();
    return info;
}

void MissionResultInfo::readIdCounts(const std::string& text)
{
    idCounts.clear();
    for (const std::string& piece : tokenize(text, ", ")) {
        const std::vector<int> numbers = tokenizeToInts(piece, ":");
        if (numbers.size() < 2) continue;
        idCounts[numbers[0]] = numbers[1];
    }
}

int MissionResultInfo::getIdCount(int id) const
{
    const auto it = idCounts.find(id);
    return it != idCounts.end() ? it->second : 0;
}

int MissionResultInfo::getStat(int category, int id, int kind, int extra) const
{
    for (const MissionStatEntry& entry : statEntries)
        if (entry.category == category && entry.id == id && entry.kind == kind && entry.extra == extra)
            return entry.value;
    return 0;
}

void MissionResultInfo::writeStatList(std::string& out, int category, int kind) const
{
    out.clear();
    out.reserve(600);
    for (const MissionStatEntry& entry : statEntries) {
        if (entry.category != category || entry.kind != kind) continue;
        if (!out.empty()) out += ',';
        out += std::to_string(entry.category) + ":" + std::to_string(entry.id) + ":" + std::to_string(entry.value);
        if (entry.extra != 0) out += ":" + std::to_string(entry.extra);
    }
}

void MissionResultInfo::writeCategory10List(std::string& out) const
{
    out.clear();
    out.reserve(600);
    for (const MissionStatEntry& entry : statEntries) {
        if (entry.category != 10 || entry.kind != 0) continue;
        if (!out.empty()) out += ',';
        out += "10:" + std::to_string(entry.id) + ":" + std::to_string(entry.value) + ":100:1";
    }
}

void MissionResultInfo::writeIdList(std::string& out) const
{
    missionResultJoinNumbers(out, idList);
}

void MissionResultInfo::writeIntList(std::string& out) const
{
    missionResultJoinNumbers(out, intList);
}

void MissionResultInfo::writeSecondIntList(std::string& out) const
{
    missionResultJoinNumbers(out, secondIntList);
}

void MissionResultInfo::writeNameList(std::string& out) const
{
    out.clear();
    for (const std::string& name : nameList) {
        if (!out.empty()) out += ',';
        out += name;
    }
}

void MissionResultInfo::writeNamedCounts(std::string& out) const
{
    out.clear();
    out.reserve(namedCounts.size() * 13 + 3);
    for (const auto& [name, number] : namedCounts) {
        if (!out.empty()) out += ',';
        out += name + ":" + std::to_string(number);
    }
}

void MissionResultInfo::writeIdCounts(std::string& out) const
{
    out.clear();
    for (const auto& [id, number] : idCounts) {
        if (!out.empty()) out += ',';
        out += std::to_string(id) + ":" + std::to_string(number);
    }
}

void MissionResultInfo::writeItems(std::string& out) const
{
    out.clear();
    for (const auto& item : items) {
        if (!out.empty()) out += ',';
        out += std::to_string(item[0]) + ":" + std::to_string(item[1]) + ":" + std::to_string(item[2]);
    }
}

void MissionResultInfo::clear()
{
    *this = MissionResultInfo();
}
