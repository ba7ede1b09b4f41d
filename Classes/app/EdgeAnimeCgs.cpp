#include "Classes/app/EdgeAnimeCgs.h"

#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "engine/sprite_nodes/CCSprite.h"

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

// Empties a lines array the caller handed over for good.
void releaseCsvLines(engine::CCArray* lines, bool releaseLines)
{
    if (lines && releaseLines)
        lines->removeAllObjects();
}

}  // namespace

engine::CCArray* loadCsvLines(const std::string& path)
{
    // A name built from data must stay inside the resource root.
    if (!isSafeWritableRelativePath(path)) {
        LogSink::write("EdgeAnime: refused sheet name");
        return nullptr;
    }
    if (!FileManager::shared()->existsInArchive(path))
        return nullptr;
    // The file manager keeps its tables: the caller gets its own array of the same lines, which
    // it may empty.
    engine::CCArray* lines = engine::CCArray::create();
    lines->addObjectsFromArray(FileManager::shared()->loadCsvTable(path));
    return lines;
}

EdgeAnimeCggPart* EdgeAnimeCggPart::create()
{
    auto* part = new EdgeAnimeCggPart();
    part->autorelease();
    return part;
}

EdgeAnimeCggPart::~EdgeAnimeCggPart()
{
    setSprite(nullptr);
}

EdgeAnimeCggPart* EdgeAnimeCggPart::copy() const
{
    EdgeAnimeCggPart* part = create();
    part->m_groupId = m_groupId;
    part->m_x = m_x;
    part->m_y = m_y;
    part->m_flipX = m_flipX;
    part->m_flipY = m_flipY;
    part->m_blend = m_blend;
    part->m_opacityPercent = m_opacityPercent;
    part->m_opacityByte = m_opacityByte;
    part->m_rotation = m_rotation;
    part->m_sourceX = m_sourceX;
    part->m_sourceY = m_sourceY;
    part->m_width = m_width;
    part->m_height = m_height;
    part->m_textureIndex = m_textureIndex;
    return part;
}

void EdgeAnimeCggPart::setFlip(int flip)
{
    m_flipX = flip == 1 || flip == 3;
    m_flipY = flip == 2 || flip == 3;
}

void EdgeAnimeCggPart::setSprite(engine::CCSprite* sprite)
{
    if (sprite == m_sprite)
        return;
    if (sprite)
        sprite->retain();
    if (m_sprite)
        m_sprite->release();
    m_sprite = sprite;
}

EdgeAnimeCggGroup::EdgeAnimeCggGroup() : m_parts(new engine::CCArray()) {}

EdgeAnimeCggGroup::~EdgeAnimeCggGroup()
{
    m_parts->release();
}

EdgeAnimeCggGroup* EdgeAnimeCggGroup::create()
{
    auto* group = new EdgeAnimeCggGroup();
    group->autorelease();
    return group;
}

EdgeAnimeCggGroup* EdgeAnimeCggGroup::copy() const
{
    EdgeAnimeCggGroup* group = create();
    for (unsigned int i = 0; i < getPartCount(); ++i)
        group->addPart(getPart(i)->copy());
    return group;
}

void EdgeAnimeCggGroup::addPart(EdgeAnimeCggPart* part)
{
    if (part)
        m_parts->addObject(part);
}

unsigned int EdgeAnimeCggGroup::getPartCount() const
{
    return m_parts->count();
}

EdgeAnimeCggPart* EdgeAnimeCggGroup::getPart(unsigned int index) const
{
    return index < m_parts->count() ? static_cast<EdgeAnimeCggPart*>(m_parts->objectAtIndex(index)) : nullptr;
}

EdgeAnimeCgg::EdgeAnimeCgg() : m_groups(new engine::CCArray()) {}

EdgeAnimeCgg::~EdgeAnimeCgg()
{
    m_groups->release();
}

EdgeAnimeCgg* EdgeAnimeCgg::create(engine::CCArray* lines, bool releaseLines)
{
    auto* sheet = new EdgeAnimeCgg();
    sheet->autorelease();
    sheet->parseLines(lines);
    releaseCsvLines(lines, releaseLines);
    return sheet;
}

bool EdgeAnimeCgg::loadFile(const std::string& path)
{
    engine::CCArray* lines = loadCsvLines(path);
    if (!lines)
        return false;
    parseLines(lines);
    return true;
}

