#include "extensions/armature/datas/CCDatas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::extension {

namespace {

constexpr float kDatasTwoPi = 6.2831855f;

template <typename T>
T* datasCreate()
{
    T* record = new T();
    record->autorelease();
    return record;
}

float datasLimitSkew(float skew)
{
    if (static_cast<double>(skew) > M_PI) skew += -kDatasTwoPi;
    if (static_cast<double>(skew) < -M_PI) skew += kDatasTwoPi;
    return skew;
}

}  // namespace

// ---- Limits of file values -------------------------------------------------------------------

namespace {
int datasClamp(double value, double low, double high)
{
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, low, high));
}
}  // namespace

int CCArmatureLimits::frames(double value) { return datasClamp(value, 0.0, kMaxFrames); }

int CCArmatureLimits::zOrder(double value) { return datasClamp(value, -kMaxZOrder, kMaxZOrder); }

int CCArmatureLimits::color(double value) { return datasClamp(value, 0.0, 255.0); }

float CCArmatureLimits::scale(float value)
{
    if (std::isnan(value)) return 1.0f;
    return std::clamp(value, 0.0f, kMaxScale);
}

int CCArmatureLimits::saturate(double value)
{
    return datasClamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// ---- CCBaseData ------------------------------------------------------------------------------

CCBaseData* CCBaseData::create() { return datasCreate<CCBaseData>(); }

void CCBaseData::copy(const CCBaseData* node)
{
    x = node->x;
    y = node->y;
    zOrder = node->zOrder;
    scaleX = node->scaleX;
    scaleY = node->scaleY;
    skewX = node->skewX;
    skewY = node->skewY;
    tweenRotate = node->tweenRotate;
    isUseColorInfo = node->isUseColorInfo;
    a = node->a;
    r = node->r;
    g = node->g;
    b = node->b;
}

void CCBaseData::subtract(CCBaseData* from, CCBaseData* to, bool limit)
{
    x = to->x - from->x;
    y = to->y - from->y;
    scaleX = to->scaleX - from->scaleX;
    scaleY = to->scaleY - from->scaleY;
    skewX = to->skewX - from->skewX;
    skewY = to->skewY - from->skewY;

    if (isUseColorInfo || from->isUseColorInfo || to->isUseColorInfo) {
        a = to->a - from->a;
        r = to->r - from->r;
        g = to->g - from->g;
        b = to->b - from->b;
        isUseColorInfo = true;
    } else {
        a = r = g = b = 0;
        isUseColorInfo = false;
    }

    if (limit) {
        skewX = datasLimitSkew(skewX);
        skewY = datasLimitSkew(skewY);
    }

    if (to->tweenRotate != 0.0f) {
        const double turns = static_cast<double>(to->tweenRotate) * 2.0 * M_PI;
        skewX = static_cast<float>(skewX + turns);
        skewY = static_cast<float>(skewY - turns);
    }
}

void CCBaseData::setColor(const ccColor4B& color)
{
    r = color.r;
    g = color.g;
    b = color.b;
    a = color.a;
}

ccColor4B CCBaseData::getColor()
{
    ccColor4B color;
    color.r = static_cast<std::uint8_t>(r & 0xff);
    color.g = static_cast<std::uint8_t>(g & 0xff);
    color.b = static_cast<std::uint8_t>(b & 0xff);
    color.a = static_cast<std::uint8_t>(a & 0xff);
    return color;
}

// ---- Displays --------------------------------------------------------------------------------

CCDisplayData* CCDisplayData::create() { return datasCreate<CCDisplayData>(); }

void CCDisplayData::copy(CCDisplayData* displayData)
{
    displayName = displayData->displayName;
    displayType = displayData->displayType;
}

CCSpriteDisplayData* CCSpriteDisplayData::create() { return datasCreate<CCSpriteDisplayData>(); }

void CCSpriteDisplayData::copy(CCDisplayData* displayData)
{
    CCDisplayData::copy(displayData);
    if (auto* sprite = dynamic_cast<CCSpriteDisplayData*>(displayData)) skinData.copy(&sprite->skinData);
}

CCArmatureDisplayData* CCArmatureDisplayData::create() { return datasCreate<CCArmatureDisplayData>(); }

CCParticleDisplayData* CCParticleDisplayData::create() { return datasCreate<CCParticleDisplayData>(); }

// ---- Bones and armatures ---------------------------------------------------------------------

CCBoneData* CCBoneData::create() { return datasCreate<CCBoneData>(); }

bool CCBoneData::init()
{
    return displayDataList.init();
}

void CCBoneData::addDisplayData(CCDisplayData* displayData)
{
    displayDataList.addObject(displayData);
}

CCDisplayData* CCBoneData::getDisplayData(int index)
{
    return static_cast<CCDisplayData*>(displayDataList.objectAtIndex(static_cast<unsigned>(index)));
}

CCArmatureData* CCArmatureData::create() { return datasCreate<CCArmatureData>(); }

void CCArmatureData::addBoneData(CCBoneData* boneData)
{
    boneDataDic.setObjectForKey(boneData, boneData->name);
}

CCBoneData* CCArmatureData::getBoneData(const std::string& boneName)
{
    return static_cast<CCBoneData*>(boneDataDic.objectForKey(boneName));
}

// ---- Frames, tracks, movements, animations ---------------------------------------------------

CCFrameData::~CCFrameData()
{
    delete[] easingParams;
}

CCFrameData* CCFrameData::create() { return datasCreate<CCFrameData>(); }

void CCFrameData::copy(const CCBaseData* baseData)
{
    CCBaseData::copy(baseData);
    const auto* frame = dynamic_cast<const CCFrameData*>(baseData);
    if (frame == nullptr || frame == this) return;
    duration = frame->duration;
    tweenEasing = frame->tweenEasing;
    displayIndex = frame->displayIndex;
    easingParamNumber = frame->easingParamNumber;
    delete[] easingParams;
    easingParams = nullptr;
    if (easingParamNumber > 0 && frame->easingParams != nullptr) {
        easingParams = new float[static_cast<std::size_t>(easingParamNumber)];
        std::memcpy(easingParams, frame->easingParams, sizeof(float) * static_cast<std::size_t>(easingParamNumber));
    } else {
        easingParamNumber = 0;
    }
    blendFunc = frame->blendFunc;
    isTween = frame->isTween;
}

CCMovementBoneData* CCMovementBoneData::create() { return datasCreate<CCMovementBoneData>(); }

bool CCMovementBoneData::init()
{
    return frameList.init();
}

void CCMovementBoneData::addFrameData(CCFrameData* frameData)
{
    frameList.addObject(frameData);
}

CCFrameData* CCMovementBoneData::getFrameData(int index)
{
    return static_cast<CCFrameData*>(frameList.objectAtIndex(static_cast<unsigned>(index)));
}

CCMovementData* CCMovementData::create() { return datasCreate<CCMovementData>(); }

void CCMovementData::addMovementBoneData(CCMovementBoneData* movBoneData)
{
    movBoneDataDic.setObjectForKey(movBoneData, movBoneData->name);
}

CCMovementBoneData* CCMovementData::getMovementBoneData(const std::string& boneName)
{
    return static_cast<CCMovementBoneData*>(movBoneDataDic.objectForKey(boneName));
}

CCAnimationData* CCAnimationData::create() { return datasCreate<CCAnimationData>(); }

void CCAnimationData::addMovement(CCMovementData* movData)
{
    movementDataDic.setObjectForKey(movData, movData->name);
    movementNames.push_back(movData->name);
}

CCMovementData* CCAnimationData::getMovement(const std::string& movementName)
{
    return static_cast<CCMovementData*>(movementDataDic.objectForKey(movementName));
}

// ---- Textures and contours -------------------------------------------------------------------

CCContourData* CCContourData::create() { return datasCreate<CCContourData>(); }

bool CCContourData::init()
{
    return vertexList.init();
}

void CCContourData::addVertex(const CCPoint& vertex)
{
    // Not autoreleased: the decoders call this on the loading thread too.
    auto* point = new CCContourVertex2(vertex.x, vertex.y);
    vertexList.addObject(point);
    point->release();
}

CCTextureData* CCTextureData::create() { return datasCreate<CCTextureData>(); }

bool CCTextureData::init()
{
    return contourDataList.init();
}

void CCTextureData::addContourData(CCContourData* contourData)
{
    contourDataList.addObject(contourData);
}

CCContourData* CCTextureData::getContourData(int index)
{
    return static_cast<CCContourData*>(contourDataList.objectAtIndex(static_cast<unsigned>(index)));
}

}  // namespace engine::extension
