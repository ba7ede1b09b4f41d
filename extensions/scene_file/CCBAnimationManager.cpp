#include "extensions/scene_file/CCBAnimationManager.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCInteger.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCString.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/platform/CCCommon.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"
#include "extensions/scene_file/CCBEaseInstant.h"
#include "extensions/scene_file/CCBKeyframe.h"
#include "extensions/scene_file/CCBReader.h"
#include "extensions/scene_file/CCBRelativePositioning.h"
#include "extensions/scene_file/CCBRotateTo.h"
#include "extensions/scene_file/CCBSelectorResolver.h"
#include "extensions/scene_file/CCBSequence.h"
#include "extensions/scene_file/CCBSequenceProperty.h"
#include "extensions/scene_file/CCBSetSpriteFrame.h"
#include "extensions/scene_file/CCBSoundEffect.h"
#include "extensions/scene_file/CCBValue.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace engine::extension {

namespace {

CCArray* ccbamNewArray()
{
    CCArray* array = new CCArray();
    array->init();
    return array;
}

intptr_t ccbamKey(CCNode* node) { return reinterpret_cast<intptr_t>(node); }

// Keyframe values come from outside data: each reader of them checks the kind it needs.
bool ccbamNumber(CCObject* value, float* out)
{
    CCBValue* box = dynamic_cast<CCBValue*>(value);
    if (box == nullptr) return false;
    switch (box->getType()) {
    case kFloatValue: *out = box->getFloatValue(); return true;
    case kIntValue: *out = static_cast<float>(box->getIntValue()); return true;
    case kBoolValue: *out = box->getBoolValue() ? 1.0f : 0.0f; return true;
    case kUnsignedCharValue: *out = box->getByteValue(); return true;
    default: return false;
    }
}

// The first two numbers of an array value (a pair, or a base value [x, y, kind]).
bool ccbamPair(CCObject* value, float* x, float* y)
{
    CCArray* array = dynamic_cast<CCArray*>(value);
    if (array == nullptr || array->count() < 2) return false;
    return ccbamNumber(array->objectAtIndex(0), x) && ccbamNumber(array->objectAtIndex(1), y);
}

}  // namespace

CCBAnimationManager::CCBAnimationManager() { init(); }

bool CCBAnimationManager::init()
{
    if (m_sequences != nullptr) return true;
    m_sequences = ccbamNewArray();
    m_nodeSequences = new CCDictionary();
    m_baseValues = new CCDictionary();
    m_documentOutletNames = ccbamNewArray();
    m_documentOutletNodes = ccbamNewArray();
    m_documentCallbackNames = ccbamNewArray();
    m_documentCallbackNodes = ccbamNewArray();
    m_documentCallbackControlEvents = ccbamNewArray();
    m_keyframeCallbacks = ccbamNewArray();
    m_keyframeCallFuncs = new CCDictionary();
    return true;
}

CCBAnimationManager::~CCBAnimationManager()
{
    CC_SAFE_RELEASE(m_nodeSequences);
    CC_SAFE_RELEASE(m_baseValues);
    CC_SAFE_RELEASE(m_sequences);
    m_rootNode = nullptr;
    setDelegate(nullptr);
    CC_SAFE_RELEASE(m_documentOutletNames);
    CC_SAFE_RELEASE(m_documentOutletNodes);
    CC_SAFE_RELEASE(m_documentCallbackNames);
    CC_SAFE_RELEASE(m_documentCallbackNodes);
    CC_SAFE_RELEASE(m_documentCallbackControlEvents);
    CC_SAFE_RELEASE(m_keyframeCallFuncs);
    CC_SAFE_RELEASE(m_keyframeCallbacks);
}

CCSize CCBAnimationManager::getContainerSize(CCNode* node) const
{
    return node != nullptr ? node->getContentSize() : m_rootContainerSize;
}

void CCBAnimationManager::setDelegate(CCBAnimationManagerDelegate* delegate)
{
    if (CCObject* old = dynamic_cast<CCObject*>(m_delegate)) old->release();
    m_delegate = delegate;
    if (CCObject* object = dynamic_cast<CCObject*>(m_delegate)) object->retain();
}

const char* CCBAnimationManager::getRunningSequenceName() const
{
    return m_runningSequence != nullptr ? m_runningSequence->getName() : nullptr;
}

