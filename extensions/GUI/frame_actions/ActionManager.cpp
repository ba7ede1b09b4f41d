#include "extensions/GUI/frame_actions/ActionManager.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "extensions/GUI/frame_actions/ActionObject.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <cstring>
#include <string>

namespace engine::extension {

namespace {

ActionManager* s_sharedFrameActionManager = nullptr;

std::string actionManagerFileName(const char* path)
{
    const std::string text = path ? path : "";
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

} // namespace

ActionManager* ActionManager::sharedActionManager()
{
    if (!s_sharedFrameActionManager)
        s_sharedFrameActionManager = new ActionManager();
    return s_sharedFrameActionManager;
}

void ActionManager::destroyInstance()
{
    ActionManager* manager = s_sharedFrameActionManager;
    s_sharedFrameActionManager = nullptr;
    delete manager;
}

ActionManager::ActionManager()
{
    m_pActionDic = new CCDictionary();
}

ActionManager::~ActionManager()
{
    m_pActionDic->removeAllObjects();
    m_pActionDic->release();
}

void ActionManager::loadFromJson(const char* filePath, const rapidjson::Value& root, CCObject* rootWidget)
{
    JsonValueReader* r = JsonValueReader::sharedJsonValueReader();
    CCArray* actions = CCArray::create();
    const int count = r->getArrayCount(root, "actionlist", 0);
    const rapidjson::Value& list = r->getSubValue(root, "actionlist");
    for (int i = 0; i < count; ++i) {
        auto* action = new ActionObject();
        action->loadFromJson(r->getElement(list, i), rootWidget);
        actions->addObject(action);
        action->release();
    }
    m_pActionDic->setObjectForKey(actions, actionManagerFileName(filePath));
}

void ActionManager::loadFromBinary(const char* filePath, CCObject* rootWidget, BinaryLayoutLoader* loader, BinaryLayoutNode* rootNode)
{
    CCArray* actions = CCArray::create();
    BinaryLayoutNode* children = rootNode ? rootNode->getChildren(loader) : nullptr;
    for (int i = 0; children && i < rootNode->getChildCount(); ++i) {
        if (std::strcmp(children[i].getName(loader), "actionlist") != 0)
            continue;
        BinaryLayoutNode* items = children[i].getChildren(loader);
        for (int k = 0; k < children[i].getChildCount(); ++k) {
            auto* action = new ActionObject();
            action->loadFromBinary(loader, &items[k], rootWidget);
            actions->addObject(action);
            action->release();
        }
        break;
    }
    m_pActionDic->setObjectForKey(actions, actionManagerFileName(filePath));
}

CCArray* ActionManager::getActionsOfFile(const char* fileName)
{
    return dynamic_cast<CCArray*>(m_pActionDic->objectForKey(fileName ? fileName : ""));
}

ActionObject* ActionManager::getActionByName(const char* fileName, const char* actionName)
{
    CCArray* actions = getActionsOfFile(fileName);
    if (!actions || !actionName)
        return nullptr;
    for (unsigned int i = 0; i < actions->count(); ++i) {
        auto* action = static_cast<ActionObject*>(actions->objectAtIndex(i));
        if (std::strcmp(action->getName(), actionName) == 0)
            return action;
    }
    return nullptr;
}

ActionObject* ActionManager::playActionByName(const char* fileName, const char* actionName)
{
    ActionObject* action = getActionByName(fileName, actionName);
    if (action)
        action->play();
    return action;
}

ActionObject* ActionManager::playActionByName(const char* fileName, const char* actionName, CCCallFunc* callback)
{
    ActionObject* action = getActionByName(fileName, actionName);
    if (action)
        action->play(callback);
    return action;
}

void ActionManager::releaseActions() { m_pActionDic->removeAllObjects(); }

} // namespace engine::extension
