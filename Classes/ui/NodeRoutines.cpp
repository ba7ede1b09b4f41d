#include "Classes/ui/NodeRoutines.h"

#include "Classes/data/text/TextManager.h"
#include "Classes/ui/FrameAnime.h"

#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCNode.h"
#include "engine/CCString.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <tinyxml2.h>

#include <vector>

unsigned int runHideDelayShowOnNodes(engine::CCArray* nodes)
{
    if (!nodes)
        return 0;
    for (unsigned int i = 0; i < nodes->count(); ++i)
        if (auto* node = dynamic_cast<engine::CCNode*>(nodes->objectAtIndex(i)))
            node->runAction(engine::CCSequence::create(engine::CCHide::create(), engine::CCDelayTime::create(1.5f),
                                                       engine::CCShow::create()));
    return nodes->count();
}

void runFloatingLoop(engine::CCNode* node, engine::CCArray* nodes)
{
    if (!node)
        return;
    node->runAction(engine::CCRepeatForever::create(engine::CCSequence::create(
        engine::CCEaseBackIn::create(engine::CCMoveBy::create(1.0f, engine::CCPoint(0, 10))),
        engine::CCEaseSineInOut::create(engine::CCMoveBy::create(1.0f, engine::CCPoint(0, -10))))));
    if (nodes)
        nodes->addObject(node);
}

void runBlinkForever(engine::CCNode* node, unsigned int blinks, float duration)
{
    if (node)
        node->runAction(engine::CCRepeatForever::create(engine::CCBlink::create(duration, blinks)));
}

engine::CCAction* createFadeBlinkForever()
{
    return engine::CCRepeatForever::create(engine::CCSequence::create(
        engine::CCDelayTime::create(1.0f), engine::CCFadeOut::create(0.7f), engine::CCFadeIn::create(0.7f)));
}

void runTwoScaleSteps(engine::CCNode* node, float duration1, float factor1, float duration2, float factor2)
{
    if (node)
        node->runAction(engine::CCSequence::create(engine::CCScaleBy::create(duration1, factor1),
                                                   engine::CCScaleBy::create(duration2, factor2)));
}

float bounceOutTime(float t)
{
    constexpr float k = 7.5625f;
    const double d = t;
    if (d < 1.0 / 2.75)
        return k * t * t;
    if (d < 2.0 / 2.75) {
        const float u = t - 0.54545456f;
        return k * u * u + 0.75f;
    }
    if (d < 2.5 / 2.75) {
        const float u = t - 0.8181818f;
        return k * u * u + 0.9375f;
    }
    const float u = t - 0.95454544f;
    return k * u * u + 0.984375f;
}

void setStringParam(engine::CCDictionary* params, const std::string& key, const std::string& value)
{
    params->setObjectForKey(engine::CCString::create(value), key);
}

void setFloatParam(engine::CCDictionary* params, const std::string& key, float value)
{
    params->setObjectForKey(engine::CCFloat::create(value), key);
}

void setBoolParam(engine::CCDictionary* params, const std::string& key, bool value)
{
    params->setObjectForKey(engine::CCBool::create(value), key);
}

void setIntParam(engine::CCDictionary* params, const std::string& key, int value)
{
    params->setObjectForKey(engine::CCInteger::create(value), key);
}

unsigned int forEachStringKeyedValue(engine::CCDictionary* params,
                                     const std::function<void(engine::CCObject*)>& callback)
{
    if (!callback || !params)
        return 0;
    engine::CCArray* keys = params->allKeys();
    const unsigned int count = keys ? keys->count() : 0;
    for (unsigned int i = 0; i < count; ++i)
        if (auto* key = dynamic_cast<engine::CCString*>(keys->objectAtIndex(i)))
            callback(params->objectForKey(key->getCString()));
    return count;
}

