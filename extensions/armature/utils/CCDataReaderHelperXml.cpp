// The XML form of armature files: skews in degrees, y growing downwards, and key frames kept
// relative to the parent bone's key frames, all converted here.

#include "extensions/armature/utils/CCDataReaderHelper.h"

#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/utils/CCArmatureNumberText.h"
#include "extensions/armature/utils/CCTransformHelp.h"
#include "extensions/armature/utils/CCTweenFunction.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::extension {

namespace {

using tinyxml2::XMLElement;

constexpr float kXmlDegreesToRadians = 0.017453292f;

// tinyxml2's conversions, with a fast path for plain decimals; a text that is no number leaves
// the value alone and answers false.
bool armXmlFloatValue(const tinyxml2::XMLAttribute* attribute, float& out)
{
    if (CCArmatureNumberText::toFloat(attribute->Value(), out)) return true;
    return attribute->QueryFloatValue(&out) == tinyxml2::XML_SUCCESS;
}

bool armXmlIntValue(const tinyxml2::XMLAttribute* attribute, int& out)
{
    if (CCArmatureNumberText::toInt(attribute->Value(), out)) return true;
    return attribute->QueryIntValue(&out) == tinyxml2::XML_SUCCESS;
}

bool armXmlFloat(const XMLElement* element, const char* name, float& out)
{
    const tinyxml2::XMLAttribute* attribute = element->FindAttribute(name);
    return attribute != nullptr && armXmlFloatValue(attribute, out);
}

bool armXmlInt(const XMLElement* element, const char* name, int& out)
{
    const tinyxml2::XMLAttribute* attribute = element->FindAttribute(name);
    return attribute != nullptr && armXmlIntValue(attribute, out);
}

void armXmlText(const XMLElement* element, const char* name, std::string& out)
{
    if (const char* text = element->Attribute(name)) out = text;
}

// "NaN" is linear, 2 (an old numbering) sine in-out, any other number itself.
void armXmlEasingValue(const tinyxml2::XMLAttribute* attribute, int& out)
{
    if (std::strcmp(attribute->Value(), "NaN") == 0) {
        out = Linear;
        return;
    }
    int value = 0;
    if (armXmlIntValue(attribute, value)) out = value == 2 ? SineEaseInOut : value;
}

void armXmlEasing(const XMLElement* element, int& out)
{
    if (const tinyxml2::XMLAttribute* attribute = element->FindAttribute("twE")) armXmlEasingValue(attribute, out);
}

enum class ArmXmlFrameKey {
    X, Y, ScaleX, ScaleY, SkewX, SkewY, Duration, DisplayIndex, Z, TweenRotate, Blend, Easing, Tween,
    Movement, Event, Sound, SoundEffect, Other,
};

// The meaning of a key-frame attribute; positions are "engine_x" and "engine_y" from version 2.
ArmXmlFrameKey armXmlFrameKeyOf(const char* name, bool engineNames)
{
    auto is = [name](const char* key) { return std::strcmp(name, key) == 0; };
    switch (name[0]) {
    case 'x': return !engineNames && name[1] == '\0' ? ArmXmlFrameKey::X : ArmXmlFrameKey::Other;
    case 'y': return !engineNames && name[1] == '\0' ? ArmXmlFrameKey::Y : ArmXmlFrameKey::Other;
    case 'e':
        if (is("evt")) return ArmXmlFrameKey::Event;
        if (engineNames && is("engine_x")) return ArmXmlFrameKey::X;
        if (engineNames && is("engine_y")) return ArmXmlFrameKey::Y;
        return ArmXmlFrameKey::Other;
    case 'c':
        if (is("cX")) return ArmXmlFrameKey::ScaleX;
        return is("cY") ? ArmXmlFrameKey::ScaleY : ArmXmlFrameKey::Other;
    case 'k':
        if (is("kX")) return ArmXmlFrameKey::SkewX;
        return is("kY") ? ArmXmlFrameKey::SkewY : ArmXmlFrameKey::Other;
    case 'd':
        if (is("dr")) return ArmXmlFrameKey::Duration;
        return is("dI") ? ArmXmlFrameKey::DisplayIndex : ArmXmlFrameKey::Other;
    case 'z': return name[1] == '\0' ? ArmXmlFrameKey::Z : ArmXmlFrameKey::Other;
    case 't':
        if (is("twE")) return ArmXmlFrameKey::Easing;
        if (is("twR")) return ArmXmlFrameKey::TweenRotate;
        return is("tweenFrame") ? ArmXmlFrameKey::Tween : ArmXmlFrameKey::Other;
    case 'b': return is("bd") ? ArmXmlFrameKey::Blend : ArmXmlFrameKey::Other;
    case 'm': return is("mov") ? ArmXmlFrameKey::Movement : ArmXmlFrameKey::Other;
    case 's':
        if (is("sd")) return ArmXmlFrameKey::Sound;
        return is("sdE") ? ArmXmlFrameKey::SoundEffect : ArmXmlFrameKey::Other;
    default: return ArmXmlFrameKey::Other;
    }
}

bool armXmlUsesEngineNames(const DataInfo* dataInfo)
{
    return dataInfo->flashToolVersion >= 2.0f;
}

template <typename Record>
void armXmlEach(XMLElement* parent, const char* name, Record record)
{
    if (parent == nullptr) return;
    for (XMLElement* child = parent->FirstChildElement(name); child != nullptr; child = child->NextSiblingElement(name))
        record(child);
}

}  // namespace

