#include "extensions/scene_file/CCNodeLoader.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "engine/CCString.h"
#include "engine/platform/CCCommon.h"
#include "engine/sprite_nodes/CCAnimation.h"
#include "engine/sprite_nodes/CCAnimationCache.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/scene_file/CCBAnimationManager.h"
#include "extensions/scene_file/CCBFile.h"
#include "extensions/scene_file/CCBReader.h"
#include "extensions/scene_file/CCBRelativePositioning.h"
#include "extensions/scene_file/CCBSelectorResolver.h"
#include "extensions/scene_file/CCBValue.h"
#include "extensions/support/CCData.h"

#include <vector>

namespace engine::extension {

CCNodeLoader::CCNodeLoader()
{
    m_customProperties = new CCDictionary();
}

CCNodeLoader::~CCNodeLoader() { CC_SAFE_RELEASE(m_customProperties); }

CCNodeLoader* CCNodeLoader::loader()
{
    CCNodeLoader* loader = new CCNodeLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCNodeLoader::loadNode(CCNode* parent, CCBReader* reader)
{
    CCNode* node = createNode(parent, reader);
    m_customProperties->removeAllObjects();
    return node;
}

CCDictionary* CCNodeLoader::getCustomProperties() { return m_customProperties; }

CCNode* CCNodeLoader::createNode(CCNode*, CCBReader*) { return CCNode::create(); }

bool CCNodeLoader::isAnimated(CCBReader* reader, const char* propName)
{
    const std::set<std::string>* animated = reader->getAnimatedProperties();
    return animated != nullptr && !animated->empty() && animated->count(propName) != 0;
}

void CCNodeLoader::recordBaseValue(CCBReader* reader, CCObject* value, CCNode* node, const char* propName)
{
    reader->getAnimationManager()->setBaseValue(value, node, propName);
}

namespace {
CCSize ccbLoaderContainerSize(CCBReader* reader, CCNode* parent)
{
    return reader->getAnimationManager()->getContainerSize(parent);
}

bool ccbLoaderNameListed(CCNode* node, const std::string& name)
{
    CCArray* names = dynamic_cast<CCArray*>(node->getUserObject());
    if (names == nullptr) return false;
    for (CCObject* object : *names) {
        CCString* text = dynamic_cast<CCString*>(object);
        if (text != nullptr && name == text->getCString()) return true;
    }
    return false;
}
}  // namespace

void CCNodeLoader::parseProperties(CCNode* node, CCNode* parent, CCBReader* reader)
{
    const int regular = reader->readCount();
    const int extra = reader->readCount();
    const int total = regular + extra;
    // Only the extra properties depend on what kind of node this is: the type is asked once, and
    // only when there are any. The embedded document is asked per property, since a regular
    // property of this same record sets it.
    CCBFile* const file = extra > 0 ? dynamic_cast<CCBFile*>(node) : nullptr;
    for (int i = 0; i < total && !reader->hasFailed(); ++i) {
        const int type = reader->readInt(false);
        const std::string nameText = reader->readCachedString();
        const unsigned char platform = reader->readByte();
        if (reader->hasFailed()) return;
        const char* name = nameText.c_str();
        bool apply = platform == 0 || platform == 1;

        CCNode* target = node;
        const bool isExtra = i >= regular;
        if (isExtra && file != nullptr && file->getCCBFileNode() != nullptr) {
            // An embedding file may only override what the embedded document declared.
            target = file->getCCBFileNode();
            apply = apply && ccbLoaderNameListed(target, nameText);
        } else if (isExtra && node == reader->getAnimationManager()->getRootNode()) {
            CCArray* names = dynamic_cast<CCArray*>(node->getUserObject());
            if (names == nullptr) {
                names = CCArray::create();
                node->setUserObject(names);
            }
            names->addObject(CCString::create(nameText));
        }

        switch (type) {
        case kCCBPropTypePosition: {
            const CCPoint value = parsePropTypePosition(target, parent, reader, name);
            if (apply) onHandlePropTypePosition(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypePoint: {
            const CCPoint value = parsePropTypePoint(target, parent, reader);
            if (apply) onHandlePropTypePoint(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypePointB: {
            const CCPoint value = parsePropTypePointB(target, parent, reader);
            if (apply) onHandlePropTypePointB(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeSize: {
            const CCSize value = parsePropTypeSize(target, parent, reader);
            if (apply) onHandlePropTypeSize(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeScale: {
            const CCPoint value = parsePropTypeScale(target, parent, reader, name);
            if (apply) onHandlePropTypeScale(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeFloat: {
            const float value = parsePropTypeFloat(target, parent, reader);
            if (apply) onHandlePropTypeFloat(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeDegrees: {
            const float value = parsePropTypeDegrees(target, parent, reader, name);
            if (apply) onHandlePropTypeDegrees(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeFloatScale: {
            const float value = parsePropTypeFloatScale(target, parent, reader);
            if (apply) onHandlePropTypeFloatScale(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeInteger: {
            const int value = parsePropTypeInteger(target, parent, reader);
            if (apply) onHandlePropTypeInteger(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeIntegerLabeled: {
            const int value = parsePropTypeIntegerLabeled(target, parent, reader);
            if (apply) onHandlePropTypeIntegerLabeled(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeFloatVar: {
            const CCPoint value = parsePropTypeFloatVar(target, parent, reader);
            if (apply) onHandlePropTypeFloatVar(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeBool: {
            const bool value = parsePropTypeBool(target, parent, reader, name);
            if (apply) onHandlePropTypeBool(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeSpriteFrame: {
            CCSpriteFrame* value = parsePropTypeSpriteFrame(target, parent, reader, name);
            if (apply) onHandlePropTypeSpriteFrame(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeAnimation: {
            CCAnimation* value = parsePropTypeAnimation(target, parent, reader);
            if (apply) onHandlePropTypeAnimation(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeTexture: {
            CCTexture2D* value = parsePropTypeTexture(target, parent, reader);
            if (apply) onHandlePropTypeTexture(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeByte: {
            const unsigned char value = parsePropTypeByte(target, parent, reader, name);
            if (apply) onHandlePropTypeByte(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeColor3: {
            const ccColor3B value = parsePropTypeColor3(target, parent, reader, name);
            if (apply) onHandlePropTypeColor3(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeColor4FVar: {
            ccColor4F value[2] = {};
            parsePropTypeColor4FVar(target, parent, reader, value);
            if (apply) onHandlePropTypeColor4FVar(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeFlip: {
            bool value[2] = {false, false};
            parsePropTypeFlip(target, parent, reader, value);
            if (apply) onHandlePropTypeFlip(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeBlendFunc: {
            const ccBlendFunc value = parsePropTypeBlendFunc(target, parent, reader);
            if (apply) onHandlePropTypeBlendFunc(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeFntFile: {
            const std::string value = parsePropTypeFntFile(target, parent, reader);
            if (apply) onHandlePropTypeFntFile(target, parent, name, (reader->getRootPath() + value).c_str(), reader);
            break;
        }
        case kCCBPropTypeString: {
            const std::string value = parsePropTypeString(target, parent, reader);
            if (apply) onHandlePropTypeString(target, parent, name, value.c_str(), reader);
            break;
        }
        case kCCBPropTypeText: {
            const std::string value = parsePropTypeText(target, parent, reader);
            if (apply) onHandlePropTypeText(target, parent, name, value.c_str(), reader);
            break;
        }
        case kCCBPropTypeFontTTF: {
            const std::string value = parsePropTypeFontTTF(target, parent, reader);
            if (apply) onHandlePropTypeFontTTF(target, parent, name, value.c_str(), reader);
            break;
        }
        case kCCBPropTypeBlock: {
            BlockData* value = parsePropTypeBlock(target, parent, reader);
            if (apply) onHandlePropTypeBlock(target, parent, name, value, reader);
            delete value;
            break;
        }
        case kCCBPropTypeBlockControl: {
            BlockControlData* value = parsePropTypeBlockControl(target, parent, reader);
            if (apply && value != nullptr) onHandlePropTypeBlockControl(target, parent, name, value, reader);
            delete value;
            break;
        }
        case kCCBPropTypeCCBFile: {
            CCNode* value = parsePropTypeCCBFile(target, parent, reader);
            if (apply) onHandlePropTypeCCBFile(target, parent, name, value, reader);
            break;
        }
        case kCCBPropTypeFloatXY: {
            const CCPoint value = parsePropTypeFloatXY(target, parent, reader);
            if (apply) onHandlePropTypeFloatXY(target, parent, name, value, reader);
            break;
        }
        default: {
            // The value's length is unknown: reading on would start from the wrong place.
            char number[16];
            snprintf(number, sizeof number, "%d", type);
            reader->fail("Unexpected property type: '%s'!\n", number);
            return;
        }
        }
    }
}

// ---- Parse operations ------------------------------------------------------------------------

CCPoint CCNodeLoader::parsePropTypePosition(CCNode* node, CCNode* parent, CCBReader* reader, const char* propName)
{
    const float x = reader->readFloat();
    const float y = reader->readFloat();
    const int kind = reader->readInt(false);
    const CCPoint point = getAbsolutePosition(CCPoint(x, y), kind, ccbLoaderContainerSize(reader, parent), propName);
    node->setPosition(point);
    if (isAnimated(reader, propName))
        recordBaseValue(reader,
                    CCArray::create(CCBValue::createFloat(x), CCBValue::createFloat(y), CCBValue::createInt(kind)),
                    node, propName);
    return point;
}

CCPoint CCNodeLoader::parsePropTypePoint(CCNode*, CCNode*, CCBReader* reader)
{
    const float x = reader->readFloat();
    const float y = reader->readFloat();
    return CCPoint(x, y);
}

CCPoint CCNodeLoader::parsePropTypePointB(CCNode* node, CCNode* parent, CCBReader* reader)
{
    return parsePropTypePoint(node, parent, reader);
}

CCSize CCNodeLoader::parsePropTypeSize(CCNode*, CCNode* parent, CCBReader* reader)
{
    const float w = reader->readFloat();
    const float h = reader->readFloat();
    const int kind = reader->readInt(false);
    return getRelativeSize(CCSize(w, h), kind, ccbLoaderContainerSize(reader, parent));
}

CCPoint CCNodeLoader::parsePropTypeScale(CCNode* node, CCNode*, CCBReader* reader, const char* propName)
{
    float x = reader->readFloat();
    float y = reader->readFloat();
    const int kind = reader->readInt(false);
    setRelativeScale(node, x, y, kind, propName);
    if (isAnimated(reader, propName))
        recordBaseValue(reader,
                    CCArray::create(CCBValue::createFloat(x), CCBValue::createFloat(y), CCBValue::createInt(kind)),
                    node, propName);
    if (kind == kCCBScaleTypeMultiplyResolution) {
        x *= CCBReader::getResolutionScale();
        y *= CCBReader::getResolutionScale();
    }
    return CCPoint(x, y);
}

float CCNodeLoader::parsePropTypeFloat(CCNode*, CCNode*, CCBReader* reader) { return reader->readFloat(); }

float CCNodeLoader::parsePropTypeDegrees(CCNode* node, CCNode*, CCBReader* reader, const char* propName)
{
    const float degrees = reader->readFloat();
    if (isAnimated(reader, propName)) recordBaseValue(reader, CCBValue::createFloat(degrees), node, propName);
    return degrees;
}

float CCNodeLoader::parsePropTypeFloatScale(CCNode*, CCNode*, CCBReader* reader)
{
    float value = reader->readFloat();
    if (reader->readInt(false) == kCCBScaleTypeMultiplyResolution) value *= CCBReader::getResolutionScale();
    return value;
}

int CCNodeLoader::parsePropTypeInteger(CCNode*, CCNode*, CCBReader* reader) { return reader->readInt(true); }
int CCNodeLoader::parsePropTypeIntegerLabeled(CCNode*, CCNode*, CCBReader* reader) { return reader->readInt(true); }

CCPoint CCNodeLoader::parsePropTypeFloatVar(CCNode*, CCNode*, CCBReader* reader)
{
    const float value = reader->readFloat();
    const float variance = reader->readFloat();
    return CCPoint(value, variance);
}

bool CCNodeLoader::parsePropTypeBool(CCNode* node, CCNode*, CCBReader* reader, const char* propName)
{
    const bool value = reader->readBool();
    if (isAnimated(reader, propName)) recordBaseValue(reader, CCBValue::createBool(value), node, propName);
    return value;
}

CCSpriteFrame* CCNodeLoader::loadSpriteFrame(CCBReader* reader, const std::string& sheet, const std::string& name)
{
    if (name.empty()) return nullptr;
    if (sheet.empty()) {
        const std::string path = reader->resolveResource(name);
        if (path.empty()) return nullptr;
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
        if (texture == nullptr) return nullptr;
        const CCSize size = texture->getContentSize();
        return CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
    }
    const std::string sheetName = reader->getRootPath() + sheet;
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    if (reader->getLoadedSpriteSheets().count(sheetName) == 0) {
        const std::string path = reader->resolveResource(sheet);
        if (!path.empty() && !cache->isLoaded(path)) {
            cache->addSpriteFramesWithFile(path.c_str());
            // Taken out again if the file turns out damaged: a refused file leaves no sheets.
            if (cache->isLoaded(path)) reader->noteAddedSpriteSheet(sheetName, path);
        }
        reader->getLoadedSpriteSheets().insert(sheetName);
    }
    return cache->getSpriteFrameByName(name.c_str());
}

CCSpriteFrame* CCNodeLoader::parsePropTypeSpriteFrame(CCNode* node, CCNode*, CCBReader* reader, const char* propName)
{
    const std::string sheet = reader->readCachedString();
    const std::string name = reader->readCachedString();
    if (reader->hasFailed() || name.empty()) return nullptr;
    CCSpriteFrame* frame = loadSpriteFrame(reader, sheet, name);
    if (isAnimated(reader, propName)) recordBaseValue(reader, frame, node, propName);
    return frame;
}

CCAnimation* CCNodeLoader::parsePropTypeAnimation(CCNode*, CCNode*, CCBReader* reader)
{
    const std::string file = CCBReader::lastPathComponent(reader->getRootPath() + reader->readCachedString());
    const std::string name = CCBReader::lastPathComponent(reader->readCachedString());
    if (reader->hasFailed() || name.empty()) return nullptr;
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFileConfined(file.c_str(), nullptr);
    CCAnimationCache* cache = CCAnimationCache::sharedAnimationCache();
    if (!path.empty()) cache->addAnimationsWithFile(path.c_str());
    return cache->animationByName(name.c_str());
}

CCTexture2D* CCNodeLoader::parsePropTypeTexture(CCNode*, CCNode*, CCBReader* reader)
{
    const std::string file = reader->readCachedString();
    if (reader->hasFailed()) return nullptr;
    const std::string path = reader->resolveResource(file);
    return path.empty() ? nullptr : CCTextureCache::sharedTextureCache()->addImage(path.c_str());
}

unsigned char CCNodeLoader::parsePropTypeByte(CCNode* node, CCNode*, CCBReader* reader, const char* propName)
{
    const unsigned char value = reader->readByte();
    if (isAnimated(reader, propName)) recordBaseValue(reader, CCBValue::createUnsignedChar(value), node, propName);
    return value;
}

ccColor3B CCNodeLoader::parsePropTypeColor3(CCNode* node, CCNode*, CCBReader* reader, const char* propName)
{
    ccColor3B color;
    color.r = reader->readByte();
    color.g = reader->readByte();
    color.b = reader->readByte();
    if (isAnimated(reader, propName)) recordBaseValue(reader, ccColor3BWapper::create(color), node, propName);
    return color;
}

void CCNodeLoader::parsePropTypeColor4FVar(CCNode*, CCNode*, CCBReader* reader, ccColor4F* out)
{
    for (int i = 0; i < 2; ++i) {
        out[i].r = reader->readFloat();
        out[i].g = reader->readFloat();
        out[i].b = reader->readFloat();
        out[i].a = reader->readFloat();
    }
}

void CCNodeLoader::parsePropTypeFlip(CCNode*, CCNode*, CCBReader* reader, bool* out)
{
    out[0] = reader->readBool();
    out[1] = reader->readBool();
}

ccBlendFunc CCNodeLoader::parsePropTypeBlendFunc(CCNode*, CCNode*, CCBReader* reader)
{
    ccBlendFunc blend;
    blend.src = static_cast<GLenum>(reader->readInt(false));
    blend.dst = static_cast<GLenum>(reader->readInt(false));
    return blend;
}

std::string CCNodeLoader::parsePropTypeFntFile(CCNode*, CCNode*, CCBReader* reader) { return reader->readCachedString(); }
std::string CCNodeLoader::parsePropTypeText(CCNode*, CCNode*, CCBReader* reader) { return reader->readCachedString(); }
std::string CCNodeLoader::parsePropTypeString(CCNode*, CCNode*, CCBReader* reader) { return reader->readCachedString(); }
std::string CCNodeLoader::parsePropTypeFontTTF(CCNode*, CCNode*, CCBReader* reader) { return reader->readCachedString(); }

BlockData* CCNodeLoader::parsePropTypeBlock(CCNode* node, CCNode*, CCBReader* reader)
{
    const std::string name = reader->readCachedString();
    const int kind = reader->readInt(false);
    if (reader->hasFailed() || kind == kCCBTargetTypeNone) return nullptr;
    if (reader->isDeferredBinding()) {
        if (kind == kCCBTargetTypeDocumentRoot) {
            reader->addDocumentCallbackNode(node);
            reader->addDocumentCallbackName(name);
            reader->addDocumentCallbackControlEvents(1);
        } else {
            reader->addOwnerCallbackNode(node);
            reader->addOwnerCallbackName(name);
            reader->addOwnerCallbackControlEvents(1);
        }
        return nullptr;
    }
    CCObject* target = kind == kCCBTargetTypeDocumentRoot ? static_cast<CCObject*>(reader->getAnimationManager()->getRootNode())
                       : kind == kCCBTargetTypeOwner      ? reader->getOwner()
                                                          : nullptr;
    if (target == nullptr || name.empty()) return nullptr;
    SEL_MenuHandler selector = nullptr;
    if (CCBSelectorResolver* resolver = dynamic_cast<CCBSelectorResolver*>(target))
        selector = resolver->resolveMenuItemSelector(target, name.c_str());
    if (selector == nullptr && reader->getSelectorResolver() != nullptr)
        selector = reader->getSelectorResolver()->resolveMenuItemSelector(target, name.c_str());
    if (selector == nullptr) return nullptr;
    BlockData* data = new BlockData();
    data->mSELMenuHandler = selector;
    data->mTarget = target;
    return data;
}

BlockControlData* CCNodeLoader::parsePropTypeBlockControl(CCNode* node, CCNode*, CCBReader* reader)
{
    const std::string name = reader->readCachedString();
    const int kind = reader->readInt(false);
    const int events = reader->readInt(false);
    if (reader->hasFailed() || kind == kCCBTargetTypeNone) return nullptr;
    if (reader->isDeferredBinding()) {
        if (kind == kCCBTargetTypeDocumentRoot) {
            reader->addDocumentCallbackNode(node);
            reader->addDocumentCallbackName(name);
            reader->addDocumentCallbackControlEvents(events);
        } else {
            reader->addOwnerCallbackNode(node);
            reader->addOwnerCallbackName(name);
            reader->addOwnerCallbackControlEvents(events);
        }
        return nullptr;
    }
    CCObject* target = kind == kCCBTargetTypeDocumentRoot ? static_cast<CCObject*>(reader->getAnimationManager()->getRootNode())
                       : kind == kCCBTargetTypeOwner      ? reader->getOwner()
                                                          : nullptr;
    if (target == nullptr || name.empty()) return nullptr;
    SEL_CCControlHandler selector = nullptr;
    if (CCBSelectorResolver* resolver = dynamic_cast<CCBSelectorResolver*>(target))
        selector = resolver->resolveControlSelector(target, name.c_str());
    if (selector == nullptr && reader->getSelectorResolver() != nullptr)
        selector = reader->getSelectorResolver()->resolveControlSelector(target, name.c_str());
    if (selector == nullptr) return nullptr;
    BlockControlData* data = new BlockControlData();
    data->mSELControlHandler = selector;
    data->mTarget = target;
    data->mControlEvents = events;
    return data;
}

CCNode* CCNodeLoader::parsePropTypeCCBFile(CCNode*, CCNode* parent, CCBReader* reader)
{
    const std::string written = reader->readCachedString();
    if (reader->hasFailed()) return nullptr;
    if (!reader->takeNestedFile()) {
        logMessage("CCBReader: nested scene files too deep or too many at %s", written.c_str());
        return nullptr;
    }
    const std::string name = CCBReader::deletePathExtension(written) + ".ccbi";
    const std::string path = reader->resolveResource(name);
    if (path.empty()) return nullptr;
    std::vector<unsigned char> bytes;
    if (CCFileUtils::sharedFileUtils()->readFileData(path.c_str(), bytes) != platform::ReadStatus::Ok) return nullptr;

    CCBReader* child = new CCBReader(reader);
    child->autorelease();
    child->getAnimationManager()->setRootContainerSize(parent != nullptr ? parent->getContentSize() : CCSize());
    CCData* data = new CCData(bytes.data(), bytes.size());
    child->setData(data);
    data->release();
    child->setOwner(reader->getOwner());
    child->getAnimationManager()->setOwner(reader->getOwner());

    CCNode* root = child->readFile(false, reader->getAnimationManagers());
    if (root != nullptr && child->getAnimationManager()->getAutoPlaySequenceId() != -1)
        child->getAnimationManager()->runAnimationsForSequenceIdTweenDuration(
            child->getAnimationManager()->getAutoPlaySequenceId(), 0);

    if (reader->isDeferredBinding() && child->isDeferredBinding() && child->getOwner() == nullptr) {
        CCArray* callbackNames = child->getOwnerCallbackNames();
        CCArray* callbackNodes = child->getOwnerCallbackNodes();
        if (callbackNames->count() > 0 && callbackNodes->count() > 0) {
            for (unsigned int i = 0; i < callbackNames->count() && i < callbackNodes->count(); ++i) {
                reader->addOwnerCallbackName(static_cast<CCString*>(callbackNames->objectAtIndex(i))->getCString());
                reader->addOwnerCallbackNode(static_cast<CCNode*>(callbackNodes->objectAtIndex(i)));
            }
        }
        CCArray* outletNames = child->getOwnerOutletNames();
        CCArray* outletNodes = child->getOwnerOutletNodes();
        if (outletNames->count() > 0 && outletNodes->count() > 0) {
            for (unsigned int i = 0; i < outletNames->count() && i < outletNodes->count(); ++i) {
                reader->addOwnerOutletName(static_cast<CCString*>(outletNames->objectAtIndex(i))->getCString());
                reader->addOwnerOutletNode(static_cast<CCNode*>(outletNodes->objectAtIndex(i)));
            }
        }
    }
    return root;
}

CCPoint CCNodeLoader::parsePropTypeFloatXY(CCNode*, CCNode*, CCBReader* reader)
{
    const float x = reader->readFloat();
    const float y = reader->readFloat();
    return CCPoint(x, y);
}

// ---- Base handlers ---------------------------------------------------------------------------

namespace {
void ccbLoaderUnexpected(const char* propName) { logMessage("Unexpected property: '%s'!\n", propName); }
}  // namespace

void CCNodeLoader::onHandlePropTypePosition(CCNode* node, CCNode*, const char* propName, CCPoint position, CCBReader*)
{
    if (std::string(propName) == "position") node->setPosition(position);
    else ccbLoaderUnexpected(propName);
}

void CCNodeLoader::onHandlePropTypePoint(CCNode* node, CCNode*, const char* propName, CCPoint point, CCBReader*)
{
    if (std::string(propName) == "anchorPoint") node->setAnchorPoint(point);
    else ccbLoaderUnexpected(propName);
}

void CCNodeLoader::onHandlePropTypePointB(CCNode*, CCNode*, const char* propName, CCPoint, CCBReader*) { ccbLoaderUnexpected(propName); }

void CCNodeLoader::onHandlePropTypeSize(CCNode* node, CCNode*, const char* propName, CCSize size, CCBReader*)
{
    if (std::string(propName) == "contentSize") node->setContentSize(size);
    else ccbLoaderUnexpected(propName);
}

void CCNodeLoader::onHandlePropTypeScale(CCNode* node, CCNode*, const char* propName, CCPoint scale, CCBReader*)
{
    if (std::string(propName) == "scale") {
        node->setScaleX(scale.x);
        node->setScaleY(scale.y);
    } else {
        ccbLoaderUnexpected(propName);
    }
}

void CCNodeLoader::onHandlePropTypeFloat(CCNode*, CCNode*, const char* propName, float value, CCBReader*)
{
    m_customProperties->setObjectForKey(CCBValue::createFloat(value), propName);
}

void CCNodeLoader::onHandlePropTypeDegrees(CCNode* node, CCNode*, const char* propName, float degrees, CCBReader*)
{
    const std::string name = propName;
    if (name == "rotation") node->setRotation(degrees);
    else if (name == "rotationX") node->setRotationX(degrees);
    else if (name == "rotationY") node->setRotationY(degrees);
    else ccbLoaderUnexpected(propName);
}

void CCNodeLoader::onHandlePropTypeFloatScale(CCNode*, CCNode*, const char* propName, float, CCBReader*) { ccbLoaderUnexpected(propName); }

void CCNodeLoader::onHandlePropTypeInteger(CCNode* node, CCNode*, const char* propName, int value, CCBReader*)
{
    if (std::string(propName) == "tag") node->setTag(value);
    else m_customProperties->setObjectForKey(CCBValue::createInt(value), propName);
}

void CCNodeLoader::onHandlePropTypeIntegerLabeled(CCNode*, CCNode*, const char* propName, int, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeFloatVar(CCNode*, CCNode*, const char* propName, CCPoint, CCBReader*) { ccbLoaderUnexpected(propName); }

void CCNodeLoader::onHandlePropTypeFloatXY(CCNode* node, CCNode*, const char* propName, CCPoint value, CCBReader*)
{
    if (std::string(propName) == "skew") {
        node->setSkewX(value.x);
        node->setSkewY(value.y);
    } else {
        ccbLoaderUnexpected(propName);
    }
}

void CCNodeLoader::onHandlePropTypeBool(CCNode* node, CCNode*, const char* propName, bool value, CCBReader*)
{
    const std::string name = propName;
    if (name == "visible") node->setVisible(value);
    else if (name == "ignoreAnchorPointForPosition") node->setIgnoreAnchorPointForPosition(value);
    else m_customProperties->setObjectForKey(CCBValue::createBool(value), propName);
}

void CCNodeLoader::onHandlePropTypeSpriteFrame(CCNode*, CCNode*, const char* propName, CCSpriteFrame*, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeAnimation(CCNode*, CCNode*, const char* propName, CCAnimation*, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeTexture(CCNode*, CCNode*, const char* propName, CCTexture2D*, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeByte(CCNode*, CCNode*, const char* propName, unsigned char, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeColor3(CCNode*, CCNode*, const char* propName, ccColor3B, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeColor4FVar(CCNode*, CCNode*, const char* propName, const ccColor4F*, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeFlip(CCNode*, CCNode*, const char* propName, const bool*, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeBlendFunc(CCNode*, CCNode*, const char* propName, ccBlendFunc, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeFntFile(CCNode*, CCNode*, const char* propName, const char*, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeString(CCNode*, CCNode*, const char* propName, const char*, CCBReader*) { ccbLoaderUnexpected(propName); }

void CCNodeLoader::onHandlePropTypeText(CCNode*, CCNode*, const char* propName, const char* text, CCBReader*)
{
    m_customProperties->setObjectForKey(CCBValue::createString(text), propName);
}

void CCNodeLoader::onHandlePropTypeFontTTF(CCNode*, CCNode*, const char* propName, const char*, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeBlock(CCNode*, CCNode*, const char* propName, BlockData*, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeBlockControl(CCNode*, CCNode*, const char* propName, BlockControlData*, CCBReader*) { ccbLoaderUnexpected(propName); }
void CCNodeLoader::onHandlePropTypeCCBFile(CCNode*, CCNode*, const char* propName, CCNode*, CCBReader*) { ccbLoaderUnexpected(propName); }

}  // namespace engine::extension
