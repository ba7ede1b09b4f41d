#include "Classes/ui/GameLayer.h"

#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/NodeOpacity.h"
#include "Classes/ui/NodeStatus.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/ScrollBar.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/particle_nodes/CCParticleSystem.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <algorithm>
#include <cmath>
#include <vector>

using engine::CCArray;
using engine::CCDelayTime;
using engine::CCDirector;
using engine::CCEaseOut;
using engine::CCEvent;
using engine::CCFiniteTimeAction;
using engine::CCMoveTo;
using engine::CCNode;
using engine::CCObject;
using engine::CCParticleSystem;
using engine::CCPoint;
using engine::CCScene;
using engine::CCSequence;
using engine::CCSize;
using engine::CCSpriteBatchNode;
using engine::CCTouch;
using engine::ccColor3B;
using engine::ccc3;

namespace {

GameLayer* g_gameLayerShared = nullptr;

// The children of a node as a plain list, so that removals during a walk are safe.
std::vector<CCNode*> gameLayerChildren(CCNode* node)
{
    std::vector<CCNode*> out;
    if (CCArray* children = node ? node->getChildren() : nullptr)
        for (unsigned int i = 0; i < children->count(); ++i)
            out.push_back(static_cast<CCNode*>(children->objectAtIndex(i)));
    return out;
}

} // namespace

GameLayer* GameLayer::shared()
{
    if (!g_gameLayerShared)
        g_gameLayerShared = new GameLayer();
    return g_gameLayerShared;
}

bool GameLayer::hasShared()
{
    return g_gameLayerShared != nullptr;
}

void GameLayer::purgeShared()
{
    if (g_gameLayerShared)
        g_gameLayerShared->release();
    g_gameLayerShared = nullptr;
}

float GameLayer::getLayerVerticalOffset()
{
    const CCSize& win = CCDirector::sharedDirector()->getWinSize();
    float usable = static_cast<float>(getUsableWinHeight());
    float offset = -(std::trunc(win.height) - usable) / 2.0f;
    if (isSystemBarEnabled())
        offset -= kSystemBarHeight / 2.0f;
    return offset;
}

GameLayer::GameLayer()
{
    m_layers = CCArray::createWithCapacity(kLayerCount);
    m_layers->retain();
    float offsetY = getLayerVerticalOffset();
    for (int i = 0; i < kLayerCount; ++i) {
        ScrlLayer* layer = new ScrlLayer();
        layer->init();
        if (i != kSystemBarLayer)
            layer->setOffset(0.0f, offsetY);
        layer->setNodePosition(CCPoint(0, 0));
        m_layers->addObject(layer);
        layer->release();
    }
    m_nodeStatuses = CCArray::create();
    m_nodeStatuses->retain();
}

GameLayer::~GameLayer()
{
    for (auto& entry : m_namedNodes)
        entry.second.node->release();
    m_namedNodes.clear();
    for (unsigned int i = 0; i < m_layers->count(); ++i) {
        ScrlLayer* layer = static_cast<ScrlLayer*>(m_layers->objectAtIndex(i));
        layer->removeScrollBar();
        if (layer->getParent())
            layer->removeFromParentAndCleanup(true);
        else
            layer->cleanup();
    }
    m_layers->release();
    m_nodeStatuses->release();
}

bool GameLayer::validIndex(int index, const char* operation) const
{
    if (index >= 0 && index < kLayerCount)
        return true;
    LogSink::write(std::string("GameLayer: ") + operation + " refused layer index " + std::to_string(index));
    return false;
}

void GameLayer::attachToScene(CCScene* scene)
{
    if (!scene)
        return;
    for (int i = 0; i < kLayerCount; ++i) {
        ScrlLayer* layer = getLayer(i);
        layer->startScrollUpdate();
        scene->addChild(layer, i);
    }
    m_faded = false;
    ensureSystemBarBackground();
}

void GameLayer::ensureSystemBarBackground()
{
    ScrlLayer* bar = getLayer(kSystemBarLayer);
    if (bar->getChildrenCount() > 0 || getLayerVerticalOffset() == 0.0f)
        return;
    addFillSprite(kSystemBarLayer, ccc3(0, 0, 0), 0, 255, 0.0f, 0.0f, static_cast<float>(getWindowWidth()),
                  kSystemBarHeight);
}

