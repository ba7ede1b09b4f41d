#pragma once
// The sheets of the part-based animations. A part-layout table (cgg) gives each cell group: the
// rectangles cut from the animation's textures and where they stand in the picture. A
// sequence table (cgs) names for each frame the cell group it shows, the frame's offset and how
// many frames it lasts. Main thread only.

#include "engine/CCObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCSprite;
}

// One part of a cell group: a rectangle of one texture placed in the picture. Its sprite is made
// by the animation on first use and kept with the part.
class EdgeAnimeCggPart : public engine::CCObject {
public:
    // A part with the defaults (opacity 100 %, byte 255); autoreleased.
    static EdgeAnimeCggPart* create();
    ~EdgeAnimeCggPart() override;
    // A new part (autoreleased) with every value of this one but the sprite.
    EdgeAnimeCggPart* copy() const;

    int getGroupId() const { return m_groupId; }
    void setGroupId(int id) { m_groupId = id; }
    float getX() const { return m_x; }
    void setX(float x) { m_x = x; }
    float getY() const { return m_y; }
    void setY(float y) { m_y = y; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    // 1 horizontal, 2 vertical, 3 both, any other none.
    void setFlip(int flip);
    // 1 additive (factors 1, 1), any other normal.
    int getBlend() const { return m_blend; }
    void setBlend(int blend) { m_blend = blend; }
    int getOpacityPercent() const { return m_opacityPercent; }
    void setOpacityPercent(int percent) { m_opacityPercent = percent; }
    // The byte the percent gave when the part was last placed.
    int getOpacityByte() const { return m_opacityByte; }
    void setOpacityByte(int value) { m_opacityByte = value; }
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    float getSourceX() const { return m_sourceX; }
    void setSourceX(float x) { m_sourceX = x; }
    float getSourceY() const { return m_sourceY; }
    void setSourceY(float y) { m_sourceY = y; }
    float getWidth() const { return m_width; }
    void setWidth(float width) { m_width = width; }
    float getHeight() const { return m_height; }
    void setHeight(float height) { m_height = height; }
    int getTextureIndex() const { return m_textureIndex; }
    void setTextureIndex(int index) { m_textureIndex = index; }

    // The part's sprite (retained), null until the animation makes it.
    engine::CCSprite* getSprite() const { return m_sprite; }
    void setSprite(engine::CCSprite* sprite);

private:
    EdgeAnimeCggPart() = default;
    int m_groupId = 0;
    float m_x = 0.0f, m_y = 0.0f;
    bool m_flipX = false, m_flipY = false;
    int m_blend = 0;
    int m_opacityPercent = 100;
    int m_opacityByte = 255;
    float m_rotation = 0.0f;
    float m_sourceX = 0.0f, m_sourceY = 0.0f, m_width = 0.0f, m_height = 0.0f;
    int m_textureIndex = 0;
    engine::CCSprite* m_sprite = nullptr;
};

// The parts of one layout, in the order of the row.
class EdgeAnimeCggGroup : public engine::CCObject {
public:
    static EdgeAnimeCggGroup* create();
    ~EdgeAnimeCggGroup() override;
    // A new group of copies of the parts (autoreleased).
    EdgeAnimeCggGroup* copy() const;
    // Appends the part (retained); null is ignored.
    void addPart(EdgeAnimeCggPart* part);
    unsigned int getPartCount() const;
    // The part at the index; null past either end.
    EdgeAnimeCggPart* getPart(unsigned int index) const;

private:
    EdgeAnimeCggGroup();
    engine::CCArray* m_parts;
};

class EdgeAnimeCgg : public engine::CCObject {
public:
    // A sheet from the lines of a table (CCStrings: layout id, part count, then 11 columns a
    // part, consecutive commas counting as one); autoreleased. Unreadable or missing columns
    // read 0. With `releaseLines` the lines array is emptied afterwards.
    static EdgeAnimeCgg* create(engine::CCArray* lines, bool releaseLines = false);
    ~EdgeAnimeCgg() override;
    // A new sheet (autoreleased) of copied layouts with this one's flag, name and additive mark.
    EdgeAnimeCgg* copy() const;

