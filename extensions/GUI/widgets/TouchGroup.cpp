#include "extensions/GUI/widgets/TouchGroup.h"

#include "engine/CCArray.h"
#include "extensions/GUI/widgets/Widget.h"

namespace engine::ui {

TouchGroup::TouchGroup() = default;

TouchGroup::~TouchGroup()
{
    if (m_selectedWidgets) {
        m_selectedWidgets->removeAllObjects();
        m_selectedWidgets->release();
    }
    if (m_rootWidget)
        m_rootWidget->release();
}

TouchGroup* TouchGroup::create()
{
    auto* group = new TouchGroup();
    if (group->init()) {
        group->autorelease();
        return group;
    }
    delete group;
    return nullptr;
}

bool TouchGroup::init()
{
    if (!CCLayer::init())
        return false;
    m_selectedWidgets = new CCArray();
    m_rootWidget = Widget::create();
    m_rootWidget->retain();
    addChild(m_rootWidget);
    return true;
}

void TouchGroup::onEnter()
{
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    CCLayer::onEnter();
}

void TouchGroup::onExit()
{
    setTouchEnabled(false);
    CCLayer::onExit();
}

void TouchGroup::addWidget(Widget* widget) { m_rootWidget->addChild(widget); }

void TouchGroup::removeWidget(Widget* widget) { m_rootWidget->removeChild(widget); }

void TouchGroup::clear() { m_rootWidget->removeAllChildren(); }

Widget* TouchGroup::getWidgetByTag(int tag) { return dynamic_cast<Widget*>(m_rootWidget->getChildByTag(tag)); }

Widget* TouchGroup::getWidgetByName(const char* name) { return m_rootWidget->getChildByName(name); }

bool TouchGroup::checkEventWidget(CCTouch* touch)
{
    checkTouchEvent(m_rootWidget, touch);
    return m_selectedWidgets->count() > 0;
}

bool TouchGroup::checkTouchEvent(Widget* widget, CCTouch* touch)
{
    if (CCArray* children = widget->getChildren()) {
        for (int i = static_cast<int>(children->count()) - 1; i >= 0; --i) {
            auto* child = dynamic_cast<Widget*>(children->objectAtIndex(static_cast<unsigned int>(i)));
            if (child && checkTouchEvent(child, touch))
                return true;
        }
    }
    const bool consumed = widget->onTouchBegan(touch);
    if (widget->isHitted()) {
        m_selectedWidgets->addObject(widget);
        return true;
    }
    return consumed;
}

bool TouchGroup::touchBegan(CCTouch* touch, CCEvent*) { return checkEventWidget(touch); }

void TouchGroup::touchMoved(CCTouch* touch, CCEvent*)
{
    for (unsigned int i = 0; i < m_selectedWidgets->count(); ++i)
        static_cast<Widget*>(m_selectedWidgets->objectAtIndex(i))->onTouchMoved(touch);
}

void TouchGroup::touchEnded(CCTouch* touch, CCEvent*)
{
    const unsigned int count = m_selectedWidgets->count();
    for (unsigned int i = 0; i < count && m_selectedWidgets->count() > 0; ++i) {
        // The widget leaves the list before its call, and is kept alive through the call
        // even when the call takes it out of the tree.
        auto* widget = static_cast<Widget*>(m_selectedWidgets->objectAtIndex(0));
        widget->retain();
        m_selectedWidgets->removeObjectAtIndex(0);
        widget->onTouchEnded(touch);
        widget->release();
    }
}

void TouchGroup::touchCancelled(CCTouch* touch, CCEvent*)
{
    const unsigned int count = m_selectedWidgets->count();
    for (unsigned int i = 0; i < count && m_selectedWidgets->count() > 0; ++i) {
        auto* widget = static_cast<Widget*>(m_selectedWidgets->objectAtIndex(0));
        widget->retain();
        m_selectedWidgets->removeObjectAtIndex(0);
        widget->onTouchCancelled(touch);
        widget->release();
    }
}

} // namespace engine::ui