void CCDataReaderHelper::addDataFromCache(const std::string& content, DataInfo* dataInfo)
{
    tinyxml2::XMLDocument document;
    document.Parse(content.data(), content.size());
    XMLElement* root = document.RootElement();
    if (root == nullptr) return;
    dataInfo->flashToolVersion = 0.0f;
    armXmlFloat(root, "version", dataInfo->flashToolVersion);

    armXmlEach(root->FirstChildElement("armatures"), "armature", [&](XMLElement* element) {
        CCArmatureData* armature = decodeArmature(element, dataInfo);
        addRecord(dataInfo, DataInfo::kArmatureRecord, armature->name, armature);
    });
    armXmlEach(root->FirstChildElement("animations"), "animation", [&](XMLElement* element) {
        // On the loading thread the manager's armatures are read under the lock.
        std::unique_lock<std::recursive_mutex> lock(addDataMutex(), std::defer_lock);
        if (dataInfo->asyncStruct != nullptr) lock.lock();
        CCAnimationData* animation = decodeAnimation(element, dataInfo);
        if (lock.owns_lock()) lock.unlock();
        addRecord(dataInfo, DataInfo::kAnimationRecord, animation->name, animation);
    });
    armXmlEach(root->FirstChildElement("TextureAtlas"), "SubTexture", [&](XMLElement* element) {
        CCTextureData* texture = decodeTexture(element, dataInfo);
        addRecord(dataInfo, DataInfo::kTextureRecord, texture->name, texture);
    });
}

CCArmatureData* CCDataReaderHelper::decodeArmature(XMLElement* armatureXML, DataInfo* dataInfo)
{
    auto* armature = new CCArmatureData();
    armXmlText(armatureXML, "name", armature->name);
    armXmlEach(armatureXML, "b", [&](XMLElement* element) {
        CCBoneData* bone = decodeBone(element, dataInfo);
        armature->addBoneData(bone);
        bone->release();
    });
    return armature;
}

CCBoneData* CCDataReaderHelper::decodeBone(XMLElement* boneXML, DataInfo* dataInfo)
{
    auto* bone = new CCBoneData();
    bone->init();
    armXmlText(boneXML, "name", bone->name);
    armXmlText(boneXML, "parent", bone->parentName);
    armXmlInt(boneXML, "z", bone->zOrder);
    bone->zOrder = CCArmatureLimits::zOrder(bone->zOrder);
    armXmlEach(boneXML, "d", [&](XMLElement* element) {
        CCDisplayData* display = decodeBoneDisplay(element, dataInfo);
        bone->addDisplayData(display);
        display->release();
    });
    return bone;
}

