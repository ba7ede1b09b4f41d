#include "Classes/app/EdgeAnimeCgs.h"

#include "Classes/data/files/FileManager.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

const char* edgeAnimeCgsSkipBlanks(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    return p;
}

const char* edgeAnimeCgsTrimEnd(const char* begin, const char* end)
{
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r'))
        --end;
    return end;
}

// Integers read like the C library's atoi: leading digits, anything else 0.
int edgeAnimeCgsInt(const char* begin, const char* end)
{
    const char* p = edgeAnimeCgsSkipBlanks(begin, end);
    if (p < end && *p == '+')
        ++p;
    int value = 0;
    const auto result = std::from_chars(p, end, value);
    return result.ec == std::errc() ? value : 0;
}

// Offsets must be whole finite numbers: anything else makes the row unreadable.
bool edgeAnimeCgsFloat(const char* begin, const char* end, float* value)
{
    const char* p = edgeAnimeCgsSkipBlanks(begin, end);
    end = edgeAnimeCgsTrimEnd(p, end);
    if (p < end && *p == '+')
        ++p;
    if (p == end)
        return false;
    const auto result = std::from_chars(p, end, *value, std::chars_format::general);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(*value);
}

// Layout columns read leniently: the leading number, 0 when there is none.
float edgeAnimeCggFloat(const std::string& field)
{
    const char* begin = field.data();
    const char* p = edgeAnimeCgsSkipBlanks(begin, begin + field.size());
    if (p < begin + field.size() && *p == '+')
        ++p;
    float value = 0.0f;
    const auto result = std::from_chars(p, begin + field.size(), value, std::chars_format::general);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0f;
}

}  // namespace

EdgeAnimeCgg* EdgeAnimeCgg::create(engine::CCArray* rows)
{
    auto* sheet = new EdgeAnimeCgg();
    sheet->autorelease();
    if (!rows)
        return sheet;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = dynamic_cast<engine::CCString*>(rows->objectAtIndex(i));
        if (!row)
            continue;
        std::vector<std::string> fields;
        std::string field;
        for (char c : row->m_sString + ",") {
            if (c != ',') {
                field += c;
                continue;
            }
            if (!field.empty())
                fields.push_back(field);
            field.clear();
        }
        auto column = [&fields](std::size_t n) { return n < fields.size() ? fields[n] : std::string(); };
        auto whole = [&](std::size_t n) {
            const std::string text = column(n);
            return edgeAnimeCgsInt(text.data(), text.data() + text.size());
        };
        std::vector<EdgeAnimeCggPart>& group = sheet->m_groups.emplace_back();
        const int groupId = whole(0);
        // Parts whose columns the row lacks read 0; a count from damaged data is held to a
        // size no picture needs.
        const int count = std::clamp(whole(1), 0, 1024);
        for (int k = 0; k < count; ++k) {
            const std::size_t at = 2 + static_cast<std::size_t>(k) * 11;
            EdgeAnimeCggPart part;
            part.groupId = groupId;
            part.x = edgeAnimeCggFloat(column(at));
            part.y = edgeAnimeCggFloat(column(at + 1));
            const int flip = whole(at + 2);
            part.flipX = flip == 1 || flip == 3;
            part.flipY = flip == 2 || flip == 3;
            part.blend = whole(at + 3);
            sheet->m_additive = sheet->m_additive || part.blend == 1;
            part.opacityPercent = whole(at + 4);
            part.rotation = static_cast<float>(whole(at + 5));
            part.textureX = edgeAnimeCggFloat(column(at + 6));
            part.textureY = edgeAnimeCggFloat(column(at + 7));
            part.width = edgeAnimeCggFloat(column(at + 8));
            part.height = edgeAnimeCggFloat(column(at + 9));
            part.textureIndex = whole(at + 10);
            group.push_back(part);
        }
    }
    return sheet;
}

EdgeAnimeCgg* EdgeAnimeCgg::loadFromFile(const std::string& path)
{
    if (path.empty() || !FileManager::shared()->existsInArchive(path))
        return nullptr;
    return create(FileManager::shared()->loadCsvTable(path));
}

const std::vector<EdgeAnimeCggPart>* EdgeAnimeCgg::getGroup(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_groups.size())
        return nullptr;
    return &m_groups[static_cast<std::size_t>(index)];
}

EdgeAnimeCgs* EdgeAnimeCgs::create(engine::CCArray* rows, int /*option*/)
{
    auto* sheet = new EdgeAnimeCgs();
    sheet->autorelease();
    std::string error;
    if (!sheet->parseRows(rows, &error)) {
        LogSink::write("EdgeAnimeCgs: " + error);
        return nullptr;
    }
    return sheet;
}

EdgeAnimeCgs* EdgeAnimeCgs::loadFromFile(const std::string& path)
{
    if (path.empty() || !FileManager::shared()->existsInArchive(path))
        return nullptr;
    return create(FileManager::shared()->loadCsvTable(path));
}

bool EdgeAnimeCgs::parseRows(engine::CCArray* rows, std::string* error)
{
    if (!rows)
        return true;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = dynamic_cast<engine::CCString*>(rows->objectAtIndex(i));
        if (!row)
            continue;
        const std::string& text = row->m_sString;
        const char* begin = text.data();
        const char* end = edgeAnimeCgsTrimEnd(begin, begin + text.size());
        if (edgeAnimeCgsSkipBlanks(begin, end) == end)
            continue;
        // Four fields; a missing one reads as empty.
        const char* fields[4][2];
        const char* p = begin;
        for (auto& field : fields) {
            const char* comma = static_cast<const char*>(std::memchr(p, ',', static_cast<std::size_t>(end - p)));
            field[0] = p;
            field[1] = comma ? comma : end;
            p = comma ? comma + 1 : end;
        }
        float x = 0.0f;
        float y = 0.0f;
        if (!edgeAnimeCgsFloat(fields[1][0], fields[1][1], &x) || !edgeAnimeCgsFloat(fields[2][0], fields[2][1], &y)) {
            if (error)
                *error = "unreadable offset in row " + std::to_string(i + 1);
            return false;
        }
        m_frames.emplace_back(edgeAnimeCgsInt(fields[0][0], fields[0][1]), x, y,
                              edgeAnimeCgsInt(fields[3][0], fields[3][1]));
    }
    return true;
}

const EdgeAnimeCgsFrame* EdgeAnimeCgs::getFrame(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_frames.size())
        return nullptr;
    return &m_frames[static_cast<std::size_t>(index)];
}

int EdgeAnimeCgs::getLength() const
{
    // Durations come from outside data: summed wide and held to the int range.
    long long total = 0;
    for (const EdgeAnimeCgsFrame& frame : m_frames)
        total += frame.getDuration();
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

const char* motionTypeName(int motion)
{
    static const char* const kNames[] = {"idle",           "move",       "atk",
                                         "magic_standby",  "magic_atk",  "dying",
                                         "dead",           "escape",     "win_before",
                                         "win",            "standby",    "limit_atk_before",
                                         "limit_atk",      "limit_move_before", "limit_move",
                                         "jump",           "magic_sealed_sword", "dance",
                                         "super_limit_atk_before"};
    constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
    return motion >= 1 && motion <= kCount ? kNames[motion - 1] : "";
}

std::string getUnitMotionFileName(int unitId, int motion)
{
    return std::string("unit_") + motionTypeName(motion) + "_cgs_" + std::to_string(unitId) + ".csv";
}
