// The JSON form of armature files: positions in points scaled by the file's content scale,
// skews in radians, key frames in the bone's own space. Three versions of the armature
// records change the reading: frame IDs from 0.3, no rotation unwrapping from 1.0, the colour
// as a member from 1.1.

#include "extensions/armature/utils/CCDataReaderHelper.h"

#include "engine/platform/CCCommon.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/json/JsonValueReader.h"

#include <rapidjson/document.h>

namespace engine::extension {

namespace {

JsonValueReader* armJsonReader()
{
    return JsonValueReader::sharedJsonValueReader();
}

// Calls `element` for each element of the array member.
template <typename Element>
void armJsonEach(const rapidjson::Value& json, const char* key, Element element)
{
    const rapidjson::Value& array = armJsonReader()->getSubValue(json, key);
    if (!array.IsArray()) return;
    for (rapidjson::SizeType i = 0; i < array.Size(); ++i) element(array[i]);
}

// Armature files nest about ten levels; far deeper nesting is damage or an attack.
constexpr int kArmJsonMaxDepth = 64;

std::string armJsonText(const rapidjson::Value& json, const char* key, const std::string& fallback)
{
    const char* text = armJsonReader()->getStringValue(json, key, nullptr);
    return text != nullptr ? std::string(text) : fallback;
}

}  // namespace

void CCDataReaderHelper::addDataFromJsonCache(const std::string& content, DataInfo* dataInfo)
{
    rapidjson::Document document;
    if (JsonValueReader::nestsDeeperThan(content.data(), content.size(), kArmJsonMaxDepth)) {
        logMessage("armature file %s nests deeper than %d levels; refused", dataInfo->filename.c_str(),
                   kArmJsonMaxDepth);
        return;
    }
    // Iterative parsing: the nesting of a damaged file costs heap, not stack.
    document.Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size());
    if (document.HasParseError()) document.SetNull();
    JsonValueReader* reader = armJsonReader();

    dataInfo->contentScale = reader->getFloatValue(document, "content_scale", 1.0f);

    armJsonEach(document, "armature_data", [&](const rapidjson::Value& json) {
        CCArmatureData* armature = decodeArmature(json, dataInfo);
        addRecord(dataInfo, DataInfo::kArmatureRecord, armature->name, armature);
    });
    armJsonEach(document, "animation_data", [&](const rapidjson::Value& json) {
        CCAnimationData* animation = decodeAnimation(json, dataInfo);
        addRecord(dataInfo, DataInfo::kAnimationRecord, animation->name, animation);
    });
    armJsonEach(document, "texture_data", [&](const rapidjson::Value& json) {
        CCTextureData* texture = decodeTexture(json);
        addRecord(dataInfo, DataInfo::kTextureRecord, texture->name, texture);
    });

    if (!isAutoLoadSpriteFile(dataInfo)) return;
    const rapidjson::Value& sheets = reader->getSubValue(document, "config_file_path");
    if (!sheets.IsArray()) return;
    for (rapidjson::SizeType i = 0; i < sheets.Size(); ++i) {
        if (!sheets[i].IsString()) break;
        addSheet(dataInfo, std::string(sheets[i].GetString(), sheets[i].GetStringLength()));
    }
}

CCArmatureData* CCDataReaderHelper::decodeArmature(const JsonValue& json, DataInfo* dataInfo)
{
    auto* armature = new CCArmatureData();
    armature->name = armJsonText(json, "name", armature->name);
    armature->dataVersion = armJsonReader()->getFloatValue(json, "version", 0.1f);
    dataInfo->studioVersion = armature->dataVersion;
    armJsonEach(json, "bone_data", [&](const rapidjson::Value& boneJson) {
        CCBoneData* bone = decodeBone(boneJson, dataInfo);
        armature->addBoneData(bone);
        bone->release();
    });
    return armature;
}

CCBoneData* CCDataReaderHelper::decodeBone(const JsonValue& json, DataInfo* dataInfo)
{
    auto* bone = new CCBoneData();
    bone->init();
    decodeNode(bone, json, dataInfo);
    bone->name = armJsonText(json, "name", bone->name);
    bone->parentName = armJsonText(json, "parent", bone->parentName);
    armJsonEach(json, "display_data", [&](const rapidjson::Value& displayJson) {
        if (CCDisplayData* display = decodeBoneDisplay(displayJson, dataInfo)) {
            bone->addDisplayData(display);
            display->release();
        }
    });
    return bone;
}