CCDisplayData* CCDataReaderHelper::decodeBoneDisplay(XMLElement* displayXML, DataInfo* dataInfo)
{
    (void)dataInfo;
    int isArmature = 0;
    armXmlInt(displayXML, "isArmature", isArmature);
    CCDisplayData* display = isArmature != 0 ? static_cast<CCDisplayData*>(new CCArmatureDisplayData())
                                             : static_cast<CCDisplayData*>(new CCSpriteDisplayData());
    armXmlText(displayXML, "name", display->displayName);
    return display;
}

CCAnimationData* CCDataReaderHelper::decodeAnimation(XMLElement* animationXML, DataInfo* dataInfo)
{
    auto* animation = new CCAnimationData();
    armXmlText(animationXML, "name", animation->name);
    CCArmatureData* armature = findArmature(dataInfo, animation->name);
    armXmlEach(animationXML, "mov", [&](XMLElement* element) {
        CCMovementData* movement = decodeMovement(element, armature, dataInfo);
        animation->addMovement(movement);
        movement->release();
    });
    return animation;
}

CCMovementData* CCDataReaderHelper::decodeMovement(XMLElement* movementXML, CCArmatureData* armatureData,
                                                   DataInfo* dataInfo)
{
    auto* movement = new CCMovementData();
    armXmlText(movementXML, "name", movement->name);
    armXmlInt(movementXML, "dr", movement->duration);
    armXmlInt(movementXML, "to", movement->durationTo);
    armXmlInt(movementXML, "drTW", movement->durationTween);
    movement->duration = CCArmatureLimits::frames(movement->duration);
    movement->durationTo = CCArmatureLimits::frames(movement->durationTo);
    movement->durationTween = CCArmatureLimits::frames(movement->durationTween);
    int loop = 0;
    if (armXmlInt(movementXML, "lp", loop)) movement->loop = loop != 0;
    armXmlEasing(movementXML, movement->tweenEasing);

    // The tracks by bone name, indexed once (the first of a name counts): each track looks up
    // its parent's, and this runs under the lock the main thread's additions wait on.
    std::unordered_map<std::string, XMLElement*> tracksByName;
    armXmlEach(movementXML, "b", [&](XMLElement* element) {
        const char* boneName = element->Attribute("name");
        tracksByName.emplace(boneName != nullptr ? boneName : "", element);
    });
    armXmlEach(movementXML, "b", [&](XMLElement* movBoneXml) {
        const char* boneName = movBoneXml->Attribute("name");
        const std::string name = boneName != nullptr ? boneName : "";
        if (movement->getMovementBoneData(name) != nullptr) return;
        CCBoneData* boneData = armatureData != nullptr ? armatureData->getBoneData(name) : nullptr;
        XMLElement* parentXml = nullptr;
        if (boneData != nullptr && !boneData->parentName.empty()) {
            const auto parent = tracksByName.find(boneData->parentName);
            if (parent != tracksByName.end()) parentXml = parent->second;
        }
        CCMovementBoneData* track = decodeMovementBone(movBoneXml, parentXml, boneData, dataInfo);
        movement->addMovementBoneData(track);
        track->release();
    });
    return movement;
}