void CCBAnimationManager::addDocumentOutletName(const std::string& name) { m_documentOutletNames->addObject(CCString::create(name)); }
void CCBAnimationManager::addDocumentOutletNode(CCNode* node) { if (node) m_documentOutletNodes->addObject(node); }
void CCBAnimationManager::addDocumentCallbackName(const std::string& name) { m_documentCallbackNames->addObject(CCString::create(name)); }
void CCBAnimationManager::addDocumentCallbackNode(CCNode* node) { if (node) m_documentCallbackNodes->addObject(node); }
void CCBAnimationManager::addDocumentCallbackControlEvents(int events)
{
    m_documentCallbackControlEvents->addObject(CCInteger::create(events));
}

void CCBAnimationManager::addNode(CCNode* node, CCDictionary* sequences)
{
    m_nodeSequences->setObjectForIntKey(sequences, ccbamKey(node));
}

void CCBAnimationManager::setBaseValue(CCObject* value, CCNode* node, const char* propName)
{
    if (value == nullptr || node == nullptr || propName == nullptr) return;
    CCDictionary* props = static_cast<CCDictionary*>(m_baseValues->objectForIntKey(ccbamKey(node)));
    if (props == nullptr) {
        props = CCDictionary::create();
        m_baseValues->setObjectForIntKey(props, ccbamKey(node));
    }
    props->setObjectForKey(value, propName);
}

CCObject* CCBAnimationManager::getBaseValue(CCNode* node, const char* propName) const
{
    CCDictionary* props = static_cast<CCDictionary*>(m_baseValues->objectForIntKey(ccbamKey(node)));
    return props != nullptr ? props->objectForKey(propName) : nullptr;
}

void CCBAnimationManager::moveAnimationsFromNode(CCNode* fromNode, CCNode* toNode)
{
    if (CCObject* base = m_baseValues->objectForIntKey(ccbamKey(fromNode))) {
        m_baseValues->setObjectForIntKey(base, ccbamKey(toNode));
        m_baseValues->removeObjectForIntKey(ccbamKey(fromNode));
    }
    if (CCObject* seqs = m_nodeSequences->objectForIntKey(ccbamKey(fromNode))) {
        m_nodeSequences->setObjectForIntKey(seqs, ccbamKey(toNode));
        m_nodeSequences->removeObjectForIntKey(ccbamKey(fromNode));
    }
}

void CCBAnimationManager::forgetNodes()
{
    m_rootNode = nullptr;
    m_runningSequence = nullptr;
    m_nodeSequences->removeAllObjects();
    m_baseValues->removeAllObjects();
    m_documentOutletNodes->removeAllObjects();
    m_documentOutletNames->removeAllObjects();
    m_documentCallbackNodes->removeAllObjects();
    m_documentCallbackNames->removeAllObjects();
    m_documentCallbackControlEvents->removeAllObjects();
}

int CCBAnimationManager::getSequenceId(const char* name) const
{
    if (name == nullptr) return -1;
    for (CCObject* object : *m_sequences) {
        CCBSequence* sequence = static_cast<CCBSequence*>(object);
        if (std::strcmp(sequence->getName(), name) == 0) return sequence->getSequenceId();
    }
    return -1;
}

CCBSequence* CCBAnimationManager::getSequence(int sequenceId) const
{
    for (CCObject* object : *m_sequences) {
        CCBSequence* sequence = static_cast<CCBSequence*>(object);
        if (sequence->getSequenceId() == sequenceId) return sequence;
    }
    return nullptr;
}

int CCBAnimationManager::baseKind(CCNode* node, const char* propName) const
{
    CCArray* base = dynamic_cast<CCArray*>(getBaseValue(node, propName));
    float kind = 0;
    if (base == nullptr || base->count() < 3 || !ccbamNumber(base->objectAtIndex(2), &kind)) return -1;
    return static_cast<int>(kind);
}

