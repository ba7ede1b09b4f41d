#include "extensions/scene/TriggerMng.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/script_support/CCScriptSupport.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/csb/BinaryLayoutNode.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/scene/TriggerObj.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine::extension {

namespace {

TriggerMng* s_sharedTriggerMng = nullptr;

// The child of the binary root node that holds the trigger list.
constexpr int kTriggerMngBinaryListChild = 13;

}  // namespace

TriggerMng* TriggerMng::sharedTriggerMng()
{
    if (s_sharedTriggerMng == nullptr) {
        s_sharedTriggerMng = new TriggerMng();
    }
    return s_sharedTriggerMng;
}

void TriggerMng::destroyInstance()
{
    TriggerMng* manager = s_sharedTriggerMng;
    s_sharedTriggerMng = nullptr;
    delete manager;
}

TriggerMng::TriggerMng()
{
    m_triggerObjs = new CCDictionary();
}

TriggerMng::~TriggerMng()
{
    removeAll();
    CC_SAFE_RELEASE(m_eventTriggers);
    CC_SAFE_RELEASE(m_triggerObjs);
    while (!m_movementDispatchers.empty()) {
        removeArmatureAllMovementCallBack(m_movementDispatchers.begin()->first);
    }
}

void TriggerMng::parseJson(const rapidjson::Value& root)
{
    JsonValueReader* reader = JsonValueReader::sharedJsonValueReader();
    const int count = reader->getArrayCount(root, "Triggers", 0);
    if (CCScriptEngineProtocol* scriptEngine = CCScriptEngineManager::installedScriptEngine()) {
        if (count > 0) {
            rapidjson::StringBuffer buffer(nullptr, 256);
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            reader->getSubValue(root, "Triggers").Accept(writer);
            scriptEngine->parseConfig(kScriptConfigTypeEditorData, buffer.GetString());
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        TriggerObj* trigger = TriggerObj::create();
        trigger->loadFromJson(reader->getValueFromArray(root, "Triggers", i));
        addTrigger(trigger);
    }
}

void TriggerMng::parseBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* root)
{
    if (loader == nullptr || root == nullptr || root->getChildCount() <= kTriggerMngBinaryListChild) {
        return;
    }
    BinaryLayoutNode* list = &root->getChildren(loader)[kTriggerMngBinaryListChild];
    BinaryLayoutNode* items = list->getChildren(loader);
    for (int i = 0; i < list->getChildCount(); ++i) {
        TriggerObj* trigger = TriggerObj::create();
        trigger->loadFromBinary(loader, &items[i]);
        addTrigger(trigger);
    }
}

void TriggerMng::addTrigger(TriggerObj* trigger)
{
    for (const int event : trigger->getEvents()) {
        add(static_cast<unsigned int>(event), trigger);
    }
    m_triggerObjs->setObjectForIntKey(trigger, static_cast<intptr_t>(trigger->getId()));
}

bool TriggerMng::add(unsigned int event, TriggerObj* trigger)
{
    if (m_eventTriggers == nullptr) {
        m_eventTriggers = new CCDictionary();
    }
    auto* list = dynamic_cast<CCArray*>(m_eventTriggers->objectForIntKey(event));
    if (list == nullptr) {
        list = CCArray::create();
    }
    if (!list->containsObject(trigger)) {
        list->addObject(trigger);
        m_eventTriggers->setObjectForIntKey(list, event);
    }
    return true;
}

CCArray* TriggerMng::get(unsigned int event) const
{
    return m_eventTriggers != nullptr ? dynamic_cast<CCArray*>(m_eventTriggers->objectForIntKey(event)) : nullptr;
}

TriggerObj* TriggerMng::getTriggerObj(unsigned int id) const
{
    return findTriggerObj(id);
}

TriggerObj* TriggerMng::findTriggerObj(unsigned int id) const
{
    return m_triggerObjs != nullptr ? dynamic_cast<TriggerObj*>(m_triggerObjs->objectForIntKey(id)) : nullptr;
}

bool TriggerMng::remove(unsigned int event, TriggerObj* trigger)
{
    CCArray* list = get(event);
    if (list == nullptr) {
        return false;
    }
    if (list->containsObject(trigger)) {
        trigger->removeAll();
        list->removeObject(trigger);
    }
    return true;
}

bool TriggerMng::removeTriggerObj(unsigned int id)
{
    TriggerObj* trigger = findTriggerObj(id);
    if (trigger == nullptr) {
        return false;
    }
    trigger->retain();  // the lists may hold the last references
    for (const int event : trigger->getEvents()) {
        remove(static_cast<unsigned int>(event), trigger);
    }
    m_triggerObjs->removeObjectForIntKey(id);
    trigger->release();
    return true;
}

bool TriggerMng::removeEventTriggers(int event)
{
    CCArray* list = get(static_cast<unsigned int>(event));
    if (list == nullptr) {
        return false;
    }
    for (CCObject* object : *list) {
        static_cast<TriggerObj*>(object)->removeAll();
    }
    m_eventTriggers->removeObjectForIntKey(static_cast<unsigned int>(event));
    return true;
}

void TriggerMng::removeAll()
{
    if (m_eventTriggers == nullptr) {
        return;
    }
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_eventTriggers, element)
    {
        if (auto* list = dynamic_cast<CCArray*>(element->getObject())) {
            for (CCObject* object : *list) {
                static_cast<TriggerObj*>(object)->removeAll();
            }
        }
    }
    m_eventTriggers->removeAllObjects();
}

void TriggerMng::dispatchTriggerEvent(unsigned int event)
{
    CCArray* list = get(event);
    if (list == nullptr) {
        return;
    }
    // Actions may add or remove triggers; run the ones listed when the event came.
    CCArray* snapshot = CCArray::create();
    snapshot->addObjectsFromArray(list);
    for (CCObject* object : *snapshot) {
        auto* trigger = static_cast<TriggerObj*>(object);
        if (trigger->detect()) {
            trigger->done();
        }
    }
}

}  // namespace engine::extension

namespace engine::extension {

void TriggerMng::addArmatureMovementCallBack(CCArmature* armature, CCObject* target,
                                             SEL_MovementEventCallFunc callFunc)
{
    if (armature == nullptr || target == nullptr || callFunc == nullptr) {
        return;
    }
    auto found = m_movementDispatchers.find(armature);
    if (found == m_movementDispatchers.end()) {
        auto* dispatcher = new ArmatureMovementDispatcher();
        armature->retain();
        armature->getAnimation()->setMovementEventCallFunc(
            dispatcher, movementEvent_selector(ArmatureMovementDispatcher::animationEvent));
        found = m_movementDispatchers.emplace(armature, dispatcher).first;
    }
    found->second->addAnimationEventCallBack(target, callFunc);
}

void TriggerMng::removeArmatureMovementCallBack(CCArmature* armature, CCObject* target,
                                                SEL_MovementEventCallFunc callFunc)
{
    if (armature == nullptr || target == nullptr || callFunc == nullptr) {
        return;
    }
    const auto found = m_movementDispatchers.find(armature);
    if (found != m_movementDispatchers.end()) {
        found->second->removeAnimationEventCallBack(target, callFunc);
    }
}

void TriggerMng::removeArmatureAllMovementCallBack(CCArmature* armature)
{
    const auto found = m_movementDispatchers.find(armature);
    if (found == m_movementDispatchers.end()) {
        return;
    }
    ArmatureMovementDispatcher* dispatcher = found->second;
    m_movementDispatchers.erase(found);
    // Events already queued for the dispatcher are dropped with the receiver.
    armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    dispatcher->release();
    armature->release();
}

}  // namespace engine::extension
