#include "extensions/GUI/widgets/Widget.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "extensions/GUI/widgets/Layout.h"
#include "extensions/GUI/widgets/LayoutParameter.h"
#include "extensions/GUI/widgets/WidgetRenderer.h"

#include <algorithm>
#include <cstring>

namespace engine::ui {

namespace {

// Widget children are widgets; an entry of any other kind is passed over.
Widget* widgetAt(CCArray* array, unsigned int index)
{
    return dynamic_cast<Widget*>(array->objectAtIndex(index));
}

float widgetRatio(float value, float whole)
{
    return whole > 0.0f ? value / whole : 0.0f;
}

} // namespace

Widget::Widget() = default;

Widget::~Widget()
{
    // Taken out first: an observer may remove itself (or another) while it is told.
    std::vector<WidgetDestructionObserver*> observers;
    observers.swap(m_destructionObservers);
    for (WidgetDestructionObserver* observer : observers)
        observer->widgetDestroyed(this);
    m_touchEventListener = nullptr;
    m_touchEventSelector = nullptr;
    if (m_widgetChildren) {
        m_widgetChildren->removeAllObjects();
        m_widgetChildren->release();
    }
    if (m_layoutParameterDictionary) {
        m_layoutParameterDictionary->removeAllObjects();
        m_layoutParameterDictionary->release();
    }
    if (m_nodes) {
        m_nodes->removeAllObjects();
        m_nodes->release();
    }
    if (m_attachedObject)
        m_attachedObject->release();
}

void Widget::addDestructionObserver(WidgetDestructionObserver* observer)
{
    if (observer && std::find(m_destructionObservers.begin(), m_destructionObservers.end(), observer) == m_destructionObservers.end())
        m_destructionObservers.push_back(observer);
}

void Widget::removeDestructionObserver(WidgetDestructionObserver* observer)
{
    m_destructionObservers.erase(std::remove(m_destructionObservers.begin(), m_destructionObservers.end(), observer),
                                 m_destructionObservers.end());
}

Widget* Widget::create()
{
    Widget* widget = new Widget();
    if (widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

bool Widget::init()
{
    if (!CCNodeRGBA::init())
        return false;
    m_widgetChildren = new CCArray();
    m_layoutParameterDictionary = new CCDictionary();
    m_nodes = new CCArray();
    initRenderer();
    m_bright = true;
    m_brightStyle = BrightStyleNormal;
    onPressStateNormal();
    setIgnoreSize(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    return true;
}

// ---- children and nodes -------------------------------------------------------------

void Widget::addChild(CCNode* child) { addChild(child, child->getZOrder(), child->getTag()); }

void Widget::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child->getTag()); }

void Widget::addChild(CCNode* child, int zOrder, int tag)
{
    if (!child)
        return;
    CCNodeRGBA::addChild(child, zOrder, tag);
    m_widgetChildren->addObject(child);
}

CCNode* Widget::getChildByTag(int tag)
{
    if (!m_widgetChildren)
        return nullptr;
    for (unsigned int i = 0; i < m_widgetChildren->count(); ++i) {
        auto* child = static_cast<CCNode*>(m_widgetChildren->objectAtIndex(i));
        if (!child)
            return nullptr;
        if (child->getTag() == tag)
            return child;
    }
    return nullptr;
}

Widget* Widget::getChildByName(const char* name)
{
    if (!name || !m_widgetChildren)
        return nullptr;
    for (unsigned int i = 0; i < m_widgetChildren->count(); ++i) {
        Widget* child = widgetAt(m_widgetChildren, i);
        if (child && child->m_name == name)
            return child;
    }
    return nullptr;
}

CCArray* Widget::getChildren() const { return m_widgetChildren; }

unsigned int Widget::getChildrenCount() const { return m_widgetChildren ? m_widgetChildren->count() : 0; }

void Widget::removeFromParent() { removeFromParentAndCleanup(true); }

void Widget::removeFromParentAndCleanup(bool cleanup) { CCNodeRGBA::removeFromParentAndCleanup(cleanup); }

void Widget::removeChild(CCNode* child) { removeChild(child, true); }

void Widget::removeChild(CCNode* child, bool cleanup)
{
    if (!child)
        return;
    // The list still holds the child while it leaves the node tree.
    CCNodeRGBA::removeChild(child, cleanup);
    m_widgetChildren->removeObject(child);
}

void Widget::removeChildByTag(int tag) { removeChildByTag(tag, true); }

void Widget::removeChildByTag(int tag, bool cleanup)
{
    if (CCNode* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Widget::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Widget::removeAllChildrenWithCleanup(bool cleanup)
{
    // Each child is taken out of the node tree in list order, then the list is emptied.
    for (unsigned int i = 0; i < m_widgetChildren->count(); ++i)
        CCNodeRGBA::removeChild(static_cast<CCNode*>(m_widgetChildren->objectAtIndex(i)), cleanup);
    m_widgetChildren->removeAllObjects();
}

void Widget::sortAllChildren()
{
    m_reorderWidgetChildDirty = m_reorderChildDirty;
    if (m_children)
        CCNodeRGBA::sortAllChildren();
    if (!m_reorderWidgetChildDirty)
        return;
    // Stable insertion sort by z order, then order of arrival.
    CCObject** items = m_widgetChildren->begin();
    const unsigned int n = m_widgetChildren->count();
    for (unsigned int i = 1; i < n; ++i) {
        CCObject* item = items[i];
        auto* node = static_cast<CCNode*>(item);
        int j = static_cast<int>(i) - 1;
        while (j >= 0) {
            auto* other = static_cast<CCNode*>(items[j]);
            const bool before = node->getZOrder() < other->getZOrder() ||
                                (node->getZOrder() == other->getZOrder() &&
                                 node->getOrderOfArrival() < other->getOrderOfArrival());
            if (!before)
                break;
            items[j + 1] = items[j];
            --j;
        }
        items[j + 1] = item;
    }
    m_reorderWidgetChildDirty = false;
}

void Widget::addNode(CCNode* node) { addNode(node, node->getZOrder(), node->getTag()); }

void Widget::addNode(CCNode* node, int zOrder) { addNode(node, zOrder, node->getTag()); }

void Widget::addNode(CCNode* node, int zOrder, int tag)
{
    if (!node)
        return;
    CCNodeRGBA::addChild(node, zOrder, tag);
    m_nodes->addObject(node);
}

CCNode* Widget::getNodeByTag(int tag)
{
    if (!m_nodes)
        return nullptr;
    for (unsigned int i = 0; i < m_nodes->count(); ++i) {
        auto* node = static_cast<CCNode*>(m_nodes->objectAtIndex(i));
        if (!node)
            return nullptr;
        if (node->getTag() == tag)
            return node;
    }
    return nullptr;
}

CCArray* Widget::getNodes() { return m_nodes; }

void Widget::removeNode(CCNode* node)
{
    if (!node)
        return;
    CCNodeRGBA::removeChild(node, true);
    m_nodes->removeObject(node);
}

void Widget::removeNodeByTag(int tag)
{
    if (CCNode* node = getNodeByTag(tag))
        removeNode(node);
}

void Widget::removeAllNodes()
{
    for (unsigned int i = 0; i < m_nodes->count(); ++i)
        CCNodeRGBA::removeChild(static_cast<CCNode*>(m_nodes->objectAtIndex(i)), true);
    m_nodes->removeAllObjects();
}

// ---- state ----------------------------------------------------------------------------

void Widget::setEnabled(bool enabled)
{
    m_enabled = enabled;
    for (unsigned int i = 0; i < m_widgetChildren->count(); ++i)
        if (Widget* child = widgetAt(m_widgetChildren, i))
            child->setEnabled(enabled);
}

void Widget::setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

void Widget::setBright(bool bright)
{
    m_bright = bright;
    if (bright) {
        m_brightStyle = BrightStyleNormal;
        onPressStateNormal();
    } else {
        onPressStateDisabled();
    }
}

void Widget::setFocused(bool focused)
{
    if (focused == m_focus)
        return;
    m_focus = focused;
    if (!m_bright) {
        onPressStateDisabled();
        return;
    }
    const int style = focused ? BrightStyleHighlight : BrightStyleNormal;
    if (m_brightStyle == style)
        return;
    m_brightStyle = style;
    if (focused)
        onPressStatePressed();
    else
        onPressStateNormal();
}

uint8_t Widget::getOpacity() { return m_opacity; }

void Widget::setOpacity(uint8_t opacity)
{
    m_opacity = opacity;
    updateTextureOpacity();
}

const ccColor3B& Widget::getColor() { return m_color; }

void Widget::setColor(const ccColor3B& color)
{
    m_color = color;
    updateTextureColor();
}

void Widget::setFlipX(bool flipX)
{
    m_flipX = flipX;
    updateFlippedX();
}

void Widget::setFlipY(bool flipY)
{
    m_flipY = flipY;
    updateFlippedY();
}

void Widget::setName(const char* name) { m_name = name ? name : ""; }

void Widget::setAttachedObject(CCObject* object)
{
    if (object)
        object->retain();
    if (m_attachedObject)
        m_attachedObject->release();
    m_attachedObject = object;
}

LayoutParameter* Widget::getLayoutParameter(int type)
{
    if (!m_layoutParameterDictionary)
        return nullptr;
    return dynamic_cast<LayoutParameter*>(m_layoutParameterDictionary->objectForIntKey(type));
}

void Widget::setLayoutParameter(LayoutParameter* parameter)
{
    if (!parameter)
        return;
    m_layoutParameterDictionary->setObjectForIntKey(parameter, parameter->getLayoutType());
}

void Widget::addTouchEventListener(CCObject* target, SEL_TouchEvent selector)
{
    m_touchEventListener = target;
    m_touchEventSelector = selector;
}

void Widget::updateColorToRenderer(CCNode* renderer)
{
    if (auto* rgba = widgetAsRGBA(renderer))
        rgba->setColor(m_color);
}

void Widget::updateOpacityToRenderer(CCNode* renderer)
{
    if (auto* rgba = widgetAsRGBA(renderer))
        rgba->setOpacity(m_opacity);
}

void Widget::updateRGBAToRenderer(CCNode* renderer)
{
    if (auto* rgba = widgetAsRGBA(renderer)) {
        rgba->setColor(m_color);
        rgba->setOpacity(m_opacity);
    }
}

void Widget::updateAnchorPoint() { setAnchorPoint(CCPoint(getAnchorPoint())); }

void Widget::visit()
{
    if (m_enabled)
        CCNodeRGBA::visit();
}

void Widget::onEnter()
{
    updateSizeAndPosition();
    CCNodeRGBA::onEnter();
}

void Widget::onExit()
{
    unscheduleUpdate();
    CCNodeRGBA::onExit();
}

// Hooks the widget classes fill in.
void Widget::initRenderer() {}
void Widget::onPressStateNormal() {}
void Widget::onPressStatePressed() {}
void Widget::onPressStateDisabled() {}
void Widget::updateTextureColor() {}
void Widget::updateTextureOpacity() {}
void Widget::updateTextureRGBA() {}
void Widget::updateFlippedX() {}
void Widget::updateFlippedY() {}
void Widget::copySpecialProperties(Widget*) {}
CCNode* Widget::getVirtualRenderer() { return this; }
std::string Widget::getDescription() const { return "Widget"; }

// ---- size and position ---------------------------------------------------------------

Widget* Widget::getWidgetParent() const { return dynamic_cast<Widget*>(m_parent); }

CCSize Widget::parentSizeForLayout() const
{
    if (Widget* parent = getWidgetParent())
        return parent->getSize();
    if (m_parent)
        return m_parent->getContentSize();
    return CCSize();
}

const CCSize& Widget::getSize() const { return m_size; }

const CCSize& Widget::getContentSize() const { return m_size; }

void Widget::setSize(const CCSize& size)
{
    m_customSize = size;
    m_size = m_ignoreSize ? CCSize(getContentSize()) : m_customSize;
    if (m_running) {
        const CCSize parent = parentSizeForLayout();
        m_sizePercent = CCPoint(widgetRatio(m_customSize.width, parent.width),
                                widgetRatio(m_customSize.height, parent.height));
    }
    onSizeChanged();
}

void Widget::setSizePercent(const CCPoint& percent)
{
    m_sizePercent = percent;
    CCSize computed = m_customSize;
    if (m_running) {
        const CCSize parent = parentSizeForLayout();
        computed = CCSize(parent.width * percent.x, parent.height * percent.y);
    }
    m_size = m_ignoreSize ? CCSize(getContentSize()) : computed;
    m_customSize = computed;
    onSizeChanged();
}

void Widget::setIgnoreSize(bool ignore)
{
    if (ignore == m_ignoreSize)
        return;
    m_ignoreSize = ignore;
    m_size = ignore ? CCSize(getContentSize()) : m_customSize;
    onSizeChanged();
}

void Widget::onSizeChanged()
{
    for (unsigned int i = 0; i < m_widgetChildren->count(); ++i)
        if (Widget* child = widgetAt(m_widgetChildren, i))
            child->updateSizeAndPosition();
}

void Widget::updateSizeAndPosition() { updateSizeAndPosition(parentSizeForLayout()); }

void Widget::updateSizeAndPosition(const CCSize& parentSize)
{
    switch (m_sizeType) {
    case SizeTypeAbsolute:
        m_size = m_ignoreSize ? CCSize(getContentSize()) : m_customSize;
        m_sizePercent = CCPoint(widgetRatio(m_customSize.width, parentSize.width),
                                widgetRatio(m_customSize.height, parentSize.height));
        break;
    case SizeTypePercent: {
        const CCSize computed(parentSize.width * m_sizePercent.x, parentSize.height * m_sizePercent.y);
        m_customSize = computed;
        m_size = m_ignoreSize ? CCSize(getContentSize()) : computed;
        break;
    }
    default:
        break;
    }
    onSizeChanged();
    CCPoint position = getPosition();
    switch (m_positionType) {
    case PositionTypePercent:
        position = CCPoint(parentSize.width * m_positionPercent.x, parentSize.height * m_positionPercent.y);
        break;
    case PositionTypeAbsolute:
        if (parentSize.width <= 0.0f || parentSize.height <= 0.0f)
            m_positionPercent = CCPointZero;
        else
            m_positionPercent = CCPoint(position.x / parentSize.width, position.y / parentSize.height);
        break;
    default:
        break;
    }
    setPosition(position);
}

void Widget::setPosition(const CCPoint& position)
{
    if (m_running) {
        if (Widget* parent = getWidgetParent()) {
            const CCSize size = parent->getSize();
            if (size.width <= 0.0f || size.height <= 0.0f)
                m_positionPercent = CCPointZero;
            else
                m_positionPercent = CCPoint(position.x / size.width, position.y / size.height);
        }
    }
    CCNodeRGBA::setPosition(position);
}

void Widget::setPositionPercent(const CCPoint& percent)
{
    m_positionPercent = percent;
    if (m_running) {
        if (Widget* parent = getWidgetParent()) {
            const CCSize size = parent->getSize();
            setPosition(CCPoint(size.width * percent.x, size.height * percent.y));
        }
    }
}

float Widget::getLeftInParent() { return getPosition().x - getAnchorPoint().x * m_size.width; }
float Widget::getRightInParent() { return getLeftInParent() + m_size.width; }
float Widget::getBottomInParent() { return getPosition().y - getAnchorPoint().y * m_size.height; }
float Widget::getTopInParent() { return getBottomInParent() + m_size.height; }

// ---- touches --------------------------------------------------------------------------

bool Widget::hitTest(const CCPoint& point)
{
    const CCPoint local = convertToNodeSpace(point);
    const float left = -getAnchorPoint().x * m_size.width;
    const float bottom = -getAnchorPoint().y * m_size.height;
    return local.x >= left && local.x <= left + m_size.width && local.y >= bottom &&
           local.y <= bottom + m_size.height;
}

bool Widget::clippingParentAreaContainPoint(const CCPoint& point)
{
    m_affectByClipping = false;
    for (Widget* parent = getWidgetParent(); parent; parent = parent->getWidgetParent()) {
        auto* layout = dynamic_cast<Layout*>(parent);
        if (layout && layout->isClippingEnabled()) {
            m_affectByClipping = true;
            if (!layout->hitTest(point))
                return false;
        }
    }
    return true;
}

bool Widget::onTouchBegan(CCTouch* touch)
{
    m_hitted = false;
    if (m_enabled && m_touchEnabled) {
        m_touchStartPos = touch->getLocation();
        m_hitted = hitTest(m_touchStartPos) && clippingParentAreaContainPoint(m_touchStartPos);
    }
    if (!m_hitted)
        return false;
    setFocused(true);
    if (Widget* parent = getWidgetParent())
        parent->interceptTouchEvent(TouchEventBegan, this, m_touchStartPos);
    pushDownEvent();
    return !m_touchPassed;
}

void Widget::onTouchMoved(CCTouch* touch)
{
    m_touchMovePos = touch->getLocation();
    setFocused(hitTest(m_touchMovePos));
    if (Widget* parent = getWidgetParent())
        parent->interceptTouchEvent(TouchEventMoved, this, m_touchMovePos);
    moveEvent();
}

void Widget::onTouchEnded(CCTouch* touch)
{
    m_touchEndPos = touch->getLocation();
    const bool focused = m_focus;
    setFocused(false);
    if (Widget* parent = getWidgetParent())
        parent->interceptTouchEvent(TouchEventEnded, this, m_touchEndPos);
    if (focused)
        releaseUpEvent();
    else
        cancelUpEvent();
}

void Widget::onTouchCancelled(CCTouch*)
{
    setFocused(false);
    cancelUpEvent();
}

void Widget::interceptTouchEvent(int event, Widget* sender, const CCPoint& point)
{
    if (Widget* parent = getWidgetParent())
        parent->interceptTouchEvent(event, sender, point);
}

namespace {
void widgetSendTouchEvent(CCObject* target, SEL_TouchEvent selector, Widget* sender, TouchEventType type)
{
    if (target && selector)
        (target->*selector)(sender, type);
}
} // namespace

void Widget::pushDownEvent() { widgetSendTouchEvent(m_touchEventListener, m_touchEventSelector, this, TouchEventBegan); }
void Widget::moveEvent() { widgetSendTouchEvent(m_touchEventListener, m_touchEventSelector, this, TouchEventMoved); }
void Widget::releaseUpEvent() { widgetSendTouchEvent(m_touchEventListener, m_touchEventSelector, this, TouchEventEnded); }
void Widget::cancelUpEvent() { widgetSendTouchEvent(m_touchEventListener, m_touchEventSelector, this, TouchEventCanceled); }

// ---- cloning --------------------------------------------------------------------------

Widget* Widget::createCloneInstance() { return Widget::create(); }

Widget* Widget::clone()
{
    Widget* copy = createCloneInstance();
    if (!copy)
        return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

void Widget::copyClonedWidgetChildren(Widget* model)
{
    CCArray* children = model->getChildren();
    if (!children)
        return;
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (Widget* child = widgetAt(children, i)) {
            if (Widget* copy = child->clone())
                addChild(copy);
        }
    }
}

void Widget::copyProperties(Widget* model)
{
    setEnabled(model->isEnabled());
    setVisible(model->isVisible());
    setBright(model->isBright());
    setTouchEnabled(model->isTouchEnabled());
    m_touchPassed = false;
    setZOrder(model->getZOrder());
    setTag(model->getTag());
    setName(model->getName());
    setActionTag(model->getActionTag());
    m_ignoreSize = model->m_ignoreSize;
    m_size = model->m_size;
    m_customSize = model->m_customSize;
    copySpecialProperties(model);
    m_sizeType = model->m_sizeType;
    m_sizePercent = model->m_sizePercent;
    m_positionType = model->m_positionType;
    m_positionPercent = model->m_positionPercent;
    setPosition(model->getPosition());
    setAnchorPoint(model->getAnchorPoint());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotation(model->getRotation());
    setRotationX(model->getRotationX());
    setRotationY(model->getRotationY());
    setFlipX(model->isFlipX());
    setFlipY(model->isFlipY());
    setColor(model->getColor());
    setOpacity(model->getOpacity());
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(model->m_layoutParameterDictionary, element)
    {
        if (auto* parameter = dynamic_cast<LayoutParameter*>(element->getObject()))
            setLayoutParameter(parameter->clone());
    }
    onSizeChanged();
}

} // namespace engine::ui
