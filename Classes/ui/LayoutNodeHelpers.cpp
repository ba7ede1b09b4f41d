#include "Classes/ui/LayoutNodeHelpers.h"

#include "Classes/app/GameScene.h"
#include "Classes/net/UserState.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabel.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCScheduler.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"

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

void confirmAndClosePopup(GameScene* popup)
{
    if (popup == nullptr) return;
    GameScene::dispatchPopupResult(popup->getAnswerTarget(), popup->getAnswerPopupId(), true);
    popup->popScene(false, true);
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

void scheduleUpdatesWhereFlagged(engine::CCArray* nodes)
{
    if (nodes == nullptr) return;
    engine::CCObject* object = nullptr;
    CCARRAY_FOREACH(nodes, object)
    {
        auto* node = dynamic_cast<UpdateFlagNode*>(object);
        if (node == nullptr || !node->hasUpdateFlag()) continue;
        // Registered like a plain object's update: the node need not be on a running scene yet.
        scheduleObjectUpdate(node);
        node->setUpdateFlag(false);
    }
}

UpdateFlagNode* UpdateFlagNode::create()
{
    auto* node = new UpdateFlagNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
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

void FivePartHolder::setParts(engine::CCNode* const (&parts)[5], BitmapLabelEx* label)
{
    for (int i = 0; i < 5; ++i)
        m_parts[i] = parts[i];
    m_label = label;
}

void FivePartHolder::setOpacity(int opacity)
{
    const auto value = static_cast<unsigned char>(opacity);
    for (engine::CCNode* part : m_parts)
        if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(part)) rgba->setOpacity(value);
    // The label's glyphs are sprites of their own: they take the opacity through the label.
    if (m_label != nullptr) m_label->setLabelOpacity(opacity);
}

void SlidingRow::shift(float dx)
{
    if (first != nullptr) first->setPositionX(first->getPositionX() + dx);
    if (anchor == nullptr) return;
    anchorX += dx;
    anchor->setPosition(anchorX, anchorY);
    if (second != nullptr) second->setPositionX(second->getPositionX() + dx);
    if (label != nullptr) label->setPosition(label->getPositionX() + dx, label->getPositionY());
    for (engine::CCNode* node : {further[0], further[1], further[2], last})
        if (node != nullptr) node->setPositionX(node->getPositionX() + dx);
}

void cullListItemsToWindow(const ListWindowHolder& holder)
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(holder.layerIndex);
    if (layer == nullptr || holder.window == nullptr) return;
    const float top = layer->getScrollY() + holder.window->getY();
    const float bottom = top + holder.window->getHeight();
    const float screenHeight = engine::CCDirector::sharedDirector()->getWinSize().height;
    const auto inside = [top, bottom](float y) { return y >= top && y <= bottom; };
    for (engine::CCNode* item : holder.items) {
        if (item == nullptr) break;
        const float height = item->getContentSize().height * item->getScaleY();
        const float glY = item->getPosition().y;
        const float topEdge = screenHeight - (glY + height * (1.0f - item->getAnchorPoint().y));
        const float bottomEdge = screenHeight - (glY - height * item->getAnchorPoint().y);
        item->setVisible(inside(topEdge) || inside(bottomEdge));
    }
}

engine::CCAction* placeNodeWithSlideIn(LayoutCacheList* layouts, int layerIndex, const std::string& layoutKey,
                                       engine::CCNode* node)
{
    const LayoutCache* entry = layouts != nullptr ? layouts->getObject(layoutKey) : nullptr;
    if (entry == nullptr || node == nullptr) return nullptr;
    setNodeSize(node, entry->getWidth(), entry->getHeight());
    GameLayer::shared()->addChildToLayer(layerIndex, 0, node);
    const engine::CCPoint home = convertTopLeftPoint(entry->getX(), entry->getY());
    node->setPosition(convertTopLeftPoint(entry->getX() + static_cast<float>(getScreenWidth()), entry->getY()));
    engine::CCAction* slide = engine::CCSequence::create(
        engine::CCEaseOut::create(engine::CCMoveTo::create(0.3f, home), 2.0f), engine::CCDelayTime::create(0.2f),
        nullptr);
    return node->runAction(slide);
}

StringLabel* addStringLabelToLayer(int layerIndex, const std::string& text, const engine::ccColor3B& color,
                                   int alignment, int fontSize, const std::string& fontName, float x, float y)
{
    StringLabel* label = StringLabel::create(text, color, alignment, fontName, fontSize, x, y, 0, 0);
    GameLayer::shared()->addChildToLayer(layerIndex, 0, label);
    return label;
}

SpriteButton* createHighlightButtonFromTextures(int layerIndex, int buttonId, engine::CCTexture2D* normal,
                                                engine::CCTexture2D* highlight, float x, float y)
{
    if (normal == nullptr) return nullptr;
    GameSprite* normalImage = GameSprite::createWithTexture(normal);
    GameSprite* highlightImage = highlight != nullptr ? GameSprite::createWithTexture(highlight) : nullptr;
    return createHighlightSpriteButton(layerIndex, buttonId, 0, normalImage, highlightImage, x, y);
}
