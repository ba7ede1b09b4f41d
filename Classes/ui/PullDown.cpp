#include "Classes/ui/PullDown.h"

#include "Classes/app/GameScene.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/TouchObject.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/touch_dispatcher/CCTouch.h"

using engine::CCArray;
using engine::CCPoint;

namespace {
constexpr int kPullDownTopLeft = 1;
constexpr int kPullDownTopRight = 3;
} // namespace

PullDown* PullDown::create(GameScene* owner, int layerIndex, int fontSize, int backgroundTag, float x, float y,
                           float width, float height)
{
    auto* pullDown = new PullDown();
    pullDown->CCNode::init();
    pullDown->m_owner = owner;
    pullDown->m_layerIndex = layerIndex;
    pullDown->m_fontSize = fontSize;
    pullDown->m_x = x;
    pullDown->m_y = y;
    pullDown->m_width = width;
    pullDown->m_closedHeight = height;
    pullDown->m_items = new CCArray();
    pullDown->m_itemAreas = new CCArray();
    pullDown->m_background = addFillSprite(layerIndex, engine::ccc3(255, 255, 255), 0, 255, x, y, width, height);
    if (pullDown->m_background) {
        pullDown->m_background->retain();
        pullDown->m_background->removeFromParentAndCleanup(false);
        pullDown->m_background->setTag(backgroundTag);
    }
    pullDown->m_rowHeight = static_cast<float>(fontSize + 16);
    if (owner)
        owner->addChild(pullDown);
    pullDown->autorelease();
    return pullDown;
}

PullDown::~PullDown()
{
    if (m_items)
        m_items->release();
    if (m_itemAreas)
        m_itemAreas->release();
    if (m_background)
        m_background->release();
}

void PullDown::addItem(StringLabel* item)
{
    if (item)
        m_items->addObject(item);
}

StringLabel* PullDown::itemAt(unsigned int index) const
{
    return index < m_items->count() ? static_cast<StringLabel*>(m_items->objectAtIndex(index)) : nullptr;
}

bool PullDown::init()
{
    GameLayer* layers = GameLayer::shared();
    m_openHeight = 2.0f * m_insetY + m_rowHeight * static_cast<float>(m_items->count());
    m_currentHeight = m_closedHeight;
    if (m_background) {
        layers->addChildToLayer(m_layerIndex, 0, m_background);
        m_background->setPosition(convertTopLeftPoint(m_x, m_y));
    }
    StringLabel* selected = itemAt(static_cast<unsigned int>(m_selectedIndex));
    const std::string font = StringLabel::getCurrentFontName();
    const float rowY = m_y + m_insetY;
    m_selectedLabel = StringLabel::create(selected ? selected->getString() : "", engine::ccc3(0, 0, 0),
                                          kPullDownTopLeft, font, m_fontSize, m_x + m_insetX, rowY, 0, 0);
    m_arrowLabel = StringLabel::create("\u25BC", engine::ccc3(0, 0, 0), kPullDownTopRight, font, m_fontSize,
                                       m_x + m_width - m_insetX, rowY, 0, 0);
    layers->addChildToLayer(m_layerIndex, 1, m_selectedLabel);
    layers->addChildToLayer(m_layerIndex, 1, m_arrowLabel);
    for (unsigned int i = 0; i < m_items->count(); ++i) {
        StringLabel* item = itemAt(i);
        const float y = rowY + static_cast<float>(i) * m_rowHeight;
        item->setPositionByAlignment(m_x + m_insetX, y);
        if (TouchObject* area = createTouchObject(m_layerIndex, item->getTag(), m_x + m_insetX, y, m_width, m_rowHeight))
            m_itemAreas->addObject(area);
        item->setVisible(false);
        layers->addChildToLayer(m_layerIndex, 1, item);
    }
    m_shownRows = 0;
    return true;
}

void PullDown::draw()
{
    step();
}

void PullDown::step()
{
    if (m_opening) {
        m_currentHeight += m_rowHeight;
        ++m_shownRows;
        if (m_currentHeight > m_openHeight) {
            m_currentHeight = m_openHeight;
            m_opening = false;
        }
        setNodeSize(m_background, m_width, m_currentHeight);
        if (m_selectedLabel)
            m_selectedLabel->setVisible(false);
    }
    if (m_closing) {
        m_currentHeight -= m_rowHeight;
        --m_shownRows;
        if (m_currentHeight <= m_closedHeight) {
            m_currentHeight = m_closedHeight;
            m_closing = false;
        }
        setNodeSize(m_background, m_width, m_currentHeight);
    }
    if (m_arrowLabel)
        m_arrowLabel->setVisible(false);
    const bool closed = m_currentHeight == m_closedHeight;
    if (closed) {
        if (m_selectedLabel)
            m_selectedLabel->setVisible(true);
        if (m_arrowLabel)
            m_arrowLabel->setVisible(true);
    }
    for (unsigned int i = 0; i < m_items->count(); ++i) {
        StringLabel* item = itemAt(i);
        const bool shown = !closed && static_cast<int>(i) <= m_shownRows;
        item->setVisible(shown);
        if (shown)
            item->setColor(static_cast<int>(i) == m_selectedIndex ? engine::ccc3(255, 0, 0) : engine::ccc3(0, 0, 0));
    }
}

bool PullDown::onTouchEnded(engine::CCTouch* touch)
{
    if (!touch || m_opening || m_closing)
        return true;
    if (m_currentHeight == m_closedHeight) {
        const CCPoint& p = touch->getLocationInView();
        if (p.x >= m_x && p.x < m_x + m_width && p.y >= m_y && p.y < m_y + m_closedHeight)
            m_opening = true;
        return true;
    }
    for (unsigned int i = 0; i < m_itemAreas->count(); ++i) {
        auto* area = static_cast<TouchObject*>(m_itemAreas->objectAtIndex(i));
        if (!isTouchInTouchObject(area, touch))
            continue;
        m_closing = true;
        selectItem(static_cast<int>(i));
        break;
    }
    return true;
}

bool PullDown::selectItem(int index)
{
    StringLabel* item = index >= 0 ? itemAt(static_cast<unsigned int>(index)) : nullptr;
    if (!item)
        return false;
    setSelectedIndex(index);
    m_changed = true;
    if (m_owner)
        m_owner->onPullDownSelected(item->getTag());
    return true;
}

void PullDown::setSelectedIndex(int index)
{
    m_selectedIndex = index;
    if (m_selectedLabel)
        m_selectedLabel->setString(getSelectedText().c_str());
}

std::string PullDown::getSelectedText() const
{
    StringLabel* item = m_selectedIndex >= 0 ? itemAt(static_cast<unsigned int>(m_selectedIndex)) : nullptr;
    return item ? item->getString() : "";
}