CCAction* CCBAnimationManager::buildPropertyAction(CCBKeyframe* startKeyframe, CCBKeyframe* endKeyframe,
                                                   const char* propName, CCNode* node)
{
    const float d = endKeyframe->getTime() - (startKeyframe != nullptr ? startKeyframe->getTime() : 0.0f);
    CCObject* value = endKeyframe->getValue();
    const std::string name = propName;
    float number = 0, x = 0, y = 0;

    if (name == "rotation" || name == "rotationX" || name == "rotationY") {
        if (!ccbamNumber(value, &number)) return nullptr;
        if (name == "rotation") return CCBRotateTo::create(d, number);
        if (name == "rotationX") return CCBRotateXTo::create(d, number);
        return CCBRotateYTo::create(d, number);
    }
    if (name == "opacity") {
        CCBValue* box = dynamic_cast<CCBValue*>(value);
        if (box == nullptr || dynamic_cast<CCRGBAProtocol*>(node) == nullptr) return nullptr;
        return CCFadeTo::create(d, box->getByteValue());
    }
    if (name == "color") {
        ccColor3BWapper* color = dynamic_cast<ccColor3BWapper*>(value);
        if (color == nullptr || dynamic_cast<CCRGBAProtocol*>(node) == nullptr) return nullptr;
        const ccColor3B c = color->getColor();
        return CCTintTo::create(d, c.r, c.g, c.b);
    }
    if (name == "visible") {
        CCBValue* box = dynamic_cast<CCBValue*>(value);
        if (box == nullptr) return nullptr;
        CCFiniteTimeAction* change = box->getBoolValue() ? static_cast<CCFiniteTimeAction*>(CCShow::create())
                                                         : static_cast<CCFiniteTimeAction*>(CCHide::create());
        return CCSequence::createWithTwoActions(CCDelayTime::create(d), change);
    }
    if (name == "displayFrame") {
        return CCSequence::createWithTwoActions(CCDelayTime::create(d),
                                                CCBSetSpriteFrame::create(dynamic_cast<CCSpriteFrame*>(value)));
    }
    if (name == "position") {
        const int kind = baseKind(node, "position");
        if (kind < 0 || !ccbamPair(value, &x, &y)) return nullptr;
        const CCPoint point = getAbsolutePosition(CCPoint(x, y), kind, getContainerSize(node->getParent()), propName);
        return CCMoveTo::create(d, point);
    }
    if (name == "scale") {
        const int kind = baseKind(node, "scale");
        if (kind < 0 || !ccbamPair(value, &x, &y)) return nullptr;
        if (kind == kCCBScaleTypeMultiplyResolution) {
            const float s = CCBReader::getResolutionScale();
            x *= s;
            y *= s;
        }
        return CCScaleTo::create(d, x, y);
    }
    if (name == "skew") {
        if (!ccbamPair(value, &x, &y)) return nullptr;
        return CCSkewTo::create(d, x, y);
    }
    logMessage("CCBReader: Failed to create animation for property: %s", propName);
    return nullptr;
}

CCActionInterval* CCBAnimationManager::applyEasing(CCActionInterval* action, int easingType, float easingOpt)
{
    if (action == nullptr || dynamic_cast<CCSequence*>(action) != nullptr) return action;
    switch (easingType) {
    case 0: return CCBEaseInstant::create(action);
    case 1: return action;
    case 2: return CCEaseIn::create(action, easingOpt);
    case 3: return CCEaseOut::create(action, easingOpt);
    case 4: return CCEaseInOut::create(action, easingOpt);
    case 5: return CCEaseElasticIn::create(action, easingOpt);
    case 6: return CCEaseElasticOut::create(action, easingOpt);
    case 7: return CCEaseElasticInOut::create(action, easingOpt);
    case 8: return CCEaseBounceIn::create(action);
    case 9: return CCEaseBounceOut::create(action);
    case 10: return CCEaseBounceInOut::create(action);
    case 11: return CCEaseBackIn::create(action);
    case 12: return CCEaseBackOut::create(action);
    case 13: return CCEaseBackInOut::create(action);
    default: logMessage("CCBReader: Unkown easing type %d", easingType); return action;
    }
}