CCMovementBoneData* CCDataReaderHelper::decodeMovementBone(XMLElement* movBoneXml, XMLElement* parentXml,
                                                           CCBoneData* boneData, DataInfo* dataInfo)
{
    auto* track = new CCMovementBoneData();
    track->init();
    armXmlFloat(movBoneXml, "sc", track->scale);
    track->scale = CCArmatureLimits::scale(track->scale);
    float delay = 0.0f;
    if (armXmlFloat(movBoneXml, "dl", delay)) track->delay = delay > 0.0f ? delay - 1.0f : delay;
    armXmlText(movBoneXml, "name", track->name);

    std::vector<XMLElement*> parentFrames;
    armXmlEach(parentXml, "f", [&](XMLElement* element) { parentFrames.push_back(element); });

    // Wide sums: a file may hold durations whose total leaves the int range.
    long long totalDuration = 0;
    long long parentTotalDuration = 0;
    int currentDuration = 0;
    std::size_t parentIndex = 0;
    XMLElement* parentFrame = nullptr;
    armXmlEach(movBoneXml, "f", [&](XMLElement* frameXml) {
        if (parentXml != nullptr) {
            // The parent's key frame in force at this frame's start.
            while (parentIndex < parentFrames.size() &&
                   (parentFrame == nullptr || totalDuration < parentTotalDuration ||
                    totalDuration >= parentTotalDuration + currentDuration)) {
                parentFrame = parentFrames[parentIndex];
                parentTotalDuration += currentDuration;
                armXmlInt(parentFrame, "dr", currentDuration);
                ++parentIndex;
            }
        }
        CCFrameData* frame = decodeFrame(frameXml, parentFrame, boneData, dataInfo);
        track->addFrameData(frame);
        frame->frameID = CCArmatureLimits::frames(static_cast<double>(totalDuration));
        totalDuration += frame->duration;
        track->duration = static_cast<float>(totalDuration);
        frame->release();
    });

    unwrapRotations(track);
    appendClosingFrame(track);
    return track;
}

CCFrameData* CCDataReaderHelper::decodeFrame(XMLElement* frameXML, XMLElement* parentFrameXml, CCBoneData* boneData,
                                             DataInfo* dataInfo)
{
    (void)boneData;
    auto* frame = new CCFrameData();
    const bool engineNames = armXmlUsesEngineNames(dataInfo);
    const float readScale = getPositionReadScale();

    // One pass over the attributes (a document never repeats one within an element).
    for (const tinyxml2::XMLAttribute* attribute = frameXML->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        const char* name = attribute->Name();
        float value = 0.0f;
        switch (armXmlFrameKeyOf(name, engineNames)) {
        case ArmXmlFrameKey::X:
            if (armXmlFloatValue(attribute, value)) frame->x = value * readScale;
            break;
        case ArmXmlFrameKey::Y:
            if (armXmlFloatValue(attribute, value)) frame->y = -(value * readScale);
            break;
        case ArmXmlFrameKey::ScaleX: armXmlFloatValue(attribute, frame->scaleX); break;
        case ArmXmlFrameKey::ScaleY: armXmlFloatValue(attribute, frame->scaleY); break;
        case ArmXmlFrameKey::SkewX:
            if (armXmlFloatValue(attribute, value)) frame->skewX = value * kXmlDegreesToRadians;
            break;
        case ArmXmlFrameKey::SkewY:
            if (armXmlFloatValue(attribute, value)) frame->skewY = value * -kXmlDegreesToRadians;
            break;
        case ArmXmlFrameKey::Duration: armXmlIntValue(attribute, frame->duration); break;
        case ArmXmlFrameKey::DisplayIndex: armXmlIntValue(attribute, frame->displayIndex); break;
        case ArmXmlFrameKey::Z: armXmlIntValue(attribute, frame->zOrder); break;
        case ArmXmlFrameKey::TweenRotate: armXmlFloatValue(attribute, frame->tweenRotate); break;
        case ArmXmlFrameKey::Blend: {
            int blend = 0;
            if (!armXmlIntValue(attribute, blend)) break;
            switch (blend) {
            case 3: frame->blendFunc = {0x0306, 0x0303}; break;
            case 5: frame->blendFunc = {1, 0x0301}; break;
            case 8: frame->blendFunc = {0x0302, 1}; break;
            default: frame->blendFunc = {1, 0x0303}; break;
            }
            break;
        }
        case ArmXmlFrameKey::Easing: armXmlEasingValue(attribute, frame->tweenEasing); break;
        case ArmXmlFrameKey::Tween: attribute->QueryBoolValue(&frame->isTween); break;
        case ArmXmlFrameKey::Movement: frame->strMovement = attribute->Value(); break;
        case ArmXmlFrameKey::Event: frame->strEvent = attribute->Value(); break;
        case ArmXmlFrameKey::Sound: frame->strSound = attribute->Value(); break;
        case ArmXmlFrameKey::SoundEffect: frame->strSoundEffect = attribute->Value(); break;
        case ArmXmlFrameKey::Other: break;
        }
    }

    if (XMLElement* color = frameXML->FirstChildElement("colorTransform")) {
        int channel[4] = {100, 100, 100, 100};
        int multiplier[4] = {0, 0, 0, 0};
        const char* channelNames[4] = {"a", "r", "g", "b"};
        const char* multiplierNames[4] = {"aM", "rM", "gM", "bM"};
        for (int i = 0; i < 4; ++i) {
            armXmlInt(color, channelNames[i], channel[i]);
            armXmlInt(color, multiplierNames[i], multiplier[i]);
        }
        // Out-of-range texts saturate at the channel's range.
        auto mix = [&](int i) { return CCArmatureLimits::color(multiplier[i] * 2.55 + channel[i]); };
        frame->a = mix(0);
        frame->r = mix(1);
        frame->g = mix(2);
        frame->b = mix(3);
        frame->isUseColorInfo = true;
    }

    frame->duration = CCArmatureLimits::frames(frame->duration);
    frame->zOrder = CCArmatureLimits::zOrder(frame->zOrder);

    if (parentFrameXml != nullptr) {
        CCBaseData parent;
        for (const tinyxml2::XMLAttribute* attribute = parentFrameXml->FirstAttribute(); attribute != nullptr;
             attribute = attribute->Next()) {
            switch (armXmlFrameKeyOf(attribute->Name(), engineNames)) {
            case ArmXmlFrameKey::X: armXmlFloatValue(attribute, parent.x); break;
            case ArmXmlFrameKey::Y: armXmlFloatValue(attribute, parent.y); break;
            case ArmXmlFrameKey::SkewX: armXmlFloatValue(attribute, parent.skewX); break;
            case ArmXmlFrameKey::SkewY: armXmlFloatValue(attribute, parent.skewY); break;
            default: break;
            }
        }
        parent.y = -parent.y;
        parent.skewX *= kXmlDegreesToRadians;
        parent.skewY *= -kXmlDegreesToRadians;
        CCTransformHelp::transformFromParent(*frame, parent);
    }
    return frame;
}

