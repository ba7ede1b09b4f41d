#include "Classes/util/LayoutNodeHelpers.h"

#include "Classes/net/UserState.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCScheduler.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"

engine::CCSize getDesignScreenSize(int screenKind)
{
    if (screenKind == 4) return engine::CCSize(640.0f, 960.0f);
    if (screenKind == 9) return engine::CCSize(640.0f, 1024.0f);
    return engine::CCSize(640.0f, 1136.0f);
}

namespace {

void layoutNodeShowFor(engine::CCNode* node, float seconds)
{
    node->setVisible(true);
    node->runAction(engine::CCSequence::create(engine::CCDelayTime::create(seconds), engine::CCHide::create(), nullptr));
}

} // namespace

void flashThenHide(engine::CCNode* node)
{
    if (node != nullptr) layoutNodeShowFor(node, 0.5f);
}

void showBriefly(engine::CCNode* node)
{
    if (node != nullptr) layoutNodeShowFor(node, 0.2f);
}

void setNodesVisible(engine::CCArray* nodes, bool visible)
{
    if (nodes == nullptr) return;
    for (unsigned int i = 0; i < nodes->count(); ++i)
        static_cast<engine::CCNode*>(nodes->objectAtIndex(i))->setVisible(visible);
}

void addDoubledNode(engine::CCArray* nodes, engine::CCNode* node)
{
    if (nodes == nullptr || node == nullptr) return;
    node->setScale(node->getScale() * 2.0f);
    nodes->addObject(node);
}

void addHiddenNode(engine::CCArray* nodes, engine::CCNode* node)
{
    if (nodes == nullptr || node == nullptr) return;
    node->setVisible(false);
    if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(node)) rgba->setOpacity(0);
    nodes->addObject(node);
}

void resumeNodeTree(engine::CCNode* node)
{
    if (node == nullptr) return;
    if (engine::CCArray* children = node->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            static_cast<engine::CCNode*>(children->objectAtIndex(i))->resumeSchedulerAndActions();
    node->resumeSchedulerAndActions();
}

void scheduleObjectUpdate(engine::CCObject* object)
{
    if (object == nullptr) return;
    engine::CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(object, 0, false);
}

void unscheduleObjectUpdate(engine::CCObject* object)
{
    if (object == nullptr) return;
    engine::CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(object);
}

void SixPartHolder::setup(int value, engine::CCNode* const (&parts)[6], float x, float y, float z)
{
    for (int i = 0; i < 6; ++i) {
        m_parts[i] = parts[i];
        if (parts[i] == nullptr) continue;
        parts[i]->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
        if (i == 0) continue;
        if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(parts[i]))
            rgba->setOpacity(static_cast<unsigned char>(static_cast<int>(m_opacity)));
    }
    m_value = value;
    const bool tall = UserState::shared()->getScreenKind() == 9;
    m_offsetX = tall ? x - 10.0f : x;
    m_offsetY = tall ? y - 1.0f : y;
    m_offsetZ = tall ? z - 5.0f : z;
}
