#pragma once
// The sheets of the part-based animations. A part-layout table (cgg) gives each cell group: the
// rectangles cut from the animation's textures and where they stand in the picture. A
// sequence table (cgs) names for each frame the cell group it shows, the frame's offset and how
// many frames it lasts. Main thread only.

#include "engine/CCObject.h"

#include <string>
#include <vector>

namespace engine {
class CCArray;
}

// One part of a cell group: a rectangle of one texture placed in the picture.
struct EdgeAnimeCggPart {
    int groupId = 0;
    float x = 0.0f, y = 0.0f;  // the part's top-left corner in the picture
    bool flipX = false, flipY = false;
    int blend = 0;              // 1 additive
    int opacityPercent = 100;
    float rotation = 0.0f;      // degrees
    float textureX = 0.0f, textureY = 0.0f, width = 0.0f, height = 0.0f;
    int textureIndex = 0;
};

class EdgeAnimeCgg : public engine::CCObject {
public:
    // A sheet from the rows of a table (CCStrings: group id, part count, then 11 columns a part,
    // consecutive commas counting as one); autoreleased. Unreadable or missing columns read 0.
    static EdgeAnimeCgg* create(engine::CCArray* rows);
    // The table read through the file manager, then `create`; null when the file is missing.
    static EdgeAnimeCgg* loadFromFile(const std::string& path);

    // The groups in table order: frames select a group by its position.
    const std::vector<std::vector<EdgeAnimeCggPart>>& getGroups() const { return m_groups; }
    // The group at the position; null past either end.
    const std::vector<EdgeAnimeCggPart>* getGroup(int index) const;
    // Whether a part draws additively.
    bool isAdditive() const { return m_additive; }

private:
    EdgeAnimeCgg() = default;
    std::vector<std::vector<EdgeAnimeCggPart>> m_groups;
    bool m_additive = false;
};

// One frame of a sequence.
class EdgeAnimeCgsFrame {
public:
    EdgeAnimeCgsFrame(int cellGroup, float offsetX, float offsetY, int duration)
        : m_offsetX(offsetX), m_offsetY(offsetY), m_duration(duration), m_cellGroup(cellGroup)
    {
    }
    float getOffsetX() const { return m_offsetX; }
    float getOffsetY() const { return m_offsetY; }
    int getDuration() const { return m_duration; }
    int getCellGroup() const { return m_cellGroup; }

private:
    float m_offsetX;
    float m_offsetY;
    int m_duration;
    int m_cellGroup;
};

class EdgeAnimeCgs : public engine::CCObject {
public:
    // A sequence from the rows of a table (CCStrings: cell group, x offset, y offset, duration,
    // separated by ","); autoreleased. Blank rows are no frames. A row whose offsets cannot be
    // read fails the whole sequence: null, with one log line naming the row.
    static EdgeAnimeCgs* create(engine::CCArray* rows, int option = 0);
    // The table read through the file manager, then `create`; null when the file is missing
    // or a row is unreadable.
    static EdgeAnimeCgs* loadFromFile(const std::string& path);

    const std::vector<EdgeAnimeCgsFrame>& getFrames() const { return m_frames; }
    // The frame at the index; null past either end.
    const EdgeAnimeCgsFrame* getFrame(int index) const;
    // The sum of the frame durations.
    int getLength() const;

    int getLoopCount() const { return m_loopCount; }
    void setLoopCount(int count) { m_loopCount = count; }
    // What follows the last frame (0 back to the start, 1 hold the last frame, 2 the follow-up
    // sequence, 3 the animation is dropped, 4 loop for the loop count).
    int getEndMode() const { return m_endMode; }
    void setEndMode(int mode) { m_endMode = mode; }
    int getNextId() const { return m_nextId; }
    void setNextId(int id) { m_nextId = id; }

    // Appends the frames of the rows; false (frames read so far kept) at the first row whose
    // offsets cannot be read, with `error` naming it.
    bool parseRows(engine::CCArray* rows, std::string* error);

private:
    EdgeAnimeCgs() = default;
    std::vector<EdgeAnimeCgsFrame> m_frames;
    int m_loopCount = 0;
    int m_endMode = 0;
    int m_nextId = 0;
};

// The file word of a unit motion: 1 "idle" to 19 "super_limit_atk_before"; any other an empty
// word.
const char* motionTypeName(int motion);
// "unit_" + the motion's word + "_cgs_" + the unit id + ".csv".
std::string getUnitMotionFileName(int unitId, int motion);