void GameLayer::removeAllLayersFromScene(CCScene* scene)
{
    if (!scene)
        return;
    for (int i = 0; i < kLayerCount; ++i) {
        ScrlLayer* layer = getLayer(i);
        if (layer->getParent() == scene)
            scene->removeChild(layer, false);
    }
}

ScrlLayer* GameLayer::getLayer(int index)
{
    if (!validIndex(index, "getLayer"))
        return nullptr;
    return static_cast<ScrlLayer*>(m_layers->objectAtIndex(static_cast<unsigned int>(index)));
}

bool GameLayer::hasFooter()
{
    return getLayer(kFooterLayer)->getChildrenCount() > 0;
}

bool GameLayer::hasHeader()
{
    return getLayer(kHeaderLayer)->getChildrenCount() > 0;
}

bool GameLayer::containsNode(int index, CCNode* node)
{
    ScrlLayer* layer = getLayer(index);
    return layer && node && node->getParent() == layer;
}

void GameLayer::scrollLayerBy(int index, const CCPoint& delta, float speed)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer)
        return;
    const CCPoint& from = layer->getScrollPosition();
    CCPoint target(from.x + delta.x, from.y + delta.y);
    // Velocities are touch deltas: x grows to the right, the scroll y grows as the finger
    // moves up, so both signs point the layer toward its target.
    auto toward = [speed](float d, float sign) { return d > 0 ? sign * speed : (d < 0 ? -sign * speed : 0.0f); };
    layer->startAutoScroll(CCPoint(toward(delta.x, 1.0f), toward(delta.y, -1.0f)), target);
}

void GameLayer::scrollLayerTo(int index, const CCPoint& target, float speed)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer)
        return;
    const CCPoint& from = layer->getScrollPosition();
    scrollLayerBy(index, CCPoint(target.x - from.x, target.y - from.y), speed);
}

bool GameLayer::hasRunningActions(int index)
{
    ScrlLayer* layer = getLayer(index);
    return layer && layer->getActionManager() && layer->getActionManager()->numberOfRunningActionsInTarget(layer) > 0;
}

float GameLayer::getScrollX(int index)
{
    ScrlLayer* layer = getLayer(index);
    return layer ? layer->getScrollX() : 0.0f;
}

float GameLayer::getScrollY(int index)
{
    ScrlLayer* layer = getLayer(index);
    return layer ? layer->getScrollY() : 0.0f;
}

CCNode* GameLayer::getNamedNode(const std::string& name) const
{
    auto it = m_namedNodes.find(name);
    return it == m_namedNodes.end() ? nullptr : it->second.node;
}

void GameLayer::setScrollLimit(int index, bool vertical, bool reversed, float length)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer)
        return;
    if (reversed) {
        layer->setReversed(true);
        if (vertical)
            layer->setVerticalRange(-length, 0.0f);
        else
            layer->setHorizontalRange(0.0f, length);
    } else if (vertical) {
        layer->setVerticalLength(length);
    } else {
        layer->setHorizontalLength(length);
    }
    ScrollBar* bar = layer->getScrollBar();
    if (!bar)
        return;
    float old = bar->getClampedValue();
    bar->setMax(length);
    if (old > bar->getMax())
        layer->setScrollPosition(CCPoint(layer->getScrollX(), bar->getMax()));
    else
        bar->updateKnob();
}

void GameLayer::addChildToLayer(int index, int zOrder, CCNode* node)
{
    ScrlLayer* layer = getLayer(index);
    if (layer && node)
        layer->addChild(node, zOrder);
}

void GameLayer::addChildToLayerDefaultZ(int index, CCNode* node)
{
    addChildToLayer(index, 0, node);
}

void GameLayer::addNodeAt(int index, CCNode* node, float x, float y, int zOrder)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer || !node)
        return;
    setNodeLayerIndex(node, index);
    node->setPosition(convertTopLeftPoint(x, y));
    layer->addChild(node, zOrder);
}

