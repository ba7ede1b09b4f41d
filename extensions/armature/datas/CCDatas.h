#pragma once
// The definition records of armature animation: armatures list bones, bones list their
// displays; animations list movements, movements one track per bone, tracks their key frames;
// textures give image pivots and collision contours. The data readers fill them from exported
// files and the data manager keeps them by name; the runtime only reads them afterwards.
//
// Every record is reference counted. The containers inside a record are embedded and retain
// what they hold, so a record owns its children.

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/ccTypes.h"

#include <string>
#include <vector>

namespace engine::extension {

// The ranges the readers bring file values into, so that the runtime's sums and conversions
// stay defined whatever a file holds. Out-of-range values saturate; what is no number (NaN)
// takes the neutral value.
struct CCArmatureLimits {
    // Frame positions and durations: beyond about 78 hours at 60 frames a second, and still
    // exact as floats.
    static constexpr int kMaxFrames = 1 << 24;
    // Z orders, so that a bone's and its key frame's sum stays an int.
    static constexpr int kMaxZOrder = 1 << 24;
    // Speed scales of movements and tracks.
    static constexpr float kMaxScale = 1000.0f;

    static int frames(double value);     // 0 .. kMaxFrames
    static int zOrder(double value);     // -kMaxZOrder .. kMaxZOrder
    static int color(double value);      // 0 .. 255
    static float scale(float value);     // 0 .. kMaxScale, NaN 1
    // Any value as an int, saturating at the int range (NaN 0); for the runtime's conversions.
    static int saturate(double value);
};

// The transform and colour of a bone or a key frame. Rotation is held as the two skews.
class CCBaseData : public CCObject {
public:
    CCBaseData() = default;
    static CCBaseData* create();

    // Every field of the other record.
    virtual void copy(const CCBaseData* node);
    // This record becomes `to` minus `from`; with `limit` the skews are brought into [-pi, pi]
    // by one turn, and `to`'s extra turns are added last.
    virtual void subtract(CCBaseData* from, CCBaseData* to, bool limit);
    virtual void setColor(const ccColor4B& color);
    // Each channel keeps its low 8 bits.
    virtual ccColor4B getColor();

    float x = 0.0f;
    float y = 0.0f;
    int zOrder = 0;
    float skewX = 0.0f;
    float skewY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float tweenRotate = 0.0f;
    bool isUseColorInfo = false;
    int a = 255;
    int r = 255;
    int g = 255;
    int b = 255;
};

// What a display record shows. DisplayNone is the type of a plain record (a node of any other
// kind added to a bone) and the bone's type while it shows nothing.
enum CCDisplayType {
    DisplaySprite = 0,
    DisplayArmature = 1,
    DisplayParticle = 2,
    DisplayNone = 3,
};

class CCDisplayData : public CCObject {
public:
    CCDisplayData() = default;
    static CCDisplayData* create();

    // Name and type.
    virtual void copy(CCDisplayData* displayData);

    int displayType = DisplayNone;
    std::string displayName;
};

class CCSpriteDisplayData : public CCDisplayData {
public:
    CCSpriteDisplayData() { displayType = DisplaySprite; }
    static CCSpriteDisplayData* create();

    // Name and type, and the skin when the other is a sprite display too.
    void copy(CCDisplayData* displayData) override;

    // The skin's offset from its bone.
    CCBaseData skinData;
};

class CCArmatureDisplayData : public CCDisplayData {
public:
    CCArmatureDisplayData() { displayType = DisplayArmature; }
    static CCArmatureDisplayData* create();
};

class CCParticleDisplayData : public CCDisplayData {
public:
    CCParticleDisplayData() { displayType = DisplayParticle; }
    static CCParticleDisplayData* create();
};

// The bind pose of a bone and its displays.
class CCBoneData : public CCBaseData {
public:
    CCBoneData() = default;
    static CCBoneData* create();
    virtual bool init();

    void addDisplayData(CCDisplayData* displayData);
    // The display at the index (not checked).
    CCDisplayData* getDisplayData(int index);

    std::string name;
    std::string parentName;
    CCArray displayDataList;
};

class CCArmatureData : public CCObject {
public:
    CCArmatureData() = default;
    static CCArmatureData* create();

    // Stored under the bone's name; a later bone of the same name replaces the earlier one.
    void addBoneData(CCBoneData* boneData);
    CCBoneData* getBoneData(const std::string& boneName);

    std::string name;
    CCDictionary boneDataDic;
    float dataVersion = 0.1f;
};

// One key frame of a bone track.
class CCFrameData : public CCBaseData {
public:
    CCFrameData() = default;
    ~CCFrameData() override;
    static CCFrameData* create();

    // The transform, and from another frame its timing, easing, display and blend; not the
    // frame ID or the texts.
    void copy(const CCBaseData* baseData) override;

    int frameID = 0;
    int duration = 1;
    int tweenEasing = 0;
    int easingParamNumber = 0;
    // Owned; null when easingParamNumber is 0.
    float* easingParams = nullptr;
    bool isTween = true;
    int displayIndex = 0;
    ccBlendFunc blendFunc{1, 0x0303};
    std::string strEvent;
    std::string strMovement;
    std::string strSound;
    std::string strSoundEffect;
};

// The track of one bone in one movement.
class CCMovementBoneData : public CCObject {
public:
    CCMovementBoneData() = default;
    static CCMovementBoneData* create();
    virtual bool init();

    void addFrameData(CCFrameData* frameData);
    // The frame at the index (not checked).
    CCFrameData* getFrameData(int index);

    float delay = 0.0f;
    float scale = 1.0f;
    float duration = 0.0f;
    std::string name;
    CCArray frameList;
};

// One animation clip.
class CCMovementData : public CCObject {
public:
    CCMovementData() = default;
    static CCMovementData* create();

    void addMovementBoneData(CCMovementBoneData* movBoneData);
    CCMovementBoneData* getMovementBoneData(const std::string& boneName);

    std::string name;
    int duration = 0;
    float scale = 1.0f;
    int durationTo = 0;
    int durationTween = 0;
    bool loop = true;
    int tweenEasing = 0;
    CCDictionary movBoneDataDic;
};

// The movements of one armature.
class CCAnimationData : public CCObject {
public:
    CCAnimationData() = default;
    static CCAnimationData* create();

    // Stored under its name; the name is listed again even when it replaced an earlier one.
    void addMovement(CCMovementData* movData);
    CCMovementData* getMovement(const std::string& movementName);
    int getMovementCount() const { return static_cast<int>(movementDataDic.count()); }

    std::string name;
    CCDictionary movementDataDic;
    std::vector<std::string> movementNames;
};

class CCContourVertex2 : public CCObject {
public:
    CCContourVertex2(float xx, float yy) : x(xx), y(yy) {}
    float x = 0.0f;
    float y = 0.0f;
};

// One collision polygon.
class CCContourData : public CCObject {
public:
    CCContourData() = default;
    static CCContourData* create();
    virtual bool init();
    virtual void addVertex(const CCPoint& vertex);

    CCArray vertexList;
};

// An image of the armature files: its pivot as fractions of its size and its contours.
class CCTextureData : public CCObject {
public:
    CCTextureData() = default;
    static CCTextureData* create();
    virtual bool init();

    void addContourData(CCContourData* contourData);
    // The contour at the index (not checked).
    CCContourData* getContourData(int index);

    float height = 0.0f;
    float width = 0.0f;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    std::string name;
    CCArray contourDataList;
};

}  // namespace engine::extension
