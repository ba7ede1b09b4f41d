// The binary form of armature files: the JSON tree stored in the layout editor's container,
// every value a text. Most records are read by member name; armature and display records
// partly by the position of their members.

#include "extensions/armature/utils/CCDataReaderHelper.h"

#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/utils/CCArmatureNumberText.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/csb/BinaryLayoutNode.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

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

// Calls `member` (name, value, node) for each child of the record in order.
template <typename Member>
void armCsbEach(BinaryLayoutLoader* loader, BinaryLayoutNode* node, Member member)
{
    if (node == nullptr) return;
    const int count = node->getChildCount();
    BinaryLayoutNode* children = node->getChildren(loader);
    for (int i = 0; i < count; ++i) member(children[i].getName(loader), children[i].getValue(loader), &children[i]);
}

// The child at the index, or null when there is none.
BinaryLayoutNode* armCsbChild(BinaryLayoutLoader* loader, BinaryLayoutNode* node, int index)
{
    if (node == nullptr || index >= node->getChildCount()) return nullptr;
    return node->getChildren(loader) + index;
}

// A transform member of a bone or frame record; false for any other member.
bool armCsbNodeMember(CCBaseData* node, const char* key, const char* value, float contentScale)
{
    switch (key[0]) {
    case 'x':
        if (key[1] != '\0') return false;
        node->x = armCsbFloat(value) * contentScale;
        return true;
    case 'y':
        if (key[1] != '\0') return false;
        node->y = armCsbFloat(value) * contentScale;
        return true;
    case 'z':
        if (key[1] != '\0') return false;
        node->zOrder = CCArmatureLimits::zOrder(armCsbInt(value));
        return true;
    case 'k':
    case 'c':
        if ((key[1] != 'X' && key[1] != 'Y') || key[2] != '\0') return false;
        if (key[0] == 'k')
            (key[1] == 'X' ? node->skewX : node->skewY) = armCsbFloat(value);
        else
            (key[1] == 'X' ? node->scaleX : node->scaleY) = armCsbFloat(value);
        return true;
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

    armCsbEach(&loader, root, [&](const char* key, const char* value, BinaryLayoutNode* member) {
        if (std::strcmp(key, "content_scale") == 0) {
            dataInfo->contentScale = armCsbFloat(value);
        } else if (std::strcmp(key, "armature_data") == 0) {
            armCsbEach(&loader, member, [&](const char*, const char*, BinaryLayoutNode* record) {
                CCArmatureData* armature = decodeArmature(&loader, record, dataInfo);
                addRecord(dataInfo, DataInfo::kArmatureRecord, armature->name, armature);
            });
        } else if (std::strcmp(key, "animation_data") == 0) {
            armCsbEach(&loader, member, [&](const char*, const char*, BinaryLayoutNode* record) {
                CCAnimationData* animation = decodeAnimation(&loader, record, dataInfo);
                addRecord(dataInfo, DataInfo::kAnimationRecord, animation->name, animation);
            });
        } else if (std::strcmp(key, "texture_data") == 0) {
            armCsbEach(&loader, member, [&](const char*, const char*, BinaryLayoutNode* record) {
                CCTextureData* texture = decodeTexture(&loader, record);
                addRecord(dataInfo, DataInfo::kTextureRecord, texture->name, texture);
            });
        }
    });

    if (!isAutoLoadSpriteFile(dataInfo) || root->getChildCount() == 0) return;
    bool stopped = false;
    armCsbEach(&loader, root, [&](const char* key, const char*, BinaryLayoutNode* member) {
        if (stopped || std::strcmp(key, "config_file_path") != 0) return;
        armCsbEach(&loader, member, [&](const char*, const char* value, BinaryLayoutNode*) {
            if (stopped) return;
            if (!armCsbHasText(value)) {
                stopped = true;
                return;
            }
            addSheet(dataInfo, value);
        });
    });
}

CCArmatureData* CCDataReaderHelper::decodeArmature(BinaryLayoutLoader* loader, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* armature = new CCArmatureData();
    // Without a version text the armature keeps the oldest version, as in JSON.
    BinaryLayoutNode* version = armCsbChild(loader, node, 1);
    if (version != nullptr && armCsbHasText(version->getValue(loader)))
        armature->dataVersion = armCsbFloat(version->getValue(loader));
    dataInfo->studioVersion = armature->dataVersion;
    if (BinaryLayoutNode* name = armCsbChild(loader, node, 2)) armature->name = name->getValue(loader);
    armCsbEach(loader, armCsbChild(loader, node, 3), [&](const char*, const char*, BinaryLayoutNode* record) {
        CCBoneData* bone = decodeBone(loader, record, dataInfo);
        armature->addBoneData(bone);
        bone->release();
    });
    return armature;
}

CCBoneData* CCDataReaderHelper::decodeBone(BinaryLayoutLoader* loader, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* bone = new CCBoneData();
    bone->init();
    const bool colorMember = dataInfo->studioVersion >= 1.1f;
    armCsbEach(loader, node, [&](const char* key, const char* value, BinaryLayoutNode* member) {
        if (armCsbNodeMember(bone, key, value, dataInfo->contentScale)) return;
        if (colorMember && std::strcmp(key, "color") == 0) {
            decodeColor(bone, loader, member);
        } else if (std::strcmp(key, "name") == 0) {
            if (value != nullptr) bone->name = value;
        } else if (std::strcmp(key, "parent") == 0) {
            if (value != nullptr) bone->parentName = value;
        } else if (std::strcmp(key, "display_data") == 0) {
            armCsbEach(loader, member, [&](const char*, const char*, BinaryLayoutNode* record) {
                if (CCDisplayData* display = decodeBoneDisplay(loader, record, dataInfo)) {
                    bone->addDisplayData(display);
                    display->release();
                }
            });
        }
    });
    if (!colorMember) decodeOldColor(bone, loader, node);
    return bone;
}

CCDisplayData* CCDataReaderHelper::decodeBoneDisplay(BinaryLayoutLoader* loader, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    BinaryLayoutNode* typeNode = armCsbChild(loader, node, 1);
    if (typeNode == nullptr || std::strcmp(typeNode->getName(loader), "displayType") != 0) return nullptr;
    const int type = armCsbInt(typeNode->getValue(loader));

    CCDisplayData* display = nullptr;
    switch (type) {
    case DisplaySprite: {
        auto* sprite = new CCSpriteDisplayData();
        sprite->displayName = armCsbChild(loader, node, 0)->getValue(loader);
        BinaryLayoutNode* skins = armCsbChild(loader, node, 2);
        if (BinaryLayoutNode* skin = armCsbChild(loader, skins, 0)) {
            CCBaseData& data = sprite->skinData;
            armCsbEach(loader, skin, [&](const char* key, const char* value, BinaryLayoutNode*) {
                if (std::strcmp(key, "x") == 0)
                    data.x = armCsbFloat(value) * getPositionReadScale();
                else if (std::strcmp(key, "y") == 0)
                    data.y = armCsbFloat(value) * getPositionReadScale();
                else if (std::strcmp(key, "cX") == 0)
                    data.scaleX = armCsbFloat(value);
                else if (std::strcmp(key, "cY") == 0)
                    data.scaleY = armCsbFloat(value);
                else if (std::strcmp(key, "kX") == 0)
                    data.skewX = armCsbFloat(value);
                else if (std::strcmp(key, "kY") == 0)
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
        display->displayName = node->getValue(loader);
        break;
    case DisplayParticle:
        display = new CCParticleDisplayData();
        armCsbEach(loader, node, [&](const char* key, const char* value, BinaryLayoutNode*) {
            if (std::strcmp(key, "plist") != 0 || value == nullptr) return;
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

CCAnimationData* CCDataReaderHelper::decodeAnimation(BinaryLayoutLoader* loader, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* animation = new CCAnimationData();
    armCsbEach(loader, node, [&](const char* key, const char* value, BinaryLayoutNode* member) {
        if (std::strcmp(key, "name") == 0) {
            if (value != nullptr) animation->name = value;
        } else if (std::strcmp(key, "mov_data") == 0) {
            armCsbEach(loader, member, [&](const char*, const char*, BinaryLayoutNode* record) {
                CCMovementData* movement = decodeMovement(loader, record, dataInfo);
                animation->addMovement(movement);
                movement->release();
            });
        }
    });
    return animation;
}

CCMovementData* CCDataReaderHelper::decodeMovement(BinaryLayoutLoader* loader, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* movement = new CCMovementData();
    movement->scale = 1.0f;
    armCsbEach(loader, node, [&](const char* key, const char* value, BinaryLayoutNode* member) {
        if (std::strcmp(key, "name") == 0) {
            if (value != nullptr) movement->name = value;
        } else if (std::strcmp(key, "lp") == 0) {
            movement->loop = armCsbFlag(value);
        } else if (std::strcmp(key, "drTW") == 0) {
            movement->durationTween = CCArmatureLimits::frames(armCsbInt(value));
        } else if (std::strcmp(key, "to") == 0) {
            movement->durationTo = CCArmatureLimits::frames(armCsbInt(value));
        } else if (std::strcmp(key, "dr") == 0) {
            movement->duration = CCArmatureLimits::frames(armCsbInt(value));
        } else if (std::strcmp(key, "twE") == 0) {
            movement->tweenEasing = armCsbInt(value);
        } else if (std::strcmp(key, "sc") == 0) {
            movement->scale = armCsbHasText(value) ? CCArmatureLimits::scale(armCsbFloat(value)) : 1.0f;
        } else if (std::strcmp(key, "mov_bone_data") == 0) {
            armCsbEach(loader, member, [&](const char*, const char*, BinaryLayoutNode* record) {
                CCMovementBoneData* track = decodeMovementBone(loader, record, dataInfo);
                movement->addMovementBoneData(track);
                track->release();
            });
        }
    });
    return movement;
}

CCMovementBoneData* CCDataReaderHelper::decodeMovementBone(BinaryLayoutLoader* loader, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* track = new CCMovementBoneData();
    track->init();
    armCsbEach(loader, node, [&](const char* key, const char* value, BinaryLayoutNode* member) {
        if (std::strcmp(key, "name") == 0) {
            if (value != nullptr) track->name = value;
        } else if (std::strcmp(key, "dl") == 0) {
            track->delay = armCsbFloat(value);
        } else if (std::strcmp(key, "frame_data") == 0) {
            // Room for every frame and the closing copy at once.
            if (track->frameList.count() == 0) track->frameList.initWithCapacity(member->getChildCount() + 1u);
            armCsbEach(loader, member, [&](const char*, const char*, BinaryLayoutNode* record) {
                CCFrameData* frame = decodeFrame(loader, record, dataInfo);
                track->addFrameData(frame);
                frame->release();
            });
        }
    });
    finishTrack(track, dataInfo);
    return track;
}

CCFrameData* CCDataReaderHelper::decodeFrame(BinaryLayoutLoader* loader, BinaryLayoutNode* node, DataInfo* dataInfo)
{
    auto* frame = new CCFrameData();
    const bool frameIDs = dataInfo->studioVersion >= 0.3f;
    const bool colorMember = dataInfo->studioVersion >= 1.1f;
    armCsbEach(loader, node, [&](const char* key, const char* value, BinaryLayoutNode* member) {
        if (armCsbNodeMember(frame, key, value, dataInfo->contentScale)) return;
        auto is = [key](const char* name) { return std::strcmp(key, name) == 0; };
        switch (key[0]) {
        case 'c':
            if (colorMember && is("color")) decodeColor(frame, loader, member);
            break;
        case 't':
            if (is("twE")) {
                frame->tweenEasing = armCsbInt(value);
            } else if (is("tweenFrame")) {
                frame->isTween = armCsbFlag(value);
            } else if (is("twEP")) {
                const int count = member->getChildCount();
                delete[] frame->easingParams;
                frame->easingParams = nullptr;
                frame->easingParamNumber = count;
                if (count > 0) {
                    frame->easingParams = new float[static_cast<std::size_t>(count)];
                    BinaryLayoutNode* params = member->getChildren(loader);
                    for (int i = 0; i < count; ++i) frame->easingParams[i] = armCsbFloat(params[i].getValue(loader));
                }
            }
            break;
        case 'd':
            if (is("dI"))
                frame->displayIndex = armCsbInt(value);
            else if (is("dr") && !frameIDs)
                frame->duration = armCsbHasText(value) ? CCArmatureLimits::frames(armCsbInt(value)) : 1;
            break;
        case 'b':
            if (is("bd_src"))
                frame->blendFunc.src = static_cast<std::uint32_t>(armCsbInt(value));
            else if (is("bd_dst"))
                frame->blendFunc.dst = static_cast<std::uint32_t>(armCsbInt(value));
            break;
        case 'e':
            if (is("evt") && value != nullptr) frame->strEvent = value;
            break;
        case 'f':
            if (is("fi") && frameIDs && armCsbHasText(value)) frame->frameID = CCArmatureLimits::frames(armCsbInt(value));
            break;
        default: break;
        }
    });
    if (!colorMember) decodeOldColor(frame, loader, node);
    return frame;
}

CCTextureData* CCDataReaderHelper::decodeTexture(BinaryLayoutLoader* loader, BinaryLayoutNode* node)
{
    auto* texture = new CCTextureData();
    texture->init();
    armCsbEach(loader, node, [&](const char* key, const char* value, BinaryLayoutNode* member) {
        if (std::strcmp(key, "name") == 0) {
            if (value != nullptr) texture->name = value;
        } else if (std::strcmp(key, "width") == 0) {
            texture->width = armCsbFloat(value);
        } else if (std::strcmp(key, "height") == 0) {
            texture->height = armCsbFloat(value);
        } else if (std::strcmp(key, "pX") == 0) {
            texture->pivotX = armCsbFloat(value);
        } else if (std::strcmp(key, "pY") == 0) {
            texture->pivotY = armCsbFloat(value);
        } else if (std::strcmp(key, "contour_data") == 0) {
            armCsbEach(loader, member, [&](const char*, const char*, BinaryLayoutNode* record) {
                CCContourData* contour = decodeContour(loader, record);
                texture->addContourData(contour);
                contour->release();
            });
        }
    });
    return texture;
}

CCContourData* CCDataReaderHelper::decodeContour(BinaryLayoutLoader* loader, BinaryLayoutNode* node)
{
    auto* contour = new CCContourData();
    contour->init();
    BinaryLayoutNode* vertices = nullptr;
    armCsbEach(loader, node, [&](const char* key, const char*, BinaryLayoutNode* member) {
        if (vertices == nullptr && std::strcmp(key, "vertex") == 0) vertices = member;
    });
    if (vertices != nullptr) {
        for (int i = vertices->getChildCount() - 1; i >= 0; --i) {
            BinaryLayoutNode* vertex = vertices->getChildren(loader) + i;
            BinaryLayoutNode* x = armCsbChild(loader, vertex, 0);
            BinaryLayoutNode* y = armCsbChild(loader, vertex, 1);
            contour->addVertex(CCPoint(x != nullptr ? armCsbFloat(x->getValue(loader)) : 0.0f,
                                       y != nullptr ? armCsbFloat(y->getValue(loader)) : 0.0f));
        }
    }
    return contour;
}

void CCDataReaderHelper::decodeNode(CCBaseData* node, BinaryLayoutLoader* loader, BinaryLayoutNode* nodeRecord, DataInfo* dataInfo)
{
    const bool colorMember = dataInfo->studioVersion >= 1.1f;
    armCsbEach(loader, nodeRecord, [&](const char* key, const char* value, BinaryLayoutNode* member) {
        if (!armCsbNodeMember(node, key, value, dataInfo->contentScale) && colorMember &&
            std::strcmp(key, "color") == 0)
            decodeColor(node, loader, member);
    });
    if (!colorMember) decodeOldColor(node, loader, nodeRecord);
}

void CCDataReaderHelper::decodeOldColor(CCBaseData* node, BinaryLayoutLoader* loader, BinaryLayoutNode* nodeRecord)
{
    // Older files keep the colour as the node's first child.
    BinaryLayoutNode* first = armCsbChild(loader, nodeRecord, 0);
    if (first != nullptr && first->getChildCount() > 0) decodeColor(node, loader, first);
}

void CCDataReaderHelper::decodeColor(CCBaseData* node, BinaryLayoutLoader* loader, BinaryLayoutNode* colorNode)
{
    if (colorNode->getType(loader) == kCsbObjectType && colorNode->getChildCount() == 4) {
        BinaryLayoutNode* channels = colorNode->getChildren(loader);
        node->a = CCArmatureLimits::color(armCsbInt(channels[0].getValue(loader)));
        node->r = CCArmatureLimits::color(armCsbInt(channels[1].getValue(loader)));
        node->g = CCArmatureLimits::color(armCsbInt(channels[2].getValue(loader)));
        node->b = CCArmatureLimits::color(armCsbInt(channels[3].getValue(loader)));
    }
    node->isUseColorInfo = true;
}

}  // namespace engine::extension