CCTextureData* CCDataReaderHelper::decodeTexture(XMLElement* textureXML, DataInfo* dataInfo)
{
    auto* texture = new CCTextureData();
    texture->init();
    armXmlText(textureXML, "name", texture->name);
    const bool engineNames = armXmlUsesEngineNames(dataInfo);
    float px = 0.0f;
    float py = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    armXmlFloat(textureXML, engineNames ? "engine_pX" : "pX", px);
    armXmlFloat(textureXML, engineNames ? "engine_pY" : "pY", py);
    armXmlFloat(textureXML, "width", width);
    armXmlFloat(textureXML, "height", height);
    // An image without a size has no meaningful pivot: its centre rather than a division by 0.
    texture->pivotX = width != 0.0f ? px / width : 0.5f;
    texture->pivotY = height != 0.0f ? (height - py) / height : 0.5f;

    armXmlEach(textureXML, "con", [&](XMLElement* element) {
        CCContourData* contour = decodeContour(element);
        texture->addContourData(contour);
        contour->release();
    });
    return texture;
}

CCContourData* CCDataReaderHelper::decodeContour(XMLElement* contourXML)
{
    auto* contour = new CCContourData();
    contour->init();
    armXmlEach(contourXML, "con_vt", [&](XMLElement* element) {
        float x = 0.0f;
        float y = 0.0f;
        armXmlFloat(element, "x", x);
        armXmlFloat(element, "y", y);
        contour->addVertex(CCPoint(x, -y));
    });
    return contour;
}

}  // namespace engine::extension