CCDisplayData* CCDataReaderHelper::decodeBoneDisplay(const JsonValue& json, DataInfo* dataInfo)
{
    JsonValueReader* reader = armJsonReader();
    const int type = reader->getIntValue(json, "displayType", DisplaySprite);
    CCDisplayData* display = nullptr;
    switch (type) {
    case DisplaySprite: {
        auto* sprite = new CCSpriteDisplayData();
        sprite->displayName = armJsonText(json, "name", sprite->displayName);
        const rapidjson::Value& skin = reader->getElement(reader->getSubValue(json, "skin_data"), 0);
        if (reader->valueExists(skin)) {
            CCBaseData& data = sprite->skinData;
            data.x = reader->getFloatValue(skin, "x", 0.0f) * getPositionReadScale();
            data.y = reader->getFloatValue(skin, "y", 0.0f) * getPositionReadScale();
            data.scaleX = reader->getFloatValue(skin, "cX", 1.0f);
            data.scaleY = reader->getFloatValue(skin, "cY", 1.0f);
            data.skewX = reader->getFloatValue(skin, "kX", 0.0f);
            data.skewY = reader->getFloatValue(skin, "kY", 0.0f);
            data.x *= dataInfo->contentScale;
            data.y *= dataInfo->contentScale;
        }
        display = sprite;
        break;
    }
    case DisplayArmature:
        display = new CCArmatureDisplayData();
        display->displayName = armJsonText(json, "name", display->displayName);
        break;
    case DisplayParticle: {
        display = new CCParticleDisplayData();
        const char* plist = reader->getStringValue(json, "plist", nullptr);
        if (plist != nullptr) display->displayName = particleFileName(dataInfo, plist);
        break;
    }
    default:
        display = new CCSpriteDisplayData();
        break;
    }
    display->displayType = type;
    return display;
}

CCAnimationData* CCDataReaderHelper::decodeAnimation(const JsonValue& json, DataInfo* dataInfo)
{
    auto* animation = new CCAnimationData();
    animation->name = armJsonText(json, "name", animation->name);
    armJsonEach(json, "mov_data", [&](const rapidjson::Value& movementJson) {
        CCMovementData* movement = decodeMovement(movementJson, dataInfo);
        animation->addMovement(movement);
        movement->release();
    });
    return animation;
}

CCMovementData* CCDataReaderHelper::decodeMovement(const JsonValue& json, DataInfo* dataInfo)
{
    JsonValueReader* reader = armJsonReader();
    auto* movement = new CCMovementData();
    movement->loop = reader->getBoolValue(json, "lp", true);
    movement->durationTween = CCArmatureLimits::frames(reader->getIntValue(json, "drTW", 0));
    movement->durationTo = CCArmatureLimits::frames(reader->getIntValue(json, "to", 0));
    movement->duration = CCArmatureLimits::frames(reader->getIntValue(json, "dr", 0));
    movement->scale =
        reader->hasMember(json, "dr") ? CCArmatureLimits::scale(reader->getFloatValue(json, "sc", 1.0f)) : 1.0f;
    movement->tweenEasing = reader->getIntValue(json, "twE", 0);
    movement->name = armJsonText(json, "name", movement->name);
    armJsonEach(json, "mov_bone_data", [&](const rapidjson::Value& trackJson) {
        CCMovementBoneData* track = decodeMovementBone(trackJson, dataInfo);
        movement->addMovementBoneData(track);
        track->release();
    });
    return movement;
}

CCMovementBoneData* CCDataReaderHelper::decodeMovementBone(const JsonValue& json, DataInfo* dataInfo)
{
    auto* track = new CCMovementBoneData();
    track->init();
    track->delay = armJsonReader()->getFloatValue(json, "dl", 0.0f);
    track->name = armJsonText(json, "name", track->name);
    // Room for every frame and the closing copy at once.
    track->frameList.initWithCapacity(static_cast<unsigned>(armJsonReader()->getArrayCount(json, "frame_data", 0)) + 1u);
    armJsonEach(json, "frame_data", [&](const rapidjson::Value& frameJson) {
        CCFrameData* frame = decodeFrame(frameJson, dataInfo);
        track->addFrameData(frame);
        frame->release();
    });
    finishTrack(track, dataInfo);
    return track;
}