void GameLayer::addNodeAtOwnPosition(int index, CCNode* node)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer || !node)
        return;
    setNodeLayerIndex(node, index);
    layer->addChild(node, 0);
}

void GameLayer::addToLayer(int index, int zOrder, CCNode* node)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer || !node)
        return;
    node->retain();
    removeNode(node);
    layer->addChild(node, zOrder);
    node->release();
}

void GameLayer::readdNode(int index, int zOrder, CCNode* node, bool cleanup)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer || !node)
        return;
    node->retain();
    if (node->getParent() == layer)
        layer->removeChild(node, cleanup);
    layer->addChild(node, zOrder);
    node->release();
}

void GameLayer::addTouchObject(CCObject* node, int index)
{
    if (ScrlLayer* layer = getLayer(index))
        layer->addButton(node);
}

void GameLayer::removeTouchObject(CCObject* object, int index)
{
    if (ScrlLayer* layer = getLayer(index))
        layer->removeButton(object);
}

void GameLayer::forgetNamed(std::map<std::string, NamedNode>::iterator it)
{
    CCNode* node = it->second.node;
    m_namedNodes.erase(it);
    node->release();
}

void GameLayer::removeNamedNode(const std::string& name)
{
    auto it = m_namedNodes.find(name);
    if (it == m_namedNodes.end())
        return;
    removeNode(it->second.node);
    forgetNamed(it);
}

void GameLayer::removeChildFromLayer(int index, CCNode* node)
{
    removeChildFromLayerWith(index, node, true);
}

void GameLayer::removeChildFromLayerWith(int index, CCNode* node, bool cleanup)
{
    ScrlLayer* layer = getLayer(index);
    if (layer && node && node->getParent() == layer)
        layer->removeChild(node, cleanup);
}

void GameLayer::removeNode(CCNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < kLayerCount; ++i) {
        ScrlLayer* layer = getLayer(i);
        if (node->getParent() == layer) {
            layer->removeChild(node, true);
            return;
        }
    }
}

CCNode* GameLayer::getOrCreateFillRect(const std::string& name, int index, int zOrder, int opacity,
                                       const ccColor3B& colour, float x, float y, float width, float height)
{
    if (CCNode* existing = getNamedNode(name))
        return existing;
    if (!validIndex(index, "getOrCreateFillRect"))
        return nullptr;
    CCNode* fill = addFillSprite(index, colour, zOrder, opacity, x, y, width, height);
    if (!fill)
        return nullptr;
    fill->retain();
    m_namedNodes[name] = NamedNode{fill, index};
    return fill;
}

CCNode* GameLayer::addFillRect(const std::string& name, int index, const ccColor3B& colour, int zOrder, int opacity,
                               float x, float y, float width, float height)
{
    std::string key = name;
    if (key.empty()) {
        // An unnamed rectangle takes the key after the largest numeric key in use.
        long long largest = -1;
        for (const auto& entry : m_namedNodes) {
            const std::string& k = entry.first;
            if (k.empty() || k.size() > 18 || k.find_first_not_of("0123456789") != std::string::npos)
                continue;
            largest = std::max(largest, std::stoll(k));
        }
        key = std::to_string(largest + 1);
    }
    return getOrCreateFillRect(key, index, zOrder, opacity, colour, x, y, width, height);
}

CCNode* GameLayer::addDimRect(const std::string& name, int index, int zOrder, float x, float y, float width,
                              float height)
{
    return getOrCreateFillRect(name, index, zOrder, 180, ccc3(0, 0, 0), x, y, width, height);
}

void GameLayer::removeFillRects(int index)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer)
        return;
    for (auto it = m_namedNodes.begin(); it != m_namedNodes.end();) {
        auto next = std::next(it);
        if (it->second.layerIndex == index) {
            if (it->second.node->getParent() == layer)
                layer->removeChild(it->second.node, true);
            forgetNamed(it);
        }
        it = next;
    }
}

void GameLayer::removeWorkLayerFillRects()
{
    removeFillRects(2);
}

void GameLayer::removeAllFillRects()
{
    for (int i = 0; i < kLayerCount; ++i)
        removeFillRects(i);
}

bool GameLayer::isFillRect(CCNode* node) const
{
    for (const auto& entry : m_namedNodes)
        if (entry.second.node == node)
            return true;
    return false;
}