EdgeAnimeCgg* EdgeAnimeCgg::copy() const
{
    EdgeAnimeCgg* sheet = create(nullptr);
    for (unsigned int i = 0; i < getGroupCount(); ++i)
        sheet->m_groups->addObject(getGroup(static_cast<int>(i))->copy());
    sheet->m_flag = m_flag;
    sheet->m_name = m_name;
    sheet->m_additive = m_additive;
    return sheet;
}

void EdgeAnimeCgg::parseLines(engine::CCArray* lines)
{
    if (!lines)
        return;
    for (unsigned int i = 0; i < lines->count(); ++i) {
        auto* line = dynamic_cast<engine::CCString*>(lines->objectAtIndex(i));
        if (!line)
            continue;
        std::vector<std::string> fields;
        std::string field;
        for (char c : line->m_sString + ",") {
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
        EdgeAnimeCggGroup* group = EdgeAnimeCggGroup::create();
        m_groups->addObject(group);
        const int groupId = whole(0);
        // Parts whose columns the line lacks read 0; a count from damaged data is held to a
        // size no picture needs.
        const int count = std::clamp(whole(1), 0, 1024);
        for (int k = 0; k < count; ++k) {
            const std::size_t at = 2 + static_cast<std::size_t>(k) * 11;
            EdgeAnimeCggPart* part = EdgeAnimeCggPart::create();
            part->setGroupId(groupId);
            group->addPart(part);
            part->setX(edgeAnimeCggFloat(column(at)));
            part->setY(edgeAnimeCggFloat(column(at + 1)));
            part->setFlip(whole(at + 2));
            part->setBlend(whole(at + 3));
            m_additive = m_additive || part->getBlend() == 1;
            part->setOpacityPercent(whole(at + 4));
            part->setRotation(static_cast<float>(whole(at + 5)));
            part->setSourceX(edgeAnimeCggFloat(column(at + 6)));
            part->setSourceY(edgeAnimeCggFloat(column(at + 7)));
            part->setWidth(edgeAnimeCggFloat(column(at + 8)));
            part->setHeight(edgeAnimeCggFloat(column(at + 9)));
            part->setTextureIndex(whole(at + 10));
        }
    }
}

unsigned int EdgeAnimeCgg::getGroupCount() const
{
    return m_groups->count();
}

EdgeAnimeCggGroup* EdgeAnimeCgg::getGroup(int index) const
{
    if (index < 0 || static_cast<unsigned int>(index) >= m_groups->count())
        return nullptr;
    return static_cast<EdgeAnimeCggGroup*>(m_groups->objectAtIndex(static_cast<unsigned int>(index)));
}

void EdgeAnimeCgg::setAllBlend(int blend)
{
    for (unsigned int i = 0; i < getGroupCount(); ++i) {
        EdgeAnimeCggGroup* group = getGroup(static_cast<int>(i));
        for (unsigned int k = 0; k < group->getPartCount(); ++k)
            group->getPart(k)->setBlend(blend);
    }
}

EdgeAnimeCgs* EdgeAnimeCgs::create(engine::CCArray* lines, bool releaseLines)
{
    auto* sheet = new EdgeAnimeCgs();
    sheet->autorelease();
    std::string error;
    const bool read = sheet->parseRows(lines, &error);
    releaseCsvLines(lines, releaseLines);
    if (!read) {
        LogSink::write("EdgeAnimeCgs: " + error);
        return nullptr;
    }
    return sheet;
}

EdgeAnimeCgs* EdgeAnimeCgs::createFromFile(const std::string& path)
{
    engine::CCArray* lines = loadCsvLines(path);
    EdgeAnimeCgs* sheet = lines ? create(lines, true) : nullptr;
    if (sheet) {
        const std::size_t slash = path.rfind('/');
        sheet->m_fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    return sheet;
}

EdgeAnimeCgs* EdgeAnimeCgs::copy() const
{
    auto* sheet = new EdgeAnimeCgs();
    sheet->autorelease();
    sheet->m_frames = m_frames;
    sheet->m_name = m_name;
    sheet->m_nextId = m_nextId;
    sheet->m_fileName = m_fileName;
    sheet->m_loopCount = m_loopCount;
    return sheet;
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
