#include "extensions/GUI/frame_actions/ActionObject.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "engine/actions/CCActionInstant.h"
#include "extensions/GUI/frame_actions/ActionNode.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <cstdlib>
#include <cstring>

namespace engine::extension {

ActionObject::ActionObject()
{
    m_actionNodeList = new CCArray();
    m_pScheduler = CCDirector::sharedDirector()->getScheduler();
    if (m_pScheduler)
        m_pScheduler->retain();
}

ActionObject::~ActionObject()
{
    if (m_pScheduler) {
        m_pScheduler->unscheduleSelector(schedule_selector(ActionObject::simulationActionUpdate), this);
        m_pScheduler->release();
    }
    if (m_callback)
        m_callback->release();
    m_actionNodeList->release();
}

void ActionObject::loadFromJson(const rapidjson::Value& json, CCObject* root)
{
    JsonValueReader* r = JsonValueReader::sharedJsonValueReader();
    setName(r->getStringValue(json, "name", ""));
    m_loop = r->getBoolValue(json, "loop", false);
    setUnitTime(r->getFloatValue(json, "unittime", 0.0f));
    const int count = r->getArrayCount(json, "actionnodelist", 0);
    const rapidjson::Value& list = r->getSubValue(json, "actionnodelist");
    for (int i = 0; i < count; ++i) {
        auto* node = new ActionNode();
        node->loadFromJson(r->getElement(list, i), root);
        node->setUnitTime(m_fUnitTime);
        m_actionNodeList->addObject(node);
        node->release();
    }
    computeTotalTime();
}

void ActionObject::loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node, CCObject* root)
{
    BinaryLayoutNode* children = node->getChildren(loader);
    for (int i = 0; i < node->getChildCount(); ++i) {
        const char* name = children[i].getName(loader);
        const char* value = children[i].getValue(loader);
        if (std::strcmp(name, "name") == 0) {
            setName(value);
        } else if (std::strcmp(name, "loop") == 0) {
            m_loop = std::atoi(value) == 1;
        } else if (std::strcmp(name, "unittime") == 0) {
            setUnitTime(float(std::atof(value)));
        } else if (std::strcmp(name, "actionnodelist") == 0) {
            BinaryLayoutNode* items = children[i].getChildren(loader);
            for (int k = 0; k < children[i].getChildCount(); ++k) {
                auto* actionNode = new ActionNode();
                actionNode->loadFromBinary(loader, &items[k], root);
                actionNode->setUnitTime(m_fUnitTime);
                m_actionNodeList->addObject(actionNode);
                actionNode->release();
            }
        }
    }
    computeTotalTime();
}

void ActionObject::computeTotalTime()
{
    float longest = 0.0f;
    for (unsigned int i = 0; i < m_actionNodeList->count(); ++i) {
        auto* node = static_cast<ActionNode*>(m_actionNodeList->objectAtIndex(i));
        // In floating point: frame indices come from files and may lie far apart.
        const float span = float(node->getLastFrameIndex()) - float(node->getFirstFrameIndex());
        if (span > longest)
            longest = span;
    }
    m_fTotalTime = longest * m_fUnitTime;
}

void ActionObject::setUnitTime(float seconds)
{
    m_fUnitTime = seconds;
    for (unsigned int i = 0; i < m_actionNodeList->count(); ++i)
        static_cast<ActionNode*>(m_actionNodeList->objectAtIndex(i))->setUnitTime(seconds);
}

void ActionObject::addActionNode(ActionNode* node)
{
    if (!node)
        return;
    m_actionNodeList->addObject(node);
    node->setUnitTime(m_fUnitTime);
}

void ActionObject::removeActionNode(ActionNode* node)
{
    if (node)
        m_actionNodeList->removeObject(node);
}

bool ActionObject::lostAWidget() const
{
    for (unsigned int i = 0; i < m_actionNodeList->count(); ++i)
        if (static_cast<ActionNode*>(m_actionNodeList->objectAtIndex(i))->hasLostTarget())
            return true;
    return false;
}

void ActionObject::play()
{
    stop();
    setTime(0.0f);
    // The screen this animation belonged to is (partly) gone: nothing is left to wait for.
    if (lostAWidget())
        return;
    for (unsigned int i = 0; i < m_actionNodeList->count(); ++i)
        static_cast<ActionNode*>(m_actionNodeList->objectAtIndex(i))->play();
    // The check repeats until the tracks are done, for a single run as for a loop.
    if (m_pScheduler)
        m_pScheduler->scheduleSelector(schedule_selector(ActionObject::simulationActionUpdate), this, 0.0f,
                                       kCCRepeatForever, 0.0f, false);
    m_bPlaying = true;
}

void ActionObject::play(CCCallFunc* callback)
{
    play();
    if (callback)
        callback->retain();
    if (m_callback)
        m_callback->release();
    m_callback = callback;
}

void ActionObject::stop()
{
    for (unsigned int i = 0; i < m_actionNodeList->count(); ++i)
        static_cast<ActionNode*>(m_actionNodeList->objectAtIndex(i))->stop();
    if (m_pScheduler)
        m_pScheduler->unscheduleSelector(schedule_selector(ActionObject::simulationActionUpdate), this);
    m_bPlaying = false;
}

void ActionObject::setTime(float seconds)
{
    m_currentTime = seconds;
    for (unsigned int i = 0; i < m_actionNodeList->count(); ++i)
        static_cast<ActionNode*>(m_actionNodeList->objectAtIndex(i))->updateToTime(seconds);
}

void ActionObject::simulationActionUpdate(float)
{
    if (lostAWidget()) {
        stop();
        return;
    }
    for (unsigned int i = 0; i < m_actionNodeList->count(); ++i)
        if (!static_cast<ActionNode*>(m_actionNodeList->objectAtIndex(i))->isDoneOnce())
            return;
    // Kept alive through the callback, which may drop the last other reference.
    retain();
    if (m_callback)
        m_callback->execute();
    if (m_loop) {
        play();
    } else if (m_bPlaying) {
        if (m_pScheduler)
            m_pScheduler->unscheduleSelector(schedule_selector(ActionObject::simulationActionUpdate), this);
        m_bPlaying = false;
    }
    release();
}

} // namespace engine::extension