    // Appends the layouts of the file's lines; false when it cannot be read.
    bool loadFile(const std::string& path);
    // Appends the layouts of the lines.
    void parseLines(engine::CCArray* lines);

    unsigned int getGroupCount() const;
    // The layout at the 0-based index; null past either end.
    EdgeAnimeCggGroup* getGroup(int index) const;
    // Gives every part of every layout the blend.
    void setAllBlend(int blend);
    // Whether a part draws additively.
    bool isAdditive() const { return m_additive; }
    std::uint8_t getFlag() const { return m_flag; }
    void setFlag(std::uint8_t flag) { m_flag = flag; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    EdgeAnimeCgg();
    engine::CCArray* m_groups;
    std::uint8_t m_flag = 0;
    std::string m_name;
    bool m_additive = false;
};

// The lines of a text file read through the file manager (autoreleased); null when the file is
// missing or its name leaves the resource root ("..", a leading "/" or a backslash).
engine::CCArray* loadCsvLines(const std::string& path);

// One frame of a sequence.
class EdgeAnimeCgsFrame {
public:
    EdgeAnimeCgsFrame(int cellGroup, float offsetX, float offsetY, int duration)
        : m_offsetX(offsetX), m_offsetY(offsetY), m_duration(duration), m_cellGroup(cellGroup)
    {
    }
    float getOffsetX() const { return m_offsetX; }
    void setX(float offsetX) { m_offsetX = offsetX; }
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
    // A sequence from the lines of a table (CCStrings: layout index, x offset, y offset,
    // duration, separated by ","); autoreleased. Blank lines are no frames. A line whose offsets
    // cannot be read fails the whole sequence: null, with one log line naming the line. With
    // `releaseLines` the lines array is emptied afterwards.
    static EdgeAnimeCgs* create(engine::CCArray* lines, bool releaseLines = false);
    // The file's lines as a sequence whose file name is the part of `path` after its last "/";
    // null when the file is missing, its name is refused or a line is unreadable.
    static EdgeAnimeCgs* createFromFile(const std::string& path);
    // A new sequence (autoreleased) with this one's frames, name, next id, file name and loop
    // count, in loop mode 0.
    EdgeAnimeCgs* copy() const;

    const std::vector<EdgeAnimeCgsFrame>& getFrames() const { return m_frames; }
    // The frame at the index; null past either end.
    const EdgeAnimeCgsFrame* getFrame(int index) const;
    // The sum of the frame durations.
    int getLength() const;

    int getLoopCount() const { return m_loopCount; }
    void setLoopCount(int count) { m_loopCount = count; }
    // What follows the last frame (0 back to the start, 1 hold the last frame, 2 the next
    // sequence, 3 the animation ends and is dropped, 4 back to the start for the loop count).
    int getLoopMode() const { return m_loopMode; }
    void setLoopMode(int mode) { m_loopMode = mode; }
    int getNextId() const { return m_nextId; }
    void setNextId(int id) { m_nextId = id; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getFileName() const { return m_fileName; }

    // Appends the frames of the lines; false (frames read so far kept) at the first line whose
    // offsets cannot be read, with `error` naming it.
    bool parseRows(engine::CCArray* lines, std::string* error);

private:
    EdgeAnimeCgs() = default;
    std::vector<EdgeAnimeCgsFrame> m_frames;
    std::string m_name;
    int m_loopMode = 0;
    int m_nextId = 0;
    std::string m_fileName;
    int m_loopCount = 0;
};

// The file word of a unit motion: 1 "idle" to 19 "super_limit_atk_before"; any other an empty
// word.
const char* motionTypeName(int motion);
// "unit_" + the motion's word + "_cgs_" + the unit id + ".csv".
std::string getUnitMotionFileName(int unitId, int motion);
