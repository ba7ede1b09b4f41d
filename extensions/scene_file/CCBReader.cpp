#include "extensions/scene_file/CCBReader.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCInteger.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "engine/CCString.h"
#include "engine/platform/CCCommon.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/scene_file/CCBAnimationManager.h"
#include "extensions/scene_file/CCBFile.h"
#include "extensions/scene_file/CCBKeyframe.h"
#include "extensions/scene_file/CCBMemberVariableAssigner.h"
#include "extensions/scene_file/CCBSequence.h"
#include "extensions/scene_file/CCBSequenceProperty.h"
#include "extensions/scene_file/CCBValue.h"
#include "extensions/scene_file/CCNodeLoader.h"
#include "extensions/scene_file/CCNodeLoaderLibrary.h"
#include "extensions/scene_file/CCNodeLoaderListener.h"
#include "extensions/support/CCData.h"

#include <cstring>
#include <vector>

namespace engine::extension {

namespace {
float g_ccbResolutionScale = 1.0f;

CCArray* ccbReaderNewArray()
{
    CCArray* array = new CCArray();
    array->init();
    return array;
}

CCArray* ccbReaderStrings(const std::vector<std::string>& names)
{
    CCArray* array = CCArray::create();
    for (const std::string& name : names) array->addObject(CCString::create(name));
    return array;
}
}  // namespace

CCBReader::CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* assigner,
                     CCBSelectorResolver* resolver, CCNodeLoaderListener* listener)
    : m_nodeLoaderLibrary(library),
      m_nodeLoaderListener(listener),
      m_memberVariableAssigner(assigner),
      m_selectorResolver(resolver)
{
    CC_SAFE_RETAIN(m_nodeLoaderLibrary);
    init();
}

CCBReader::CCBReader(CCBReader* parent)
{
    if (parent != nullptr) {
        m_loadedSpriteSheets = parent->m_loadedSpriteSheets;
        m_nodeLoaderLibrary = parent->m_nodeLoaderLibrary;
        CC_SAFE_RETAIN(m_nodeLoaderLibrary);
        m_memberVariableAssigner = parent->m_memberVariableAssigner;
        m_selectorResolver = parent->m_selectorResolver;
        m_nodeLoaderListener = parent->m_nodeLoaderListener;
        m_rootPath = parent->m_rootPath;
        m_nestingDepth = parent->m_nestingDepth + 1;
        m_topReader = parent->m_topReader;
        // The nested root takes the place of the parent's file node, at its depth: nesting
        // across files spends the one node-depth budget of the whole read.
        m_nodeDepth = parent->m_nodeDepth;
    }
    init();
}

CCBReader::CCBReader() { init(); }