void GameLayer::setLayerVisible(int index, bool visible)
{
    if (ScrlLayer* layer = getLayer(index))
        layer->setVisible(visible);
}

void GameLayer::setLayersVisible(int first, int last, bool visible)
{
    for (int i = first; i <= last; ++i)
        setLayerVisible(i, visible);
}

void GameLayer::setLayers23To25Visible(bool visible)
{
    setLayersVisible(23, 25, visible);
}

void GameLayer::setLayerPosition(int index, float x, float y)
{
    if (ScrlLayer* layer = getLayer(index))
        layer->setNodePosition(CCPoint(x, y));
}

void GameLayer::resetWorkLayerPositions()
{
    for (int i = 2; i <= 69; ++i)
        setLayerPosition(i, 0, 0);
}

void GameLayer::resetSubHeaderPosition()
{
    setLayerPosition(71, 0, 0);
}

void GameLayer::resetFooterPosition()
{
    setLayerPosition(kFooterLayer, 0, 0);
}

void GameLayer::setLayerClipRect(int index, float x, float y, float width, float height)
{
    if (ScrlLayer* layer = getLayer(index))
        layer->setClipRect(x, y, width, height);
}

void GameLayer::setScrollEnabled(int first, int last, bool enabled)
{
    for (int i = first; i <= last; ++i)
        setLayerScrollEnabled(i, enabled);
}

void GameLayer::setLayersSlideEnabled(int first, int last, bool enabled)
{
    for (int i = first; i <= last; ++i)
        setLayerSlideEnabled(i, enabled);
}

void GameLayer::setLayerScrollEnabled(int index, bool enabled)
{
    if (ScrlLayer* layer = getLayer(index))
        layer->setScrollEnabled(enabled);
}

void GameLayer::setLayerSlideEnabled(int index, bool enabled)
{
    if (ScrlLayer* layer = getLayer(index))
        layer->setSlideEnabled(enabled);
}

bool GameLayer::touchBeganOnLayer(CCTouch* touch, CCEvent*, int index)
{
    ScrlLayer* layer = getLayer(index);
    return layer && touch && layer->onTouchBegan(touch);
}

bool GameLayer::touchMovedOnLayer(CCTouch* touch, CCEvent*, int index)
{
    ScrlLayer* layer = getLayer(index);
    return layer && touch && layer->onTouchMoved(touch);
}

bool GameLayer::touchEndedOnLayer(CCTouch* touch, CCEvent*, int index)
{
    ScrlLayer* layer = getLayer(index);
    return layer && touch && layer->onTouchEnded(touch);
}

void GameLayer::clearLayer(int index, bool reinit)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer || index == kSystemBarLayer)
        return;
    removeFillRects(index);
    if (reinit)
        layer->init();
    layer->setVisible(true);
    for (CCNode* child : gameLayerChildren(layer))
        if (dynamic_cast<CCSpriteBatchNode*>(child))
            child->removeAllChildrenWithCleanup(true);
    layer->removeAllChildrenWithCleanup(true);
    layer->removeAllButtons();
    layer->removeScrollBar();
}

void GameLayer::clearLayers(int first, int last, bool reinit)
{
    for (int i = first; i <= last; ++i)
        clearLayer(i, reinit);
}

void GameLayer::clearAllLayers()
{
    m_nodeStatuses->removeAllObjects();
    clearLayer(0, true);
    clearLayers(2, 71, true);
}

void GameLayer::setLayerOpacity(int index, int opacity)
{
    for (CCNode* child : gameLayerChildren(getLayer(index)))
        setNodeOpacity(child, opacity);
}

void GameLayer::hideAllLayers()
{
    for (int i = 0; i < kLayerCount; ++i)
        setLayerOpacity(i, 0);
}

NodeStatus* GameLayer::statusOf(CCNode* node) const
{
    for (unsigned int i = 0; i < m_nodeStatuses->count(); ++i) {
        NodeStatus* status = static_cast<NodeStatus*>(m_nodeStatuses->objectAtIndex(i));
        if (status->node == node)
            return status;
    }
    return nullptr;
}