void CCBAnimationManager::setAnimatedProperty(const char* propName, CCNode* node, CCObject* value, float tweenDuration)
{
    if (tweenDuration > 0) {
        CCBKeyframe* keyframe = CCBKeyframe::create();
        keyframe->setValue(value);
        keyframe->setTime(tweenDuration);
        keyframe->setEasingType(1);
        if (CCAction* action = buildPropertyAction(nullptr, keyframe, propName, node)) node->runAction(action);
        return;
    }
    const std::string name = propName;
    float number = 0, x = 0, y = 0;
    if (name == "position") {
        const int kind = baseKind(node, "position");
        if (kind >= 0 && ccbamPair(value, &x, &y))
            node->setPosition(getAbsolutePosition(CCPoint(x, y), kind, getContainerSize(node->getParent()), propName));
    } else if (name == "scale") {
        const int kind = baseKind(node, "scale");
        if (kind >= 0 && ccbamPair(value, &x, &y)) setRelativeScale(node, x, y, kind, propName);
    } else if (name == "skew") {
        if (ccbamPair(value, &x, &y)) {
            node->setSkewX(x);
            node->setSkewY(y);
        }
    } else if (name == "rotation" || name == "rotationX" || name == "rotationY") {
        if (ccbamNumber(value, &number)) {
            if (name == "rotation") node->setRotation(number);
            else if (name == "rotationX") node->setRotationX(number);
            else node->setRotationY(number);
        }
    } else if (name == "opacity") {
        CCBValue* box = dynamic_cast<CCBValue*>(value);
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(node); rgba != nullptr && box != nullptr)
            rgba->setOpacity(box->getByteValue());
    } else if (name == "displayFrame") {
        CCSprite* sprite = dynamic_cast<CCSprite*>(node);
        CCSpriteFrame* frame = dynamic_cast<CCSpriteFrame*>(value);
        if (sprite != nullptr && frame != nullptr) sprite->setDisplayFrame(frame);
    } else if (name == "color") {
        ccColor3BWapper* color = dynamic_cast<ccColor3BWapper*>(value);
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(node); rgba != nullptr && color != nullptr)
            rgba->setColor(color->getColor());
    } else if (name == "visible") {
        if (CCBValue* box = dynamic_cast<CCBValue*>(value)) node->setVisible(box->getBoolValue());
    } else {
        logMessage("unsupported property name is %s", propName);
    }
}

void CCBAnimationManager::setFirstFrame(CCNode* node, CCBSequenceProperty* property, float tweenDuration)
{
    CCArray* keyframes = property->getKeyframes();
    CCObject* value = keyframes->count() == 0
                          ? getBaseValue(node, property->getName())
                          : static_cast<CCBKeyframe*>(keyframes->objectAtIndex(0))->getValue();
    setAnimatedProperty(property->getName(), node, value, tweenDuration);
}

void CCBAnimationManager::runPropertyAction(CCNode* node, CCBSequenceProperty* property, float tweenDuration)
{
    CCArray* keyframes = property->getKeyframes();
    if (keyframes->count() < 2) return;
    CCArray* actions = CCArray::create();
    const float delay = static_cast<CCBKeyframe*>(keyframes->objectAtIndex(0))->getTime() + tweenDuration;
    if (delay > 0) actions->addObject(CCDelayTime::create(delay));
    for (unsigned int i = 0; i + 1 < keyframes->count(); ++i) {
        CCBKeyframe* k0 = static_cast<CCBKeyframe*>(keyframes->objectAtIndex(i));
        CCBKeyframe* k1 = static_cast<CCBKeyframe*>(keyframes->objectAtIndex(i + 1));
        CCActionInterval* action = dynamic_cast<CCActionInterval*>(buildPropertyAction(k0, k1, property->getName(), node));
        if (action != nullptr) actions->addObject(applyEasing(action, k0->getEasingType(), k0->getEasingOpt()));
    }
    if (actions->count() == 0) return;
    if (CCSequence* sequence = CCSequence::create(actions)) node->runAction(sequence);
}

void CCBAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration)
{
    CCBSequence* sequence = getSequence(sequenceId);
    if (sequence == nullptr || m_rootNode == nullptr) return;
    m_rootNode->stopAllActions();

    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_nodeSequences, element)
    {
        CCNode* node = reinterpret_cast<CCNode*>(element->getIntKey());
        node->stopAllActions();
        std::set<std::string> animated;
        CCDictionary* sequences = static_cast<CCDictionary*>(element->getObject());
        if (CCDictionary* props = static_cast<CCDictionary*>(sequences->objectForIntKey(sequenceId))) {
            CCDictElement* propElement = nullptr;
            CCDICT_FOREACH(props, propElement)
            {
                CCBSequenceProperty* property = static_cast<CCBSequenceProperty*>(propElement->getObject());
                animated.insert(property->getName());
                setFirstFrame(node, property, tweenDuration);
                runPropertyAction(node, property, tweenDuration);
            }
        }
        if (CCDictionary* bases = static_cast<CCDictionary*>(m_baseValues->objectForIntKey(element->getIntKey()))) {
            CCDictElement* baseElement = nullptr;
            CCDICT_FOREACH(bases, baseElement)
            {
                const char* name = baseElement->getStrKey();
                if (animated.count(name) == 0 && baseElement->getObject() != nullptr)
                    setAnimatedProperty(name, node, baseElement->getObject(), tweenDuration);
            }
        }
    }

    m_rootNode->runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(sequence->getDuration() + tweenDuration),
        CCCallFunc::create(this, callfunc_selector(CCBAnimationManager::sequenceCompleted))));
    if (sequence->getCallbackChannel() != nullptr) {
        if (CCAction* action = static_cast<CCAction*>(buildCallbackChannelAction(sequence->getCallbackChannel())))
            m_rootNode->runAction(action);
    }
    if (sequence->getSoundChannel() != nullptr) {
        if (CCAction* action = static_cast<CCAction*>(buildSoundChannelAction(sequence->getSoundChannel())))
            m_rootNode->runAction(action);
    }
    m_runningSequence = sequence;
}

void CCBAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration)
{
    runAnimationsForSequenceIdTweenDuration(getSequenceId(name), tweenDuration);
}

void CCBAnimationManager::runAnimationsForSequenceNamed(const char* name)
{
    runAnimationsForSequenceNamedTweenDuration(name, 0);
}

namespace {
// The text of element `index` of a keyframe's value array, or "".
std::string ccbamText(CCObject* value, unsigned int index)
{
    CCArray* array = dynamic_cast<CCArray*>(value);
    if (array == nullptr || index >= array->count()) return std::string();
    CCString* text = dynamic_cast<CCString*>(array->objectAtIndex(index));
    return text != nullptr ? text->getCString() : std::string();
}
}  // namespace

CCObject* CCBAnimationManager::buildCallbackChannelAction(CCBSequenceProperty* channel)
{
    CCArray* actions = CCArray::create();
    float last = 0;
    for (CCObject* object : *channel->getKeyframes()) {
        CCBKeyframe* keyframe = static_cast<CCBKeyframe*>(object);
        const float gap = keyframe->getTime() - last;
        if (gap > 0) actions->addObject(CCDelayTime::create(gap));
        last = keyframe->getTime();
        const std::string name = ccbamText(keyframe->getValue(), 0);
        const int kind = std::atoi(ccbamText(keyframe->getValue(), 1).c_str());
        if (m_deferredBinding) {
            const std::string key = std::to_string(kind) + ":" + name;
            if (CCObject* prepared = m_keyframeCallFuncs->objectForKey(key)) {
                CCObject* copy = prepared->copy();
                copy->autorelease();
                actions->addObject(copy);
            }
            continue;
        }
        CCObject* target = kind == 1 ? static_cast<CCObject*>(m_rootNode) : kind == 2 ? m_owner : nullptr;
        if (target == nullptr || name.empty()) continue;
        if (CCBSelectorResolver* resolver = dynamic_cast<CCBSelectorResolver*>(target)) {
            if (SEL_CallFuncN selector = resolver->resolveCallFuncSelector(target, name.c_str()))
                actions->addObject(CCCallFuncN::create(target, selector));
        }
    }
    return actions->count() > 0 ? CCSequence::create(actions) : nullptr;
}

CCObject* CCBAnimationManager::buildSoundChannelAction(CCBSequenceProperty* channel)
{
    CCArray* actions = CCArray::create();
    float last = 0;
    for (CCObject* object : *channel->getKeyframes()) {
        CCBKeyframe* keyframe = static_cast<CCBKeyframe*>(object);
        const float gap = keyframe->getTime() - last;
        if (gap > 0) actions->addObject(CCDelayTime::create(gap));
        last = keyframe->getTime();
        // A name from the file plays only from inside the resource and data roots.
        const std::string file = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFileConfined(
            ccbamText(keyframe->getValue(), 0).c_str(), nullptr);
        if (file.empty()) continue;
        const float pitch = static_cast<float>(std::atof(ccbamText(keyframe->getValue(), 1).c_str()));
        const float pan = static_cast<float>(std::atof(ccbamText(keyframe->getValue(), 2).c_str()));
        const float gain = static_cast<float>(std::atof(ccbamText(keyframe->getValue(), 3).c_str()));
        actions->addObject(CCBSoundEffect::create(file.c_str(), pitch, pan, gain));
    }
    return actions->count() > 0 ? CCSequence::create(actions) : nullptr;
}

void CCBAnimationManager::sequenceCompleted()
{
    if (m_runningSequence == nullptr) return;
    const std::string name = m_runningSequence->getName();
    const int next = m_runningSequence->getChainedSequenceId();
    m_runningSequence = nullptr;
    m_lastCompletedSequenceName = name;
    if (m_delegate != nullptr) m_delegate->animationSequenceCompleted(name.c_str());
    if (next != -1) runAnimationsForSequenceIdTweenDuration(next, 0);
}

}  // namespace engine::extension