CCFrameData* CCDataReaderHelper::decodeFrame(const JsonValue& json, DataInfo* dataInfo)
{
    JsonValueReader* reader = armJsonReader();
    auto* frame = new CCFrameData();
    decodeNode(frame, json, dataInfo);
    frame->tweenEasing = reader->getIntValue(json, "twE", 0);
    frame->displayIndex = reader->getIntValue(json, "dI", 0);
    frame->blendFunc.src = static_cast<std::uint32_t>(reader->getIntValue(json, "bd_src", 1));
    frame->blendFunc.dst = static_cast<std::uint32_t>(reader->getIntValue(json, "bd_dst", 771));
    frame->isTween = reader->getBoolValue(json, "tweenFrame", true);
    frame->strEvent = armJsonText(json, "evt", frame->strEvent);
    if (dataInfo->studioVersion < 0.3f)
        frame->duration = CCArmatureLimits::frames(reader->getIntValue(json, "dr", 1));
    else
        frame->frameID = CCArmatureLimits::frames(reader->getIntValue(json, "fi", 0));

    const int count = reader->getArrayCount(json, "twEP", 0);
    if (count > 0) {
        frame->easingParams = new float[static_cast<std::size_t>(count)];
        for (int i = 0; i < count; ++i)
            frame->easingParams[i] = reader->getFloatValueFromArray(json, "twEP", i, 0.0f);
        frame->easingParamNumber = count;
    }
    return frame;
}

CCTextureData* CCDataReaderHelper::decodeTexture(const JsonValue& json)
{
    JsonValueReader* reader = armJsonReader();
    auto* texture = new CCTextureData();
    texture->init();
    texture->name = armJsonText(json, "name", texture->name);
    texture->width = reader->getFloatValue(json, "width", 0.0f);
    texture->height = reader->getFloatValue(json, "height", 0.0f);
    texture->pivotX = reader->getFloatValue(json, "pX", 0.0f);
    texture->pivotY = reader->getFloatValue(json, "pY", 0.0f);
    armJsonEach(json, "contour_data", [&](const rapidjson::Value& contourJson) {
        CCContourData* contour = decodeContour(contourJson);
        texture->addContourData(contour);
        contour->release();
    });
    return texture;
}

CCContourData* CCDataReaderHelper::decodeContour(const JsonValue& json)
{
    JsonValueReader* reader = armJsonReader();
    auto* contour = new CCContourData();
    contour->init();
    const rapidjson::Value& vertices = reader->getSubValue(json, "vertex");
    if (vertices.IsArray()) {
        for (rapidjson::SizeType i = vertices.Size(); i > 0; --i) {
            const rapidjson::Value& vertex = vertices[i - 1];
            contour->addVertex(CCPoint(reader->getFloatValue(vertex, "x", 0.0f), reader->getFloatValue(vertex, "y", 0.0f)));
        }
    }
    return contour;
}

void CCDataReaderHelper::decodeNode(CCBaseData* node, const JsonValue& json, DataInfo* dataInfo)
{
    JsonValueReader* reader = armJsonReader();
    node->x = reader->getFloatValue(json, "x", 0.0f) * dataInfo->contentScale;
    node->y = reader->getFloatValue(json, "y", 0.0f) * dataInfo->contentScale;
    node->zOrder = CCArmatureLimits::zOrder(reader->getIntValue(json, "z", 0));
    node->skewX = reader->getFloatValue(json, "kX", 0.0f);
    node->skewY = reader->getFloatValue(json, "kY", 0.0f);
    node->scaleX = reader->getFloatValue(json, "cX", 1.0f);
    node->scaleY = reader->getFloatValue(json, "cY", 1.0f);

    // From 1.1 the colour is a member; before, the first element of a node given as an array.
    const rapidjson::Value& color = dataInfo->studioVersion >= 1.1f ? reader->getSubValue(json, "color")
                                                                    : reader->getElement(json, 0);
    if (reader->valueExists(color)) {
        node->a = CCArmatureLimits::color(reader->getIntValue(color, "a", 255));
        node->r = CCArmatureLimits::color(reader->getIntValue(color, "r", 255));
        node->g = CCArmatureLimits::color(reader->getIntValue(color, "g", 255));
        node->b = CCArmatureLimits::color(reader->getIntValue(color, "b", 255));
        node->isUseColorInfo = true;
    }
}

}  // namespace engine::extension