int GameLayer::recordLayerOpacities(int index)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer || !layer->isVisible())
        return 0;
    std::vector<CCNode*> children = gameLayerChildren(layer);
    for (CCNode* child : children) {
        int opacity = getNodeOpacity(child);
        if (opacity < 0 || opacity == 255)
            continue;
        NodeStatus* status = statusOf(child);
        if (!status) {
            status = NodeStatus::create();
            status->node = child;
            status->layerIndex = index;
            m_nodeStatuses->addObject(status);
        }
        status->opacity = opacity;
    }
    return static_cast<int>(children.size());
}

void GameLayer::recordTargetOpacities()
{
    for (int i = 0; i < kLayerCount; ++i)
        recordLayerOpacities(i);
}

void GameLayer::hideLayerForFadeIn(int index)
{
    if (index == kSystemBarLayer || !getLayer(index))
        return;
    setLayerOpacity(index, 0);
    m_faded = true;
}

bool GameLayer::needsFadeIn()
{
    for (int i = 0; i < kSystemBarLayer; ++i)
        for (CCNode* child : gameLayerChildren(getLayer(i))) {
            int opacity = getNodeOpacity(child);
            if (opacity < 0)
                continue;
            NodeStatus* status = statusOf(child);
            if (opacity != (status ? status->opacity : 255))
                return true;
        }
    return false;
}

bool GameLayer::fadeInLayerStep(int index, int step)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer || index == kSystemBarLayer || !layer->isVisible() || layer->getChildrenCount() == 0)
        return true;
    bool allDone = true;
    // Nothing is added or removed during the step: the child list is walked in place.
    CCArray* children = layer->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        NodeOpacityHandle opacity(child);
        int current = opacity.get();
        if (current < 0)
            continue;
        NodeStatus* status = m_nodeStatuses->count() ? statusOf(child) : nullptr;
        int target = status ? status->opacity : 255;
        int value;
        int reach = target;
        if (!m_namedNodes.empty() && isFillRect(child)) {
            value = target;
        } else {
            value = std::min(target, current + step);
            // A sprite stops at its own maximum opacity.
            if (GameSprite* sprite = opacity.gameSprite())
                if (sprite->getMaxOpacity() < 255) {
                    reach = std::min(reach, sprite->getMaxOpacity());
                    value = std::min(value, reach);
                }
        }
        if (value != current)
            opacity.set(value);
        if (value < reach)
            allDone = false;
    }
    if (allDone)
        m_faded = false;
    return allDone;
}

bool GameLayer::fadeOutLayerStep(int index, int step)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer || index == kSystemBarLayer || !layer->isVisible() || layer->getChildrenCount() == 0)
        return true;
    bool allDone = true;
    for (CCNode* child : gameLayerChildren(layer)) {
        int current = getNodeOpacity(child);
        if (current == 0)
            continue;
        if (current > step)
            allDone = false;
        setNodeOpacity(child, std::max(current - step, 0));
    }
    if (allDone)
        m_faded = false;
    return allDone;
}

namespace {

bool gameLayerFadeSkips(int index)
{
    return index == 1 || index == GameLayer::kHeaderLayer || index == GameLayer::kFooterLayer;
}

} // namespace

bool GameLayer::fadeInLayersStep(int step)
{
    bool done = true;
    for (int i = 0; i < kLayerCount; ++i)
        if (!gameLayerFadeSkips(i) && !fadeInLayerStep(i, step))
            done = false;
    return done;
}

bool GameLayer::fadeOutLayersStep(int step)
{
    bool done = true;
    for (int i = 0; i < kLayerCount; ++i)
        if (!gameLayerFadeSkips(i) && !fadeOutLayerStep(i, step))
            done = false;
    return done;
}

void GameLayer::hideParticles(int index)
{
    if (index == kSystemBarLayer || !getLayer(index))
        return;
    for (CCNode* child : gameLayerChildren(getLayer(index)))
        if (dynamic_cast<CCParticleSystem*>(child))
            child->setVisible(false);
    m_faded = true;
}