bool CCBReader::init()
{
    m_ownerOutletNodes = ccbReaderNewArray();
    m_ownerCallbackNodes = ccbReaderNewArray();
    m_ownerCallbackControlEvents = ccbReaderNewArray();
    m_animationManager = new CCBAnimationManager();
    m_animationManager->setRootContainerSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

CCBReader::~CCBReader()
{
    dropPending(0, m_addedSpriteSheets.size());
    CC_SAFE_RELEASE(m_owner);
    CC_SAFE_RELEASE(m_data);
    CC_SAFE_RELEASE(m_nodeLoaderLibrary);
    CC_SAFE_RELEASE(m_ownerOutletNodes);
    CC_SAFE_RELEASE(m_ownerCallbackNodes);
    CC_SAFE_RELEASE(m_ownerCallbackControlEvents);
    CC_SAFE_RELEASE(m_nodesWithAnimationManagers);
    CC_SAFE_RELEASE(m_animationManagersForNodes);
    CC_SAFE_RELEASE(m_animationManager);
}

void CCBReader::setAnimationManager(CCBAnimationManager* manager)
{
    CC_SAFE_RETAIN(manager);
    CC_SAFE_RELEASE(m_animationManager);
    m_animationManager = manager;
}

void CCBReader::setOwner(CCObject* owner)
{
    CC_SAFE_RETAIN(owner);
    CC_SAFE_RELEASE(m_owner);
    m_owner = owner;
}

void CCBReader::setData(CCData* data)
{
    CC_SAFE_RETAIN(data);
    CC_SAFE_RELEASE(m_data);
    m_data = data;
    m_bytes = data != nullptr ? data->getBytes() : nullptr;
    m_size = data != nullptr ? static_cast<size_t>(data->getSize()) : 0;
    m_currentByte = 0;
    m_failed = false;
    m_failureLogged = false;
    if (m_topReader == this) m_nestedFiles = 0;
}

// ---- Reading a file --------------------------------------------------------------------------

CCNode* CCBReader::readNodeGraphFromFile(const char* fileName)
{
    return readNodeGraphFromFile(fileName, nullptr, CCDirector::sharedDirector()->getWinSize());
}

CCNode* CCBReader::readNodeGraphFromFile(const char* fileName, CCObject* owner)
{
    return readNodeGraphFromFile(fileName, owner, CCDirector::sharedDirector()->getWinSize());
}

CCNode* CCBReader::readNodeGraphFromFile(const char* fileName, CCObject* owner, const CCSize& parentSize)
{
    if (fileName == nullptr || fileName[0] == '\0') return nullptr;
    std::string name = fileName;
    if (!endsWith(name, ".ccbi")) name += ".ccbi";
    std::vector<unsigned char> bytes;
    CCFileUtils::sharedFileUtils()->readFileData(name.c_str(), bytes);
    CCData* data = new CCData(bytes.data(), bytes.size());
    CCNode* root = readNodeGraphFromData(data, owner, parentSize);
    data->release();
    return root;
}

CCNode* CCBReader::readNodeGraphFromData(CCData* data, CCObject* owner, const CCSize& parentSize)
{
    setData(data);
    setOwner(owner);
    m_animationManager->setRootContainerSize(parentSize);
    m_animationManager->setOwner(owner);

    CCDictionary* managers = CCDictionary::create();
    CCNode* root = readFile(true, managers);
    if (root != nullptr && m_animationManager->getAutoPlaySequenceId() != -1 && !m_deferredBinding)
        m_animationManager->runAnimationsForSequenceIdTweenDuration(m_animationManager->getAutoPlaySequenceId(), 0);

    if (m_deferredBinding) {
        CC_SAFE_RELEASE(m_nodesWithAnimationManagers);
        CC_SAFE_RELEASE(m_animationManagersForNodes);
        m_nodesWithAnimationManagers = ccbReaderNewArray();
        m_animationManagersForNodes = ccbReaderNewArray();
    }
    if (root != nullptr) {
        CCDictElement* element = nullptr;
        CCDICT_FOREACH(managers, element)
        {
            CCNode* node = reinterpret_cast<CCNode*>(element->getIntKey());
            node->setUserObject(element->getObject());
            if (m_deferredBinding) {
                m_nodesWithAnimationManagers->addObject(node);
                m_animationManagersForNodes->addObject(element->getObject());
            }
        }
    }
    return root;
}

CCScene* CCBReader::createSceneWithNodeGraphFromFile(const char* fileName)
{
    return createSceneWithNodeGraphFromFile(fileName, nullptr, CCDirector::sharedDirector()->getWinSize());
}

CCScene* CCBReader::createSceneWithNodeGraphFromFile(const char* fileName, CCObject* owner)
{
    return createSceneWithNodeGraphFromFile(fileName, owner, CCDirector::sharedDirector()->getWinSize());
}

CCScene* CCBReader::createSceneWithNodeGraphFromFile(const char* fileName, CCObject* owner, const CCSize& parentSize)
{
    CCNode* node = readNodeGraphFromFile(fileName, owner, parentSize);
    CCScene* scene = CCScene::create();
    if (node != nullptr) scene->addChild(node);
    return scene;
}

CCNode* CCBReader::readFile(bool cleanUp, CCDictionary* animationManagers)
{
    const size_t bindingMark = m_topReader->m_pendingBindings.size();
    const size_t sheetMark = m_topReader->m_addedSpriteSheets.size();
    if (!readHeader()) return nullptr;
    readStringCache();
    readSequences();
    m_animationManagers = animationManagers;
    CCNode* root = m_failed ? nullptr : readNodeGraph(nullptr);
    if (m_failed || root == nullptr) {
        fail("CCBReader: damaged scene file refused%s", "");
        m_animationManager->forgetNodes();
        m_animationManagers = nullptr;
        m_topReader->dropPending(bindingMark, sheetMark);
        return nullptr;
    }
    animationManagers->setObjectForIntKey(m_animationManager, reinterpret_cast<intptr_t>(root));
    // The whole top-level file stands: what its records (and the files nested in it) queued
    // is handed out now, before the extra-property lists are cleared as before.
    if (m_topReader == this) applyPending();
    if (cleanUp) cleanUpNodeGraph(root);
    m_animationManagers = nullptr;
    return root;
}

void CCBReader::cleanUpNodeGraph(CCNode* node)
{
    node->setUserObject(nullptr);
    if (CCArray* children = node->getChildren()) {
        for (CCObject* child : *children) cleanUpNodeGraph(static_cast<CCNode*>(child));
    }
}

bool CCBReader::readHeader()
{
    if (m_bytes == nullptr || m_size == 0) return false;
    if (m_size < 4) {
        fail("CCBReader: damaged scene file refused%s", "");
        return false;
    }
    const uint32_t magic = static_cast<uint32_t>(m_bytes[0]) | static_cast<uint32_t>(m_bytes[1]) << 8 |
                           static_cast<uint32_t>(m_bytes[2]) << 16 | static_cast<uint32_t>(m_bytes[3]) << 24;
    m_currentByte = 4;
    if (magic != 0x63636269u) return false;
    const int version = readInt(false);
    if (m_failed) {
        fail("CCBReader: damaged scene file refused%s", "");
        return false;
    }
    if (version != kCCBVersion) {
        logMessage("WARNING! Incompatible ccbi file version (file: %d reader: %d)", version, kCCBVersion);
        m_failed = true;
        m_failureLogged = true;
        return false;
    }
    m_deferredBinding = readBool();
    m_animationManager->setDeferredBinding(m_deferredBinding);
    if (m_failed) {
        fail("CCBReader: damaged scene file refused%s", "");
        return false;
    }
    return true;
}

void CCBReader::readStringCache()
{
    const int count = readCount();
    for (int i = 0; i < count && !m_failed; ++i) m_stringCache.push_back(readUTF8());
}

void CCBReader::readSequences()
{
    CCArray* sequences = m_animationManager->getSequences();
    const int count = readCount();
    for (int i = 0; i < count && !m_failed; ++i) {
        CCBSequence* sequence = CCBSequence::create();
        sequence->setDuration(readFloat());
        sequence->setName(readCachedString().c_str());
        sequence->setSequenceId(readInt(false));
        sequence->setChainedSequenceId(readInt(true));
        if (!readCallbackKeyframes(sequence) || !readSoundKeyframes(sequence)) return;
        sequences->addObject(sequence);
    }
    m_animationManager->setAutoPlaySequenceId(readInt(true));
}

bool CCBReader::readCallbackKeyframes(CCBSequence* sequence)
{
    const int count = readCount();
    if (count == 0) return !m_failed;
    CCBSequenceProperty* channel = CCBSequenceProperty::create();
    for (int i = 0; i < count && !m_failed; ++i) {
        const float time = readFloat();
        const std::string name = readCachedString();
        const int kind = readInt(false);
        CCBKeyframe* keyframe = CCBKeyframe::create();
        keyframe->setTime(time);
        keyframe->setValue(CCArray::create(CCString::create(name), CCString::createWithFormat("%d", kind)));
        if (m_deferredBinding)
            m_animationManager->getKeyframeCallbacks()->addObject(CCString::createWithFormat("%d:%s", kind, name.c_str()));
        channel->getKeyframes()->addObject(keyframe);
    }
    sequence->setCallbackChannel(channel);
    return !m_failed;
}

bool CCBReader::readSoundKeyframes(CCBSequence* sequence)
{
    const int count = readCount();
    if (count == 0) return !m_failed;
    CCBSequenceProperty* channel = CCBSequenceProperty::create();
    for (int i = 0; i < count && !m_failed; ++i) {
        const float time = readFloat();
        const std::string file = readCachedString();
        const float pitch = readFloat();
        const float pan = readFloat();
        const float gain = readFloat();
        CCBKeyframe* keyframe = CCBKeyframe::create();
        keyframe->setTime(time);
        keyframe->setValue(CCArray::create(CCString::create(file), CCString::createWithFormat("%f", pitch),
                                           CCString::createWithFormat("%f", pan), CCString::createWithFormat("%f", gain)));
        channel->getKeyframes()->addObject(keyframe);
    }
    sequence->setSoundChannel(channel);
    return !m_failed;
}

CCNode* CCBReader::readNodeGraph(CCNode* parent)
{
    if (m_nodeDepth >= kMaxNodeDepth) {
        fail("CCBReader: node records nested too deep%s", "");
        return nullptr;
    }
    const std::string className = readCachedString();
    std::string controllerName;
    if (m_deferredBinding) controllerName = readCachedString();
    std::string memberName;
    const int assignmentType = readInt(false);
    if (assignmentType != kCCBTargetTypeNone) memberName = readCachedString();
    if (m_failed) return nullptr;

    CCNodeLoader* loader = m_nodeLoaderLibrary != nullptr ? m_nodeLoaderLibrary->getLoader(className.c_str()) : nullptr;
    if (loader == nullptr) {
        // The rest of the record cannot be skipped without knowing the class: refuse the file.
        fail("no corresponding node loader for %s", className.c_str());
        return nullptr;
    }
    CCNode* node = loader->loadNode(parent, this);
    if (node == nullptr) {
        fail("CCBReader: no node made for %s", className.c_str());
        return nullptr;
    }

    if (m_animationManager->getRootNode() == nullptr) m_animationManager->setRootNode(node);
    if (m_deferredBinding && node == m_animationManager->getRootNode())
        m_animationManager->setDocumentControllerName(controllerName);

    // Animated properties.
    std::set<std::string> animated;
    m_animatedProperties = &animated;
    const int sequenceCount = readCount();
    CCDictionary* sequences = sequenceCount > 0 ? CCDictionary::create() : nullptr;
    for (int i = 0; i < sequenceCount && !m_failed; ++i) {
        const int sequenceId = readInt(false);
        CCDictionary* properties = CCDictionary::create();
        const int propertyCount = readCount();
        for (int j = 0; j < propertyCount && !m_failed; ++j) {
            CCBSequenceProperty* property = CCBSequenceProperty::create();
            property->setName(readCachedString().c_str());
            property->setType(readInt(false));
            animated.insert(property->getName());
            const int keyframeCount = readCount();
            for (int k = 0; k < keyframeCount && !m_failed; ++k) {
                CCBKeyframe* keyframe = readKeyframe(property->getType());
                if (keyframe != nullptr) property->getKeyframes()->addObject(keyframe);
            }
            properties->setObjectForKey(property, property->getName());
        }
        sequences->setObjectForIntKey(properties, sequenceId);
    }
    if (m_failed) {
        m_animatedProperties = nullptr;
        return nullptr;
    }
    if (sequenceCount > 0) m_animationManager->addNode(node, sequences);

    loader->parseProperties(node, parent, this);
    if (m_failed) {
        m_animatedProperties = nullptr;
        return nullptr;
    }

    // An embedded file takes the place of its placeholder node.
    bool embedded = false;
    if (CCBFile* file = m_fileKinds.cast(node); file != nullptr && file->getCCBFileNode() != nullptr) {
        CCNode* inner = file->getCCBFileNode();
        inner->retain();
        inner->setPosition(file->getPosition());
        inner->setRotation(file->getRotation());
        inner->setScaleX(file->getScaleX());
        inner->setScaleY(file->getScaleY());
        inner->setTag(file->getTag());
        inner->setVisible(true);
        m_animationManager->moveAnimationsFromNode(file, inner);
        file->setCCBFileNode(nullptr);
        inner->autorelease();
        node = inner;
        embedded = true;
    }

    // Member assignment.
    if (assignmentType != kCCBTargetTypeNone) {
        if (m_deferredBinding) {
            if (assignmentType == kCCBTargetTypeDocumentRoot) {
                m_animationManager->addDocumentOutletName(memberName);
                m_animationManager->addDocumentOutletNode(node);
            } else {
                addOwnerOutletName(memberName);
                addOwnerOutletNode(node);
            }
        } else {
            CCObject* target = assignmentType == kCCBTargetTypeDocumentRoot ? static_cast<CCObject*>(m_animationManager->getRootNode())
                               : assignmentType == kCCBTargetTypeOwner      ? m_owner
                                                                            : nullptr;
            if (target != nullptr) queueBinding(Binding::Member, target, memberName, node, nullptr);
        }
    }

    // Custom properties go to the node itself when it takes them. The loader's dictionary
    // is refilled by the next record: each entry is queued on its own.
    CCDictionary* custom = loader->getCustomProperties();
    if (custom != nullptr && custom->count() > 0 && !m_deferredBinding && dynamic_cast<CCBMemberVariableAssigner*>(node) != nullptr) {
        CCDictElement* element = nullptr;
        CCDICT_FOREACH(custom, element)
        {
            queueBinding(Binding::Custom, node, element->getStrKey(), element->getObject(), nullptr);
        }
    }
    m_animatedProperties = nullptr;

    const int childCount = readCount();
    ++m_nodeDepth;
    for (int i = 0; i < childCount && !m_failed; ++i) {
        CCNode* child = readNodeGraph(node);
        if (child == nullptr) break;
        node->addChild(child);
    }
    --m_nodeDepth;
    if (m_failed) return nullptr;

    if (!embedded) queueBinding(Binding::Loaded, node, std::string(), nullptr, loader);
    return node;
}

void CCBReader::queueBinding(Binding::Kind kind, CCObject* target, const std::string& name, CCObject* value,
                             CCNodeLoader* loader)
{
    CC_SAFE_RETAIN(target);
    CC_SAFE_RETAIN(value);
    CC_SAFE_RETAIN(loader);
    m_topReader->m_pendingBindings.push_back(
        Binding{kind, target, name, value, loader, m_memberVariableAssigner, m_nodeLoaderListener});
}

void CCBReader::noteAddedSpriteSheet(const std::string& sheetName, const std::string& path)
{
    m_topReader->m_addedSpriteSheets.emplace_back(sheetName, path);
}

void CCBReader::dropPending(size_t bindings, size_t sheets)
{
    releaseBindings(m_pendingBindings, bindings);
    if (sheets < m_addedSpriteSheets.size()) {
        CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
        for (size_t i = sheets; i < m_addedSpriteSheets.size(); ++i) {
            // Forgotten as loaded too, so a later read with this reader adds it again.
            m_loadedSpriteSheets.erase(m_addedSpriteSheets[i].first);
            cache->removeSpriteFramesFromFile(m_addedSpriteSheets[i].second.c_str());
        }
        m_addedSpriteSheets.resize(sheets);
    }
}

void CCBReader::applyPending()
{
    // Taken out first: code called here may read another file with this reader.
    std::vector<Binding> bindings;
    bindings.swap(m_pendingBindings);
    m_addedSpriteSheets.clear();
    for (const Binding& b : bindings) {
        switch (b.kind) {
        case Binding::Member: {
            auto* node = static_cast<CCNode*>(b.value);
            bool assigned = false;
            if (CCBMemberVariableAssigner* assigner = dynamic_cast<CCBMemberVariableAssigner*>(b.target))
                assigned = assigner->assignMemberVariable(b.target, b.name.c_str(), node);
            if (!assigned && b.assigner != nullptr) b.assigner->assignMemberVariable(b.target, b.name.c_str(), node);
            break;
        }
        case Binding::Custom: {
            const bool taken = dynamic_cast<CCBMemberVariableAssigner*>(b.target)->assignCustomProperty(b.target, b.name.c_str(), b.value);
            if (!taken && b.assigner != nullptr) b.assigner->assignCustomProperty(b.target, b.name.c_str(), b.value);
            break;
        }
        case Binding::Loaded: {
            auto* node = static_cast<CCNode*>(b.target);
            if (CCNodeLoaderListener* listener = m_listenerKinds.cast(node))
                listener->nodeLoaded(node, b.loader);
            else if (b.listener != nullptr)
                b.listener->nodeLoaded(node, b.loader);
            break;
        }
        }
    }
    releaseBindings(bindings, 0);
}

void CCBReader::releaseBindings(std::vector<Binding>& bindings, size_t from)
{
    for (size_t i = from; i < bindings.size(); ++i) {
        CC_SAFE_RELEASE(bindings[i].target);
        CC_SAFE_RELEASE(bindings[i].value);
        CC_SAFE_RELEASE(bindings[i].loader);
    }
    if (from < bindings.size()) bindings.resize(from);
}

CCBKeyframe* CCBReader::readKeyframe(int type)
{
    CCBKeyframe* keyframe = CCBKeyframe::create();
    keyframe->setTime(readFloat());
    const int easingType = readInt(false);
    float easingOpt = 0;
    if (easingType >= 2 && easingType <= 7) easingOpt = readFloat();
    keyframe->setEasingType(easingType);
    keyframe->setEasingOpt(easingOpt);

    CCObject* value = nullptr;
    switch (type) {
    case kCCBPropTypePosition:
    case kCCBPropTypeScale:
    case kCCBPropTypeFloatXY: {
        const float a = readFloat();
        const float b = readFloat();
        value = CCArray::create(CCBValue::createFloat(a), CCBValue::createFloat(b));
        break;
    }
    case kCCBPropTypeDegrees: value = CCBValue::createFloat(readFloat()); break;
    case kCCBPropTypeBool: value = CCBValue::createBool(readBool()); break;
    case kCCBPropTypeSpriteFrame: {
        const std::string sheet = readCachedString();
        const std::string name = readCachedString();
        if (!m_failed) value = CCNodeLoader::loadSpriteFrame(this, sheet, name);
        break;
    }
    case kCCBPropTypeByte: value = CCBValue::createUnsignedChar(readByte()); break;
    case kCCBPropTypeColor3: {
        ccColor3B color;
        color.r = readByte();
        color.g = readByte();
        color.b = readByte();
        value = ccColor3BWapper::create(color);
        break;
    }
    default: break;
    }
    keyframe->setValue(value);
    return m_failed ? nullptr : keyframe;
}

// ---- Primitives ------------------------------------------------------------------------------

void CCBReader::fail(const char* message, const char* detail)
{
    if (!m_failureLogged && message != nullptr) {
        logMessage(message, detail != nullptr ? detail : "");
        m_failureLogged = true;
    }
    m_failed = true;
}

namespace {
// The bits of `v` in the opposite order.
uint64_t ccbReverseBits(uint64_t v)
{
    v = ((v >> 1) & 0x5555555555555555ull) | ((v & 0x5555555555555555ull) << 1);
    v = ((v >> 2) & 0x3333333333333333ull) | ((v & 0x3333333333333333ull) << 2);
    v = ((v >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((v & 0x0F0F0F0F0F0F0F0Full) << 4);
    v = ((v >> 8) & 0x00FF00FF00FF00FFull) | ((v & 0x00FF00FF00FF00FFull) << 8);
    v = ((v >> 16) & 0x0000FFFF0000FFFFull) | ((v & 0x0000FFFF0000FFFFull) << 16);
    return (v >> 32) | (v << 32);
}

int ccbCountTrailingZeros(uint64_t v)  // v != 0
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctzll(v);
#else
    int n = 0;
    while ((v & 1u) == 0) {
        v >>= 1;
        ++n;
    }
    return n;
#endif
}
}  // namespace

int CCBReader::readInt(bool isSigned)
{
    if (m_failed) return 0;
    // A number is an Elias gamma code read from the least significant bit of each byte up:
    // n zero bits, a one, then n bits of the value below its top bit, most significant first;
    // the code is padded to a whole byte. Every number therefore starts on a byte boundary,
    // and with at most 31 zeros a whole code (63 bits) fits in the next eight bytes, so it is
    // taken from one 64-bit window instead of bit by bit.
    const size_t left = remaining();
    const unsigned char* at = m_bytes + m_currentByte;
    uint64_t window = 0;
    int available = 64;
    if (left >= 8) {
        window = static_cast<uint64_t>(at[0]) | static_cast<uint64_t>(at[1]) << 8 | static_cast<uint64_t>(at[2]) << 16 |
                 static_cast<uint64_t>(at[3]) << 24 | static_cast<uint64_t>(at[4]) << 32 |
                 static_cast<uint64_t>(at[5]) << 40 | static_cast<uint64_t>(at[6]) << 48 |
                 static_cast<uint64_t>(at[7]) << 56;
    } else {
        for (size_t i = 0; i < left; ++i) window |= static_cast<uint64_t>(at[i]) << (8 * i);
        available = static_cast<int>(left) * 8;
    }
    // No one bit in reach: either the data ends first or more than 31 zeros lead, which
    // cannot come from a 32-bit value; so does a code whose value bits run past the end.
    if (window == 0) {
        m_failed = true;
        return 0;
    }
    const int zeros = ccbCountTrailingZeros(window);
    const int length = 2 * zeros + 1;
    if (zeros > 31 || length > available) {
        m_failed = true;
        return 0;
    }
    uint64_t value = 1;
    if (zeros > 0) value = (uint64_t{1} << zeros) | (ccbReverseBits(window >> (zeros + 1)) >> (64 - zeros));
    m_currentByte += static_cast<size_t>((length + 7) / 8);
    if (isSigned) {
        const int64_t half = static_cast<int64_t>(value / 2);
        return static_cast<int>((value & 1u) != 0 ? half : -half);
    }
    return static_cast<int>(static_cast<uint32_t>(value - 1));
}

int CCBReader::readCount()
{
    const int count = readInt(false);
    if (m_failed) return 0;
    if (count < 0 || static_cast<size_t>(count) > remaining()) {
        m_failed = true;
        return 0;
    }
    return count;
}

unsigned char CCBReader::readByte()
{
    if (m_failed || m_currentByte >= m_size) {
        m_failed = true;
        return 0;
    }
    return m_bytes[m_currentByte++];
}

bool CCBReader::readBool() { return readByte() != 0; }

float CCBReader::readFloat()
{
    const unsigned char type = readByte();
    switch (type) {
    case 0: return 0.0f;
    case 1: return 1.0f;
    case 2: return -1.0f;
    case 3: return 0.5f;
    case 4: return static_cast<float>(readInt(true));
    default: {
        if (m_failed || remaining() < 4) {
            m_failed = true;
            return 0.0f;
        }
        const uint32_t bits = static_cast<uint32_t>(m_bytes[m_currentByte]) |
                              static_cast<uint32_t>(m_bytes[m_currentByte + 1]) << 8 |
                              static_cast<uint32_t>(m_bytes[m_currentByte + 2]) << 16 |
                              static_cast<uint32_t>(m_bytes[m_currentByte + 3]) << 24;
        m_currentByte += 4;
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    }
}

std::string CCBReader::readUTF8()
{
    const unsigned int high = readByte();
    const unsigned int low = readByte();
    const size_t length = (high << 8) | low;
    if (m_failed || remaining() < length) {
        m_failed = true;
        return std::string();
    }
    const char* start = reinterpret_cast<const char*>(m_bytes + m_currentByte);
    m_currentByte += length;
    // A NUL inside the entry ends the text; the entry still takes its whole length.
    return std::string(start, strnlen(start, length));
}

std::string CCBReader::readCachedString()
{
    const int index = readInt(false);
    if (m_failed || index < 0 || static_cast<size_t>(index) >= m_stringCache.size()) {
        m_failed = true;
        return std::string();
    }
    return m_stringCache[static_cast<size_t>(index)];
}

// ---- Lists and helpers -----------------------------------------------------------------------

CCArray* CCBReader::getOwnerCallbackNames() const { return ccbReaderStrings(m_ownerCallbackNames); }
CCArray* CCBReader::getOwnerOutletNames() const { return ccbReaderStrings(m_ownerOutletNames); }

void CCBReader::addOwnerOutletNode(CCNode* node)
{
    if (node != nullptr) m_ownerOutletNodes->addObject(node);
}

void CCBReader::addOwnerCallbackNode(CCNode* node)
{
    if (node != nullptr) m_ownerCallbackNodes->addObject(node);
}

void CCBReader::addOwnerCallbackControlEvents(int events)
{
    m_ownerCallbackControlEvents->addObject(CCInteger::create(events));
}

void CCBReader::addDocumentCallbackName(const std::string& name) { m_animationManager->addDocumentCallbackName(name); }
void CCBReader::addDocumentCallbackNode(CCNode* node) { m_animationManager->addDocumentCallbackNode(node); }
void CCBReader::addDocumentCallbackControlEvents(int events) { m_animationManager->addDocumentCallbackControlEvents(events); }

float CCBReader::getResolutionScale() { return g_ccbResolutionScale; }
void CCBReader::setResolutionScale(float scale) { g_ccbResolutionScale = scale; }

bool CCBReader::endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string CCBReader::lastPathComponent(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CCBReader::deletePathExtension(const std::string& path)
{
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

bool CCBReader::takeNestedFile()
{
    if (m_nestingDepth >= kMaxNestingDepth || m_topReader->m_nestedFiles >= kMaxNestedFiles) return false;
    ++m_topReader->m_nestedFiles;
    return true;
}

std::string CCBReader::resolveResource(const std::string& name)
{
    const std::string joined = m_rootPath + name;
    if (joined.empty()) return std::string();
    // A document names the same few images over and over: each name is resolved once.
    auto found = m_resolvedResources.find(joined);
    if (found != m_resolvedResources.end()) return found->second;
    std::string path = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFileConfined(joined.c_str(), nullptr);
    m_resolvedResources.emplace(joined, path);
    return path;
}

}  // namespace engine::extension