void decrementIntegerAt(engine::CCArray* integers, unsigned int index)
{
    if (!integers || index >= integers->count())
        return;
    if (auto* value = dynamic_cast<engine::CCInteger*>(integers->objectAtIndex(index)))
        integers->replaceObjectAtIndex(index, engine::CCInteger::create(value->getValue() - 1));
}

std::uint32_t getObjectId(const engine::CCObject* object)
{
    return object ? object->m_uID : 0;
}

engine::CCNode* getOwnerLink(engine::CCNode* node)
{
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    return sprite != nullptr ? sprite->getBatchNode() : nullptr;
}

namespace {

// The array stored under the name in the container, made and stored when missing or when a
// fresh one is wanted.
engine::CCArray* nodeRoutinesArrayFor(engine::CCDictionary* container, const std::string& name, bool fresh)
{
    auto* array = fresh ? nullptr : dynamic_cast<engine::CCArray*>(container->objectForKey(name));
    if (!array) {
        array = engine::CCArray::create();
        container->setObjectForKey(array, name);
    }
    return array;
}

} // namespace

engine::CCDictionary* dictionaryFromXml(const std::string& text)
{
    engine::CCDictionary* result = engine::CCDictionary::create();
    tinyxml2::XMLDocument document(true, tinyxml2::COLLAPSE_WHITESPACE);
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return result;
    // Depth-first without recursion: each level keeps the dictionary its children go into and
    // the name of the element visited before at that level.
    struct Level {
        const tinyxml2::XMLElement* element;
        engine::CCDictionary* container;
        std::string previousName;
    };
    std::vector<Level> stack;
    stack.push_back({document.RootElement(), result, ""});
    while (!stack.empty()) {
        Level& level = stack.back();
        const tinyxml2::XMLElement* element = level.element;
        if (!element) {
            stack.pop_back();
            continue;
        }
        level.element = element->NextSiblingElement();
        const tinyxml2::XMLElement* firstChild = element->FirstChildElement();
        if (!firstChild)
            continue;
        const std::string name = element->Name();
        engine::CCDictionary* entry = engine::CCDictionary::create();
        nodeRoutinesArrayFor(level.container, name, name != level.previousName)->addObject(entry);
        level.previousName = name;
        if (firstChild->GetText())
            for (const tinyxml2::XMLElement* child = firstChild; child && child->GetText();
                 child = child->NextSiblingElement())
                entry->setObjectForKey(engine::CCString::create(child->GetText()), child->Name());
        stack.push_back({firstChild, entry, ""});
    }
    return result;
}

engine::CCCallFunc* createEffectCallback(FrameAnime* target)
{
    return engine::CCCallFunc::create(target, callfunc_selector(FrameAnime::finish));
}

RememberedPositionNode* RememberedPositionNode::create()
{
    auto* node = new RememberedPositionNode();
    node->init();
    node->autorelease();
    return node;
}

void setPositionAndRemember(RememberedPositionNode* node, const engine::CCPoint& point)
{
    if (!node)
        return;
    node->setPosition(point);
    node->m_remembered = point;
}

void setPositionAndRememberInts(RememberedPositionNode* node, int x, int y)
{
    setPositionAndRemember(node, engine::CCPoint(static_cast<float>(x), static_cast<float>(y)));
}

void setRememberedX(RememberedPositionNode* node, int x)
{
    if (node)
        setPositionAndRemember(node, engine::CCPoint(static_cast<float>(x), node->getRememberedPosition().y));
}

void setRememberedY(RememberedPositionNode* node, int y)
{
    if (node)
        setPositionAndRemember(node, engine::CCPoint(node->getRememberedPosition().x, static_cast<float>(y)));
}

void setVisibleWithParts(const NodeWithParts& node, bool visible)
{
    if (node.node)
        node.node->setVisible(visible);
    for (engine::CCNode* part : {node.first, node.second, node.third})
        if (part)
            part->setVisible(visible);
}

std::string mapTellerText(int id)
{
    return TextManager::shared()->getMapTellerText(std::to_string(id));
}