void GameLayer::moveLayerFromTo(int index, const CCPoint& from, const CCPoint& to, float duration, float delayBefore,
                                float delayAfter, float easeRate)
{
    ScrlLayer* layer = getLayer(index);
    if (!layer || !layer->isSlideEnabled())
        return;
    layer->stopAllActions();
    if (layer->isScrollEnabled())
        layer->setVisible(true);
    layer->setNodePosition(from);
    CCPoint target = layer->toScreenPoint(to);
    CCFiniteTimeAction* move = CCEaseOut::create(CCMoveTo::create(duration, target), easeRate);
    layer->runAction(CCSequence::create(CCDelayTime::create(delayBefore), move, CCDelayTime::create(delayAfter),
                                        nullptr));
}

void GameLayer::slideInLayerFromLeft(int index, float duration, float delayAfter)
{
    moveLayerFromTo(index, CCPoint(-static_cast<float>(getScreenWidth()), 0), CCPoint(0, 0), duration, 0.0f,
                    delayAfter, 1.0f);
}

void GameLayer::slideInLayerFromRight(int index, float duration, float delayAfter)
{
    moveLayerFromTo(index, CCPoint(static_cast<float>(getScreenWidth()), 0), CCPoint(0, 0), duration, 0.0f,
                    delayAfter, 1.0f);
}

CCNode* GameLayer::findNodeByTag(int tag, int* layerIndex)
{
    for (int i = 0; i < kLayerCount; ++i)
        for (CCNode* child : gameLayerChildren(getLayer(i))) {
            CCNode* found = child->getTag() == tag ? child : child->getChildByTag(tag);
            if (found) {
                if (layerIndex)
                    *layerIndex = i;
                return found;
            }
        }
    if (layerIndex)
        *layerIndex = -1;
    return nullptr;
}

NodeStatus* GameLayer::findNodeStatusByTag(int tag)
{
    for (int i = 0; i < kLayerCount; ++i)
        for (CCNode* child : gameLayerChildren(getLayer(i))) {
            CCNode* found = nullptr;
            if (dynamic_cast<CCSpriteBatchNode*>(child)) {
                for (CCNode* inner : gameLayerChildren(child))
                    if (inner->getTag() == tag && dynamic_cast<GameSprite*>(inner)) {
                        found = inner;
                        break;
                    }
            } else {
                found = child->getTag() == tag ? child : child->getChildByTag(tag);
            }
            if (found) {
                NodeStatus* status = NodeStatus::create();
                status->node = found;
                status->layerIndex = i;
                return status;
            }
        }
    return nullptr;
}

float slideDuration(const CCPoint& from, const CCPoint& to)
{
    if (from.y == to.y)
        return std::fabs(to.x - from.x) * 0.002f;
    if (from.x == to.x)
        return std::fabs(to.y - from.y) * 0.002f;
    return 0.0f;
}

bool GameLayer::isAnyLayerAnimating()
{
    for (int i = 0; i < kLayerCount; ++i)
        if (hasRunningActions(i)) return true;
    return false;
}

bool GameLayer::isLayerAtHome(int index)
{
    ScrlLayer* layer = getLayer(index);
    return layer != nullptr && layer->getPositionX() == 0.0f;
}

void GameLayer::resetAllScrolls()
{
    for (int i = 0; i < kLayerCount; ++i)
        if (ScrlLayer* layer = getLayer(i)) layer->resetScroll();
}

ScrlLayer* GameLayer::findLayerOfNode(engine::CCNode* node)
{
    if (node == nullptr) return nullptr;
    for (int i = 0; i < kLayerCount; ++i) {
        ScrlLayer* layer = getLayer(i);
        if (layer != nullptr && node->getParent() == layer) return layer;
    }
    return nullptr;
}

bool GameLayer::isTouchInAnyLayer(engine::CCTouch* touch)
{
    if (touch == nullptr) return false;
    const engine::CCPoint gl = engine::CCDirector::sharedDirector()->convertToGL(touch->getLocationInView());
    for (int i = 0; i < kLayerCount; ++i) {
        ScrlLayer* layer = getLayer(i);
        if (layer == nullptr || !layer->isScrollEnabled() || !layer->isVisible())
            continue;
        if (layer->getClipRect().containsPoint(gl)) return true;
    }
    return false;
}
