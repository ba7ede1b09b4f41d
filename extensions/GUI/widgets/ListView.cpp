#include "extensions/GUI/widgets/ListView.h"

#include "engine/CCArray.h"
#include "extensions/GUI/widgets/LayoutParameter.h"

#include <algorithm>

namespace engine::ui {

ListView::ListView() = default;

ListView::~ListView()
{
    m_listViewEventListener = nullptr;
    if (m_items) {
        m_items->removeAllObjects();
        m_items->release();
    }
    if (m_model)
        m_model->release();
}

ListView* ListView::create()
{
    auto* list = new ListView();
    if (list->init()) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

bool ListView::init()
{
    if (!ScrollView::init())
        return false;
    m_items = new CCArray();
    setLayoutType(LayoutTypeLinearVertical);
    return true;
}

std::string ListView::getDescription() const { return "ListView"; }

Widget* ListView::createCloneInstance() { return ListView::create(); }

void ListView::setDirection(int direction)
{
    switch (direction) {
    case ScrollDirectionVertical:
        setLayoutType(LayoutTypeLinearVertical);
        break;
    case ScrollDirectionHorizontal:
        setLayoutType(LayoutTypeLinearHorizontal);
        break;
    default:
        return;
    }
    ScrollView::setDirection(direction);
}

void ListView::setItemModel(Widget* model)
{
    if (!model)
        return;
    model->retain();
    if (m_model)
        m_model->release();
    m_model = model;
}

void ListView::pushBackDefaultItem()
{
    if (!m_model)
        return;
    pushBackCustomItem(m_model->clone());
}

void ListView::insertDefaultItem(int index)
{
    if (!m_model)
        return;
    insertCustomItem(m_model->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item)
{
    if (!item)
        return;
    m_items->addObject(item);
    remedyLayoutParameter(item);
    addChild(item);
    m_refreshViewDirty = true;
}

void ListView::insertCustomItem(Widget* item, int index)
{
    if (!item)
        return;
    const int count = static_cast<int>(m_items->count());
    m_items->insertObject(item, static_cast<unsigned int>(std::clamp(index, 0, count)));
    remedyLayoutParameter(item);
    addChild(item);
    m_refreshViewDirty = true;
}

void ListView::removeItem(int index)
{
    if (Widget* item = getItem(static_cast<unsigned int>(index)))
        removeChild(item);
}

void ListView::removeLastItem()
{
    if (m_items->count() > 0)
        removeItem(static_cast<int>(m_items->count()) - 1);
}

Widget* ListView::getItem(unsigned int index) const
{
    if (index >= m_items->count())
        return nullptr;
    return static_cast<Widget*>(m_items->objectAtIndex(index));
}

int ListView::getIndex(Widget* item) const
{
    const unsigned int index = m_items->indexOfObject(item);
    return index >= m_items->count() ? -1 : static_cast<int>(index);
}

void ListView::removeChild(CCNode* child) { removeChild(child, true); }

void ListView::removeChild(CCNode* child, bool cleanup)
{
    // An item that leaves the content leaves the list too, so sizes and orders stay true.
    if (child && m_items->containsObject(child)) {
        child->retain();
        m_items->removeObject(child);
        ScrollView::removeChild(child, cleanup);
        child->release();
        m_refreshViewDirty = true;
        return;
    }
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void ListView::removeAllChildrenWithCleanup(bool cleanup)
{
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    m_items->removeAllObjects();
    m_refreshViewDirty = true;
}

void ListView::setGravity(int gravity)
{
    if (gravity == m_gravity)
        return;
    m_gravity = gravity;
    m_refreshViewDirty = true;
}

void ListView::setItemsMargin(float margin)
{
    if (margin == m_itemsMargin)
        return;
    m_itemsMargin = margin;
    m_refreshViewDirty = true;
}

void ListView::addEventListenerListView(CCObject* target, SEL_ListViewEvent selector)
{
    m_listViewEventListener = target;
    m_listViewEventSelector = selector;
}

void ListView::remedyLayoutParameter(Widget* item)
{
    if (!item)
        return;
    const bool first = m_items->count() > 0 && m_items->objectAtIndex(0) == item;
    Margin margin;
    int gravity = -1;
    switch (m_direction) {
    case ScrollDirectionHorizontal:
        if (!first)
            margin.left = m_itemsMargin;
        if (m_gravity == ListViewGravityTop)
            gravity = LinearGravityTop;
        else if (m_gravity == ListViewGravityBottom)
            gravity = LinearGravityBottom;
        else if (m_gravity == ListViewGravityCenterVertical)
            gravity = LinearGravityCenterVertical;
        break;
    case ScrollDirectionVertical:
        if (!first)
            margin.top = m_itemsMargin;
        if (m_gravity == ListViewGravityLeft)
            gravity = LinearGravityLeft;
        else if (m_gravity == ListViewGravityRight)
            gravity = LinearGravityRight;
        else if (m_gravity == ListViewGravityCenterHorizontal)
            gravity = LinearGravityCenterHorizontal;
        break;
    default:
        return;
    }
    auto* parameter = dynamic_cast<LinearLayoutParameter*>(item->getLayoutParameter(LayoutParameterLinear));
    if (parameter) {
        parameter->setMargin(margin);
        // A list gravity that means nothing in this direction keeps the item's own.
        if (gravity >= 0)
            parameter->setGravity(gravity);
        return;
    }
    parameter = LinearLayoutParameter::create();
    parameter->setGravity(gravity >= 0 ? gravity : LinearGravityNone);
    parameter->setMargin(margin);
    item->setLayoutParameter(parameter);
}

void ListView::refreshView()
{
    for (unsigned int i = 0; i < m_items->count(); ++i) {
        auto* item = static_cast<Widget*>(m_items->objectAtIndex(i));
        item->setZOrder(static_cast<int>(i));
        remedyLayoutParameter(item);
    }
    updateInnerContainerSize();
}

void ListView::updateInnerContainerSize()
{
    const unsigned int count = m_items->count();
    const float gaps = m_itemsMargin * (static_cast<float>(count) - 1.0f);
    float length = gaps;
    for (unsigned int i = 0; i < count; ++i) {
        const CCSize& size = static_cast<Widget*>(m_items->objectAtIndex(i))->getSize();
        length += m_direction == ScrollDirectionHorizontal ? size.width : size.height;
    }
    switch (m_direction) {
    case ScrollDirectionVertical:
        setInnerContainerSize(CCSize(m_size.width, length));
        break;
    case ScrollDirectionHorizontal:
        setInnerContainerSize(CCSize(length, m_size.height));
        break;
    default:
        break;
    }
}

void ListView::sortAllChildren()
{
    ScrollView::sortAllChildren();
    if (m_refreshViewDirty) {
        refreshView();
        m_refreshViewDirty = false;
    }
}

void ListView::onSizeChanged()
{
    ScrollView::onSizeChanged();
    m_refreshViewDirty = true;
}

void ListView::copySpecialProperties(Widget* model)
{
    auto* list = dynamic_cast<ListView*>(model);
    if (!list)
        return;
    ScrollView::copySpecialProperties(model);
    setItemModel(list->m_model);
    setItemsMargin(list->m_itemsMargin);
    setGravity(list->m_gravity);
}

void ListView::copyClonedWidgetChildren(Widget* model)
{
    auto* list = dynamic_cast<ListView*>(model);
    if (!list)
        return;
    for (unsigned int i = 0; i < list->m_items->count(); ++i) {
        auto* item = static_cast<Widget*>(list->m_items->objectAtIndex(i));
        if (Widget* copy = item->clone())
            pushBackCustomItem(copy);
    }
}

void ListView::selectedItemEvent(int event)
{
    if (!m_listViewEventListener || !m_listViewEventSelector)
        return;
    const ListViewEventType type = event == TouchEventBegan ? ListViewEventSelectionStart : ListViewEventSelectionEnd;
    (m_listViewEventListener->*m_listViewEventSelector)(this, type);
}

void ListView::interceptTouchEvent(int event, Widget* sender, const CCPoint& touchPoint)
{
    ScrollView::interceptTouchEvent(event, sender, touchPoint);
    if (event == TouchEventMoved)
        return;
    for (Widget* widget = sender; widget; widget = widget->getWidgetParent()) {
        if (widget->getParent() == m_innerContainer) {
            const unsigned int index = m_items->indexOfObject(widget);
            m_curSelectedIndex = index >= m_items->count() ? -1 : static_cast<int>(index);
            break;
        }
    }
    selectedItemEvent(event);
}

} // namespace engine::ui
