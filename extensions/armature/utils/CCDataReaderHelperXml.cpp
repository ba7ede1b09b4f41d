// The XML form of armature files: skews in degrees, y growing downwards, and key frames kept
// relative to the parent bone's key frames, all converted here.

#include "extensions/armature/utils/CCDataReaderHelper.h"

#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/utils/CCTransformHelp.h"
#include "extensions/armature/utils/CCTweenFunction.h"

#include <tinyxml2.h>

#include <cstring>
#include <vector>

namespace engine::extension {

namespace {

using tinyxml2::XMLElement;

constexpr float kXmlDegreesToRadians = 0.017453292f;

bool armXmlFloat(const XMLElement* element, const char* name, float& out)
{
    return element->QueryFloatAttribute(name, &out) == tinyxml2::XML_SUCCESS;
}

bool armXmlInt(const XMLElement* element, const char* name, int& out)
{
    return element->QueryIntAttribute(name, &out) == tinyxml2::XML_SUCCESS;
}

void armXmlText(const XMLElement* element, const char* name, std::string& out)
{
    if (const char* text = element->Attribute(name)) out = text;
}

// "NaN" is linear, 2 (an old numbering) sine in-out, any other number itself.
void armXmlEasing(const XMLElement* element, int& out)
{
    const char* text = element->Attribute("twE");
    if (text == nullptr) return;
    if (std::strcmp(text, "NaN") == 0) {
        out = Linear;
        return;
    }
    int value = 0;
    if (armXmlInt(element, "twE", value)) out = value == 2 ? SineEaseInOut : value;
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
    int loop = 0;
    if (armXmlInt(movementXML, "lp", loop)) movement->loop = loop != 0;
    armXmlEasing(movementXML, movement->tweenEasing);

    XMLElement* movBoneXml = movementXML->FirstChildElement("b");
    while (movBoneXml != nullptr) {
        const char* boneName = movBoneXml->Attribute("name");
        const std::string name = boneName != nullptr ? boneName : "";
        if (movement->getMovementBoneData(name) != nullptr) {
            movBoneXml = movBoneXml->NextSiblingElement();
            continue;
        }
        CCBoneData* boneData = armatureData != nullptr ? armatureData->getBoneData(name) : nullptr;
        XMLElement* parentXml = nullptr;
        if (boneData != nullptr && !boneData->parentName.empty()) {
            for (XMLElement* candidate = movementXML->FirstChildElement("b"); candidate != nullptr;
                 candidate = candidate->NextSiblingElement("b")) {
                const char* candidateName = candidate->Attribute("name");
                if (candidateName != nullptr && boneData->parentName == candidateName) {
                    parentXml = candidate;
                    break;
                }
            }
        }
        CCMovementBoneData* track = decodeMovementBone(movBoneXml, parentXml, boneData, dataInfo);
        movement->addMovementBoneData(track);
        track->release();
        movBoneXml = movBoneXml->NextSiblingElement("b");
    }
    return movement;
}

CCMovementBoneData* CCDataReaderHelper::decodeMovementBone(XMLElement* movBoneXml, XMLElement* parentXml,
                                                           CCBoneData* boneData, DataInfo* dataInfo)
{
    auto* track = new CCMovementBoneData();
    track->init();
    armXmlFloat(movBoneXml, "sc", track->scale);
    float delay = 0.0f;
    if (armXmlFloat(movBoneXml, "dl", delay)) track->delay = delay > 0.0f ? delay - 1.0f : delay;
    armXmlText(movBoneXml, "name", track->name);

    std::vector<XMLElement*> parentFrames;
    armXmlEach(parentXml, "f", [&](XMLElement* element) { parentFrames.push_back(element); });

    int totalDuration = 0;
    int parentTotalDuration = 0;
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
        frame->frameID = totalDuration;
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
    armXmlText(frameXML, "mov", frame->strMovement);
    armXmlText(frameXML, "evt", frame->strEvent);
    armXmlText(frameXML, "sd", frame->strSound);
    armXmlText(frameXML, "sdE", frame->strSoundEffect);
    bool tween = true;
    if (frameXML->QueryBoolAttribute("tweenFrame", &tween) == tinyxml2::XML_SUCCESS) frame->isTween = tween;

    const bool engineNames = armXmlUsesEngineNames(dataInfo);
    const char* xName = engineNames ? "engine_x" : "x";
    const char* yName = engineNames ? "engine_y" : "y";
    const float readScale = getPositionReadScale();
    float value = 0.0f;
    if (armXmlFloat(frameXML, xName, value)) frame->x = value * readScale;
    if (armXmlFloat(frameXML, yName, value)) frame->y = -(value * readScale);
    armXmlFloat(frameXML, "cX", frame->scaleX);
    armXmlFloat(frameXML, "cY", frame->scaleY);
    if (armXmlFloat(frameXML, "kX", value)) frame->skewX = value * kXmlDegreesToRadians;
    if (armXmlFloat(frameXML, "kY", value)) frame->skewY = value * -kXmlDegreesToRadians;
    armXmlInt(frameXML, "dr", frame->duration);
    armXmlInt(frameXML, "dI", frame->displayIndex);
    armXmlInt(frameXML, "z", frame->zOrder);
    armXmlFloat(frameXML, "twR", frame->tweenRotate);

    int blend = 0;
    if (armXmlInt(frameXML, "bd", blend)) {
        switch (blend) {
        case 3: frame->blendFunc = {0x0306, 0x0303}; break;
        case 5: frame->blendFunc = {1, 0x0301}; break;
        case 8: frame->blendFunc = {0x0302, 1}; break;
        default: frame->blendFunc = {1, 0x0303}; break;
        }
    }
    armXmlEasing(frameXML, frame->tweenEasing);

    if (XMLElement* color = frameXML->FirstChildElement("colorTransform")) {
        int channel[4] = {100, 100, 100, 100};
        int multiplier[4] = {0, 0, 0, 0};
        const char* channelNames[4] = {"a", "r", "g", "b"};
        const char* multiplierNames[4] = {"aM", "rM", "gM", "bM"};
        for (int i = 0; i < 4; ++i) {
            armXmlInt(color, channelNames[i], channel[i]);
            armXmlInt(color, multiplierNames[i], multiplier[i]);
        }
        frame->a = static_cast<int>(multiplier[0] * 2.55 + channel[0]);
        frame->r = static_cast<int>(multiplier[1] * 2.55 + channel[1]);
        frame->g = static_cast<int>(multiplier[2] * 2.55 + channel[2]);
        frame->b = static_cast<int>(multiplier[3] * 2.55 + channel[3]);
        frame->isUseColorInfo = true;
    }

    if (parentFrameXml != nullptr) {
        CCBaseData parent;
        if (armXmlFloat(parentFrameXml, xName, value)) parent.x = value;
        if (armXmlFloat(parentFrameXml, yName, value)) parent.y = value;
        armXmlFloat(parentFrameXml, "kX", parent.skewX);
        armXmlFloat(parentFrameXml, "kY", parent.skewY);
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
