#include "engine/menu_nodes/CCMenu.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/menu_nodes/CCMenuItem.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"

#include <cstdarg>

namespace engine {

CCMenu* CCMenu::create()
{
    return createWithArray(nullptr);
}

CCMenu* CCMenu::create(CCMenuItem* item, ...)
{
    CCArray* items = nullptr;
    if (item) {
        items = CCArray::create();
        items->addObject(item);
        va_list args;
        va_start(args, item);
        for (CCMenuItem* next = va_arg(args, CCMenuItem*); next; next = va_arg(args, CCMenuItem*))
            items->addObject(next);
        va_end(args);
    }
    return createWithArray(items);
}

CCMenu* CCMenu::createWithItem(CCMenuItem* item)
{
    return create(item, nullptr);
}

CCMenu* CCMenu::createWithArray(CCArray* items)
{
    CCMenu* menu = new CCMenu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool CCMenu::init()
{
    return initWithArray(nullptr);
}

bool CCMenu::initWithArray(CCArray* items)
{
    if (!CCLayer::init())
        return false;

    setTouchPriority(kCCMenuHandlerPriority);
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    m_enabled = true;

    const CCSize& winSize = CCDirector::sharedDirector()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(winSize);
    setPosition(CCPoint(winSize.width / 2.0f, winSize.height / 2.0f));

    if (items) {
        int z = 0;
        for (unsigned int i = 0; i < items->count(); ++i) {
            CCMenuItem* item = static_cast<CCMenuItem*>(items->objectAtIndex(i));
            if (!item)
                break;
            addChild(item, z++);
        }
    }

    m_selectedItem = nullptr;
    m_state = kCCMenuStateWaiting;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenu::addChild(CCNode* child) { CCLayerRGBA::addChild(child); }
void CCMenu::addChild(CCNode* child, int zOrder) { CCLayerRGBA::addChild(child, zOrder); }
void CCMenu::addChild(CCNode* child, int zOrder, int tag) { CCLayerRGBA::addChild(child, zOrder, tag); }

void CCMenu::removeChild(CCNode* child, bool cleanup)
{
    if (child && child == m_selectedItem)
        m_selectedItem = nullptr;
    CCLayerRGBA::removeChild(child, cleanup);
}

void CCMenu::onExit()
{
    if (m_state == kCCMenuStateTrackingTouch) {
        if (m_selectedItem) {
            m_selectedItem->unselected();
            m_selectedItem = nullptr;
        }
        m_state = kCCMenuStateWaiting;
    }
    CCLayerRGBA::onExit();
}

void CCMenu::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool CCMenu::isEnabled() { return m_enabled; }
void CCMenu::setEnabled(bool enabled) { m_enabled = enabled; }
void CCMenu::setOpacityModifyRGB(bool) {}
bool CCMenu::isOpacityModifyRGB() { return false; }

CCMenuItem* CCMenu::itemForTouch(CCTouch* touch)
{
    const CCPoint location = touch->getLocation();
    if (!m_children)
        return nullptr;
    for (unsigned int i = 0; i < m_children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(m_children->objectAtIndex(i));
        if (!child)
            break;
        CCMenuItem* item = dynamic_cast<CCMenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        const CCPoint local = item->convertToNodeSpace(location);
        const CCSize& size = item->getContentSize();
        if (local.x >= 0.0f && local.x <= size.width && local.y >= 0.0f && local.y <= size.height)
            return item;
    }
    return nullptr;
}

bool CCMenu::touchBegan(CCTouch* touch, CCEvent*)
{
    if (m_state != kCCMenuStateWaiting || !m_visible || !m_enabled)
        return false;
    for (CCNode* ancestor = m_parent; ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible())
            return false;
    }
    m_selectedItem = itemForTouch(touch);
    if (!m_selectedItem)
        return false;
    m_state = kCCMenuStateTrackingTouch;
    m_selectedItem->selected();
    return true;
}

void CCMenu::touchMoved(CCTouch* touch, CCEvent*)
{
    CCMenuItem* current = itemForTouch(touch);
    if (current == m_selectedItem)
        return;
    if (m_selectedItem)
        m_selectedItem->unselected();
    m_selectedItem = current;
    if (m_selectedItem)
        m_selectedItem->selected();
}

void CCMenu::touchEnded(CCTouch*, CCEvent*)
{
    if (m_selectedItem) {
        m_selectedItem->unselected();
        m_selectedItem->activate();
    }
    m_state = kCCMenuStateWaiting;
}

void CCMenu::touchCancelled(CCTouch*, CCEvent*)
{
    if (m_selectedItem)
        m_selectedItem->unselected();
    m_state = kCCMenuStateWaiting;
}

} // namespace engine
