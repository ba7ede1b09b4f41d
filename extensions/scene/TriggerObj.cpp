#include "extensions/scene/TriggerObj.h"

#include "engine/CCArray.h"
#include "extensions/csb/BinaryLayoutNode.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/scene/BaseTriggerAction.h"
#include "extensions/scene/BaseTriggerCondition.h"
#include "extensions/scene/SceneComponentData.h"

#include <cstring>

namespace engine::extension {

TriggerObj* TriggerObj::create()
{
    auto* trigger = new TriggerObj();
    if (!trigger->init()) {
        delete trigger;
        return nullptr;
    }
    trigger->autorelease();
    return trigger;
}

TriggerObj::~TriggerObj()
{
    CC_SAFE_RELEASE(m_conditions);
    CC_SAFE_RELEASE(m_actions);
}

bool TriggerObj::init()
{
    m_conditions = new CCArray();
    m_actions = new CCArray();
    return m_conditions->init() && m_actions->init();
}

bool TriggerObj::detect()
{
    if (!m_enabled || m_conditions->count() == 0) {
        return true;
    }
    for (CCObject* object : *m_conditions) {
        if (object == nullptr) {
            break;
        }
        if (static_cast<BaseTriggerCondition*>(object)->detect()) {
            return true;
        }
    }
    return false;
}

void TriggerObj::done()
{
    if (!m_enabled || m_actions->count() == 0) {
        return;
    }
    // An action may change the list (a trigger that clears itself); run the actions held now.
    CCArray* actions = CCArray::create();
    actions->addObjectsFromArray(m_actions);
    for (CCObject* object : *actions) {
        if (object == nullptr) {
            break;
        }
        static_cast<BaseTriggerAction*>(object)->done();
    }
}

void TriggerObj::removeAll()
{
    for (CCObject* object : *m_conditions) {
        static_cast<BaseTriggerCondition*>(object)->removeAll();
    }
    m_conditions->removeAllObjects();
    for (CCObject* object : *m_actions) {
        static_cast<BaseTriggerAction*>(object)->removeAll();
    }
    m_actions->removeAllObjects();
}

template <class Base>
Base* TriggerObj::createByName(const char* className)
{
    if (className == nullptr) {
        return nullptr;
    }
    return dynamic_cast<Base*>(ObjectFactory::sharedFactory()->createObject(className));
}

void TriggerObj::loadFromJson(const rapidjson::Value& json)
{
    JsonValueReader* reader = JsonValueReader::sharedJsonValueReader();
    m_id = static_cast<unsigned int>(reader->getIntValue(json, "id", 0));

    const int conditionCount = reader->getArrayCount(json, "conditions", 0);
    for (int i = 0; i < conditionCount; ++i) {
        const rapidjson::Value& element = reader->getValueFromArray(json, "conditions", i);
        auto* condition = createByName<BaseTriggerCondition>(reader->getStringValue(element, "classname", nullptr));
        if (condition != nullptr) {
            condition->loadFromJson(element);
            m_conditions->addObject(condition);
        }
    }

    const int actionCount = reader->getArrayCount(json, "actions", 0);
    for (int i = 0; i < actionCount; ++i) {
        const rapidjson::Value& element = reader->getValueFromArray(json, "actions", i);
        auto* action = createByName<BaseTriggerAction>(reader->getStringValue(element, "classname", nullptr));
        if (action != nullptr) {
            action->loadFromJson(element);
            m_actions->addObject(action);
        }
    }

    const int eventCount = reader->getArrayCount(json, "events", 0);
    for (int i = 0; i < eventCount; ++i) {
        const int event = reader->getIntValue(reader->getValueFromArray(json, "events", i), "id", 0);
        if (event >= 0) {
            m_events.push_back(event);
        }
    }
}

void TriggerObj::loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node)
{
    if (node == nullptr) {
        return;
    }
    BinaryLayoutNode* children = node->getChildren(loader);
    for (int i = 0; i < node->getChildCount(); ++i) {
        BinaryLayoutNode* child = &children[i];
        const char* name = child->getName(loader);
        BinaryLayoutNode* items = child->getChildren(loader);
        const int itemCount = child->getChildCount();
        if (std::strcmp(name, "id") == 0) {
            m_id = static_cast<unsigned int>(SceneComponentData::intOfText(child->getValue(loader)));
        } else if (std::strcmp(name, "conditions") == 0 || std::strcmp(name, "actions") == 0) {
            const bool conditions = name[0] == 'c';
            for (int j = 0; j < itemCount; ++j) {
                BinaryLayoutNode* item = &items[j];
                if (item->getChildCount() < 1) {
                    continue;
                }
                BinaryLayoutNode* parts = item->getChildren(loader);
                const char* className = parts[0].getValue(loader);
                BinaryLayoutNode* data = item->getChildCount() > 1 ? &parts[1] : nullptr;
                if (conditions) {
                    if (auto* condition = createByName<BaseTriggerCondition>(className)) {
                        condition->loadFromBinary(loader, data);
                        m_conditions->addObject(condition);
                    }
                } else if (auto* action = createByName<BaseTriggerAction>(className)) {
                    action->loadFromBinary(loader, data);
                    m_actions->addObject(action);
                }
            }
        } else if (std::strcmp(name, "events") == 0) {
            for (int j = 0; j < itemCount; ++j) {
                if (items[j].getChildCount() < 1) {
                    continue;
                }
                const int event = SceneComponentData::intOfText(items[j].getChildren(loader)[0].getValue(loader));
                if (event >= 0) {
                    m_events.push_back(event);
                }
            }
        }
    }
}

}  // namespace engine::extension
