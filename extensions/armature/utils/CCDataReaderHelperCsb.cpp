// The binary form of armature files: the JSON tree stored in the layout editor's container,
// every value a text. Most records are read by member name; armature and display records
// partly by the position of their members.

#include "extensions/armature/utils/CCDataReaderHelper.h"

#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/utils/CCArmatureNumberText.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/csb/BinaryLayoutNode.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace engine::extension {

namespace {

bool armCsbHasText(const char* text)
{
    return text != nullptr && text[0] != '\0';
}

// The C library's conversions, with a fast path for plain decimals.
float armCsbFloat(const char* text)
{
    if (text == nullptr) return 0.0f;
    float value = 0.0f;
    if (CCArmatureNumberText::toFloatViaDouble(text, value)) return value;
    return static_cast<float>(std::strtod(text, nullptr));
}

int armCsbInt(const char* text)
{
    if (text == nullptr) return 0;
    int value = 0;
    if (CCArmatureNumberText::toInt(text, value)) return value;
    // Out of range saturates rather than being undefined.
    const long wide = std::strtol(text, nullptr, 10);
    return static_cast<int>(std::clamp<long>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// "1" or no text is true, any other text false.
bool armCsbFlag(const char* text)
{
    return !armCsbHasText(text) || std::strcmp(text, "1") == 0;
}

}  // namespace

// The member names the reader dispatches on, each classified once per file.
enum class ArmCsbKey : std::uint8_t {
    Unclassified, Other, X, Y, Z, SkewX, SkewY, ScaleX, ScaleY, Color, Name, Parent, DisplayData, DisplayType, Plist,
    Loop, DurationTween, DurationTo, Duration, TweenEasing, Scale, MovBoneData, Delay, FrameData,
    TweenFrame, EasingParams, DisplayIndex, BlendSrc, BlendDst, Event, FrameIndex, Width, Height,
    PivotX, PivotY, ContourData, Vertex, MovData, ContentScale, ArmatureData, AnimationData,
    TextureData, ConfigFilePath,
};

namespace {

ArmCsbKey armCsbClassify(const char* name)
{
    static const struct {
        const char* name;
        ArmCsbKey key;
    } kNames[] = {
        {"x", ArmCsbKey::X}, {"y", ArmCsbKey::Y}, {"z", ArmCsbKey::Z}, {"kX", ArmCsbKey::SkewX},
        {"kY", ArmCsbKey::SkewY}, {"cX", ArmCsbKey::ScaleX}, {"cY", ArmCsbKey::ScaleY},
        {"color", ArmCsbKey::Color}, {"name", ArmCsbKey::Name}, {"parent", ArmCsbKey::Parent},
        {"display_data", ArmCsbKey::DisplayData}, {"displayType", ArmCsbKey::DisplayType},
        {"plist", ArmCsbKey::Plist}, {"lp", ArmCsbKey::Loop}, {"drTW", ArmCsbKey::DurationTween},
        {"to", ArmCsbKey::DurationTo}, {"dr", ArmCsbKey::Duration}, {"twE", ArmCsbKey::TweenEasing},
        {"sc", ArmCsbKey::Scale}, {"mov_bone_data", ArmCsbKey::MovBoneData}, {"dl", ArmCsbKey::Delay},
        {"frame_data", ArmCsbKey::FrameData}, {"tweenFrame", ArmCsbKey::TweenFrame},
        {"twEP", ArmCsbKey::EasingParams}, {"dI", ArmCsbKey::DisplayIndex}, {"bd_src", ArmCsbKey::BlendSrc},
        {"bd_dst", ArmCsbKey::BlendDst}, {"evt", ArmCsbKey::Event}, {"fi", ArmCsbKey::FrameIndex},
        {"width", ArmCsbKey::Width}, {"height", ArmCsbKey::Height}, {"pX", ArmCsbKey::PivotX},
        {"pY", ArmCsbKey::PivotY}, {"contour_data", ArmCsbKey::ContourData}, {"vertex", ArmCsbKey::Vertex},
        {"mov_data", ArmCsbKey::MovData}, {"content_scale", ArmCsbKey::ContentScale},
        {"armature_data", ArmCsbKey::ArmatureData}, {"animation_data", ArmCsbKey::AnimationData},
        {"texture_data", ArmCsbKey::TextureData}, {"config_file_path", ArmCsbKey::ConfigFilePath},
    };
    for (const auto& entry : kNames)
        if (std::strcmp(name, entry.name) == 0) return entry.key;
    return ArmCsbKey::Other;
}

}  // namespace

// One file being decoded, with the keys of its member names. A member record's name is fixed by
// its (object description, attribute) pair, so each pair is classified once and later members
// find their key by index instead of comparing names. The tables are bounded: pairs beyond them
// (only a hostile file has that many) are classified by name each time.
class CsbArmatureFile {
public:
    explicit CsbArmatureFile(BinaryLayoutLoader* csb) : loader(csb) {}

    ArmCsbKey keyOf(const BinaryLayoutNode& node)
    {
        const std::int16_t object = node.objectIndex();
        const std::int16_t attribute = node.attributeIndex();
        if (object < 0 || attribute < 0 || object >= kMaxObjects || attribute >= kMaxAttributes)
            return armCsbClassify(node.getName(loader));
        const std::size_t at = static_cast<std::size_t>(object) * kMaxAttributes + static_cast<std::size_t>(attribute);
        if (at < m_keys.size() && m_keys[at] != ArmCsbKey::Unclassified) return m_keys[at];
        return classify(node, at);
    }

    BinaryLayoutLoader* const loader;

private:
    static constexpr std::int16_t kMaxObjects = 1024;
    static constexpr std::int16_t kMaxAttributes = 256;
    std::vector<ArmCsbKey> m_keys;  // kMaxAttributes entries for each object description

    // The first member of each pair, off the inlined path.
    [[gnu::noinline]] ArmCsbKey classify(const BinaryLayoutNode& node, std::size_t at)
    {
        if (at >= m_keys.size()) m_keys.resize((at / kMaxAttributes + 1) * kMaxAttributes, ArmCsbKey::Unclassified);
        m_keys[at] = armCsbClassify(node.getName(loader));
        return m_keys[at];
    }
};

namespace {

// Calls `member` (key, value, node) for each child of the record in order.
template <typename Member>
void armCsbEach(CsbArmatureFile& file, BinaryLayoutNode* node, Member member)
{
    if (node == nullptr) return;
    const int count = node->getChildCount();
    BinaryLayoutNode* children = node->getChildren(file.loader);
    for (int i = 0; i < count; ++i) member(file.keyOf(children[i]), children[i].getValue(file.loader), &children[i]);
}

// Calls `record` (node) for each child of an array in order. The values are read as in
// armCsbEach, which blanks "null" strings in the loader's copy of the pool.
template <typename Record>
void armCsbEachRecord(CsbArmatureFile& file, BinaryLayoutNode* node, Record record)
{
    if (node == nullptr) return;
    const int count = node->getChildCount();
    BinaryLayoutNode* children = node->getChildren(file.loader);
    for (int i = 0; i < count; ++i) {
        children[i].getValue(file.loader);
        record(&children[i]);
    }
}

// The child at the index, or null when there is none.
BinaryLayoutNode* armCsbChild(BinaryLayoutLoader* loader, BinaryLayoutNode* node, int index)
{
    if (node == nullptr || index >= node->getChildCount()) return nullptr;
    return node->getChildren(loader) + index;
}

// A transform member of a bone or frame record; false for any other member.
bool armCsbNodeMember(CCBaseData* node, ArmCsbKey key, const char* value, float contentScale)
{
    switch (key) {
    case ArmCsbKey::X: node->x = armCsbFloat(value) * contentScale; return true;
    case ArmCsbKey::Y: node->y = armCsbFloat(value) * contentScale; return true;
    case ArmCsbKey::Z: node->zOrder = CCArmatureLimits::zOrder(armCsbInt(value)); return true;
    case ArmCsbKey::SkewX: node->skewX = armCsbFloat(value); return true;
    case ArmCsbKey::SkewY: node->skewY = armCsbFloat(value); return true;
    case ArmCsbKey::ScaleX: node->scaleX = armCsbFloat(value); return true;
    case ArmCsbKey::ScaleY: node->scaleY = armCsbFloat(value); return true;
    default: return false;
    }
}

}  // namespace

void CCDataReaderHelper::addDataFromBinaryCache(const std::string& content, DataInfo* dataInfo)
{
    BinaryLayoutLoader loader;
    if (!loader.readBuffer(reinterpret_cast<const unsigned char*>(content.data()), content.size())) return;
    BinaryLayoutNode* root = loader.getRootNode();
    if (root == nullptr || root->getType(&loader) != kCsbObjectType) return;
    dataInfo->contentScale = 1.0f;
    CsbArmatureFile file(&loader);

    armCsbEach(file, root, [&](ArmCsbKey key, const char* value, BinaryLayoutNode* member) {
        if (key == ArmCsbKey::ContentScale) {
            dataInfo->contentScale = armCsbFloat(value);
        } else if (key == ArmCsbKey::ArmatureData) {
            armCsbEachRecord(file, member, [&](BinaryLayoutNode* record) {
                CCArmatureData* armature = decodeArmature(file, record, dataInfo);
                addRecord(dataInfo, DataInfo::kArmatureRecord, armature->name, armature);
            });
        } else if (key == ArmCsbKey::AnimationData) {
            armCsbEachRecord(file, member, [&](BinaryLayoutNode* record) {
                CCAnimationData* animation = decodeAnimation(file, record, dataInfo);
                addRecord(dataInfo, DataInfo::kAnimationRecord, animation->name, animation);
            });
        } else if (key == ArmCsbKey::TextureData) {
            armCsbEachRecord(file, member, [&](BinaryLayoutNode* record) {
                CCTextureData* texture = decodeTexture(file, record);
                addRecord(dataInfo, DataInfo::kTextureRecord, texture->name, texture);
            });
        }
    });

    if (!isAutoLoadSpriteFile(dataInfo) || root->getChildCount() == 0) return;
    bool stopped = false;
    armCsbEach(file, root, [&](ArmCsbKey key, const char*, BinaryLayoutNode* member) {
        if (stopped || key != ArmCsbKey::ConfigFilePath) return;
        armCsbEachRecord(file, member, [&](BinaryLayoutNode* record) {
            if (stopped) return;
            const char* value = record->getValue(&loader);
            if (!armCsbHasText(value)) {
                stopped = true;
                return;
            }
            addSheet(dataInfo, value);
        });
    });
}

CCArmatureData* CCDataReaderHelper::decodeArmature(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* armature = new CCArmatureData();
    // Without a version text the armature keeps the oldest version, as in JSON.
    BinaryLayoutNode* version = armCsbChild(file.loader, node, 1);
    if (version != nullptr && armCsbHasText(version->getValue(file.loader)))
        armature->dataVersion = armCsbFloat(version->getValue(file.loader));
    dataInfo->studioVersion = armature->dataVersion;
    if (BinaryLayoutNode* name = armCsbChild(file.loader, node, 2)) armature->name = name->getValue(file.loader);
    armCsbEachRecord(file, armCsbChild(file.loader, node, 3), [&](BinaryLayoutNode* record) {
        CCBoneData* bone = decodeBone(file, record, dataInfo);
        armature->addBoneData(bone);
        bone->release();
    });
    return armature;
}

CCBoneData* CCDataReaderHelper::decodeBone(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* bone = new CCBoneData();
    bone->init();
    const bool colorMember = dataInfo->studioVersion >= 1.1f;
    armCsbEach(file, node, [&](ArmCsbKey key, const char* value, BinaryLayoutNode* member) {
        if (armCsbNodeMember(bone, key, value, dataInfo->contentScale)) return;
        if (colorMember && key == ArmCsbKey::Color) {
            decodeColor(bone, file, member);
        } else if (key == ArmCsbKey::Name) {
            if (value != nullptr) bone->name = value;
        } else if (key == ArmCsbKey::Parent) {
            if (value != nullptr) bone->parentName = value;
        } else if (key == ArmCsbKey::DisplayData) {
            armCsbEachRecord(file, member, [&](BinaryLayoutNode* record) {
                if (CCDisplayData* display = decodeBoneDisplay(file, record, dataInfo)) {
                    bone->addDisplayData(display);
                    display->release();
                }
            });
        }
    });
    if (!colorMember) decodeOldColor(bone, file, node);
    return bone;
}

CCDisplayData* CCDataReaderHelper::decodeBoneDisplay(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    BinaryLayoutNode* typeNode = armCsbChild(file.loader, node, 1);
    if (typeNode == nullptr || file.keyOf(*typeNode) != ArmCsbKey::DisplayType) return nullptr;
    const int type = armCsbInt(typeNode->getValue(file.loader));

    CCDisplayData* display = nullptr;
    switch (type) {
    case DisplaySprite: {
        auto* sprite = new CCSpriteDisplayData();
        sprite->displayName = armCsbChild(file.loader, node, 0)->getValue(file.loader);
        BinaryLayoutNode* skins = armCsbChild(file.loader, node, 2);
        if (BinaryLayoutNode* skin = armCsbChild(file.loader, skins, 0)) {
            CCBaseData& data = sprite->skinData;
            armCsbEach(file, skin, [&](ArmCsbKey key, const char* value, BinaryLayoutNode*) {
                if (key == ArmCsbKey::X)
                    data.x = armCsbFloat(value) * getPositionReadScale();
                else if (key == ArmCsbKey::Y)
                    data.y = armCsbFloat(value) * getPositionReadScale();
                else if (key == ArmCsbKey::ScaleX)
                    data.scaleX = armCsbFloat(value);
                else if (key == ArmCsbKey::ScaleY)
                    data.scaleY = armCsbFloat(value);
                else if (key == ArmCsbKey::SkewX)
                    data.skewX = armCsbFloat(value);
                else if (key == ArmCsbKey::SkewY)
                    data.skewY = armCsbFloat(value);
            });
            data.x *= dataInfo->contentScale;
            data.y *= dataInfo->contentScale;
        }
        display = sprite;
        break;
    }
    case DisplayArmature:
        display = new CCArmatureDisplayData();
        display->displayName = node->getValue(file.loader);
        break;
    case DisplayParticle:
        display = new CCParticleDisplayData();
        armCsbEach(file, node, [&](ArmCsbKey key, const char* value, BinaryLayoutNode*) {
            if (key != ArmCsbKey::Plist || value == nullptr) return;
            display->displayName = particleFileName(dataInfo, value);
        });
        break;
    default:
        display = new CCSpriteDisplayData();
        break;
    }
    display->displayType = type;
    return display;
}

CCAnimationData* CCDataReaderHelper::decodeAnimation(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* animation = new CCAnimationData();
    armCsbEach(file, node, [&](ArmCsbKey key, const char* value, BinaryLayoutNode* member) {
        if (key == ArmCsbKey::Name) {
            if (value != nullptr) animation->name = value;
        } else if (key == ArmCsbKey::MovData) {
            armCsbEachRecord(file, member, [&](BinaryLayoutNode* record) {
                CCMovementData* movement = decodeMovement(file, record, dataInfo);
                animation->addMovement(movement);
                movement->release();
            });
        }
    });
    return animation;
}

CCMovementData* CCDataReaderHelper::decodeMovement(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* movement = new CCMovementData();
    movement->scale = 1.0f;
    armCsbEach(file, node, [&](ArmCsbKey key, const char* value, BinaryLayoutNode* member) {
        if (key == ArmCsbKey::Name) {
            if (value != nullptr) movement->name = value;
        } else if (key == ArmCsbKey::Loop) {
            movement->loop = armCsbFlag(value);
        } else if (key == ArmCsbKey::DurationTween) {
            movement->durationTween = CCArmatureLimits::frames(armCsbInt(value));
        } else if (key == ArmCsbKey::DurationTo) {
            movement->durationTo = CCArmatureLimits::frames(armCsbInt(value));
        } else if (key == ArmCsbKey::Duration) {
            movement->duration = CCArmatureLimits::frames(armCsbInt(value));
        } else if (key == ArmCsbKey::TweenEasing) {
            movement->tweenEasing = armCsbInt(value);
        } else if (key == ArmCsbKey::Scale) {
            movement->scale = armCsbHasText(value) ? CCArmatureLimits::scale(armCsbFloat(value)) : 1.0f;
        } else if (key == ArmCsbKey::MovBoneData) {
            armCsbEachRecord(file, member, [&](BinaryLayoutNode* record) {
                CCMovementBoneData* track = decodeMovementBone(file, record, dataInfo);
                movement->addMovementBoneData(track);
                track->release();
            });
        }
    });
    return movement;
}

CCMovementBoneData* CCDataReaderHelper::decodeMovementBone(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* track = new CCMovementBoneData();
    track->init();
    armCsbEach(file, node, [&](ArmCsbKey key, const char* value, BinaryLayoutNode* member) {
        if (key == ArmCsbKey::Name) {
            if (value != nullptr) track->name = value;
        } else if (key == ArmCsbKey::Delay) {
            track->delay = armCsbFloat(value);
        } else if (key == ArmCsbKey::FrameData) {
            // Room for every frame and the closing copy at once.
            if (track->frameList.count() == 0) track->frameList.initWithCapacity(member->getChildCount() + 1u);
            armCsbEachRecord(file, member, [&](BinaryLayoutNode* record) {
                CCFrameData* frame = decodeFrame(file, record, dataInfo);
                track->addFrameData(frame);
                frame->release();
            });
        }
    });
    finishTrack(track, dataInfo);
    return track;
}

CCFrameData* CCDataReaderHelper::decodeFrame(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* frame = new CCFrameData();
    const bool frameIDs = dataInfo->studioVersion >= 0.3f;
    const bool colorMember = dataInfo->studioVersion >= 1.1f;
    armCsbEach(file, node, [&](ArmCsbKey key, const char* value, BinaryLayoutNode* member) {
        if (armCsbNodeMember(frame, key, value, dataInfo->contentScale)) return;
        switch (key) {
        case ArmCsbKey::Color:
            if (colorMember) decodeColor(frame, file, member);
            break;
        case ArmCsbKey::TweenEasing: frame->tweenEasing = armCsbInt(value); break;
        case ArmCsbKey::TweenFrame: frame->isTween = armCsbFlag(value); break;
        case ArmCsbKey::EasingParams: {
            const int count = member->getChildCount();
            delete[] frame->easingParams;
            frame->easingParams = nullptr;
            frame->easingParamNumber = count;
            if (count > 0) {
                frame->easingParams = new float[static_cast<std::size_t>(count)];
                BinaryLayoutNode* params = member->getChildren(file.loader);
                for (int i = 0; i < count; ++i) frame->easingParams[i] = armCsbFloat(params[i].getValue(file.loader));
            }
            break;
        }
        case ArmCsbKey::DisplayIndex: frame->displayIndex = armCsbInt(value); break;
        case ArmCsbKey::Duration:
            if (!frameIDs) frame->duration = armCsbHasText(value) ? CCArmatureLimits::frames(armCsbInt(value)) : 1;
            break;
        case ArmCsbKey::BlendSrc: frame->blendFunc.src = static_cast<std::uint32_t>(armCsbInt(value)); break;
        case ArmCsbKey::BlendDst: frame->blendFunc.dst = static_cast<std::uint32_t>(armCsbInt(value)); break;
        case ArmCsbKey::Event:
            if (value != nullptr) frame->strEvent = value;
            break;
        case ArmCsbKey::FrameIndex:
            if (frameIDs && armCsbHasText(value)) frame->frameID = CCArmatureLimits::frames(armCsbInt(value));
            break;
        default: break;
        }
    });
    if (!colorMember) decodeOldColor(frame, file, node);
    return frame;
}

CCTextureData* CCDataReaderHelper::decodeTexture(CsbArmatureFile& file, BinaryLayoutNode* node)
{
    auto* texture = new CCTextureData();
    texture->init();
    armCsbEach(file, node, [&](ArmCsbKey key, const char* value, BinaryLayoutNode* member) {
        if (key == ArmCsbKey::Name) {
            if (value != nullptr) texture->name = value;
        } else if (key == ArmCsbKey::Width) {
            texture->width = armCsbFloat(value);
        } else if (key == ArmCsbKey::Height) {
            texture->height = armCsbFloat(value);
        } else if (key == ArmCsbKey::PivotX) {
            texture->pivotX = armCsbFloat(value);
        } else if (key == ArmCsbKey::PivotY) {
            texture->pivotY = armCsbFloat(value);
        } else if (key == ArmCsbKey::ContourData) {
            armCsbEachRecord(file, member, [&](BinaryLayoutNode* record) {
                CCContourData* contour = decodeContour(file, record);
                texture->addContourData(contour);
                contour->release();
            });
        }
    });
    return texture;
}

CCContourData* CCDataReaderHelper::decodeContour(CsbArmatureFile& file, BinaryLayoutNode* node)
{
    auto* contour = new CCContourData();
    contour->init();
    BinaryLayoutNode* vertices = nullptr;
    armCsbEach(file, node, [&](ArmCsbKey key, const char*, BinaryLayoutNode* member) {
        if (vertices == nullptr && key == ArmCsbKey::Vertex) vertices = member;
    });
    if (vertices != nullptr) {
        for (int i = vertices->getChildCount() - 1; i >= 0; --i) {
            BinaryLayoutNode* vertex = vertices->getChildren(file.loader) + i;
            BinaryLayoutNode* x = armCsbChild(file.loader, vertex, 0);
            BinaryLayoutNode* y = armCsbChild(file.loader, vertex, 1);
            contour->addVertex(CCPoint(x != nullptr ? armCsbFloat(x->getValue(file.loader)) : 0.0f,
                                       y != nullptr ? armCsbFloat(y->getValue(file.loader)) : 0.0f));
        }
    }
    return contour;
}

void CCDataReaderHelper::decodeNode(CCBaseData* node, CsbArmatureFile& file, BinaryLayoutNode* nodeRecord, DataInfo* dataInfo)
{
    const bool colorMember = dataInfo->studioVersion >= 1.1f;
    armCsbEach(file, nodeRecord, [&](ArmCsbKey key, const char* value, BinaryLayoutNode* member) {
        if (!armCsbNodeMember(node, key, value, dataInfo->contentScale) && colorMember &&
            key == ArmCsbKey::Color)
            decodeColor(node, file, member);
    });
    if (!colorMember) decodeOldColor(node, file, nodeRecord);
}

void CCDataReaderHelper::decodeOldColor(CCBaseData* node, CsbArmatureFile& file, BinaryLayoutNode* nodeRecord)
{
    // Older files keep the colour as the node's first child.
    BinaryLayoutNode* first = armCsbChild(file.loader, nodeRecord, 0);
    if (first != nullptr && first->getChildCount() > 0) decodeColor(node, file, first);
}

void CCDataReaderHelper::decodeColor(CCBaseData* node, CsbArmatureFile& file, BinaryLayoutNode* colorNode)
{
    if (colorNode->getType(file.loader) == kCsbObjectType && colorNode->getChildCount() == 4) {
        BinaryLayoutNode* channels = colorNode->getChildren(file.loader);
        node->a = CCArmatureLimits::color(armCsbInt(channels[0].getValue(file.loader)));
        node->r = CCArmatureLimits::color(armCsbInt(channels[1].getValue(file.loader)));
        node->g = CCArmatureLimits::color(armCsbInt(channels[2].getValue(file.loader)));
        node->b = CCArmatureLimits::color(armCsbInt(channels[3].getValue(file.loader)));
    }
    node->isUseColorInfo = true;
}

}  // namespace engine::extension
