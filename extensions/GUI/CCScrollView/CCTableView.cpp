#include "extensions/GUI/CCScrollView/CCTableView.h"

#include "engine/CCArray.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <algorithm>

namespace engine::extension {

CCTableView::CCTableView() = default;

CCTableView::~CCTableView()
{
    CC_SAFE_RELEASE(m_cellsUsed);
    CC_SAFE_RELEASE(m_cellsFreed);
    for (int kind = 0; kind <= 8; ++kind)
        unregisterScriptHandler(kind);
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, const CCSize& size, CCNode* container)
{
    CCTableView* table = new CCTableView();
    table->initWithViewSize(size, container);
    table->autorelease();
    table->setDataSource(dataSource);
    table->updateCellPositions();
    table->updateContentSize();
    return table;
}

bool CCTableView::initWithViewSize(const CCSize& size, CCNode* container)
{
    if (!CCScrollView::initWithViewSize(size, container))
        return false;
    CC_SAFE_RELEASE(m_cellsUsed);
    CC_SAFE_RELEASE(m_cellsFreed);
    m_cellsUsed = new CCArrayForObjectSorting();
    m_cellsUsed->init();
    m_cellsFreed = new CCArrayForObjectSorting();
    m_cellsFreed->init();
    m_indices.clear();
    m_verticalFillOrder = kCCTableViewFillBottomUp;
    setDirection(kCCScrollViewDirectionVertical);
    CCScrollView::setDelegate(this);
    return true;
}

void CCTableView::setVerticalFillOrder(CCTableViewVerticalFillOrder order)
{
    if (m_verticalFillOrder == order)
        return;
    m_verticalFillOrder = order;
    if (m_cellsUsed->count() > 0)
        reloadData();
}

unsigned int CCTableView::cellCount() { return m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0; }

unsigned int CCTableView::measuredCellCount()
{
    // Only the cells measured by the last reload have positions, however many the data source
    // reports now (it may have grown before reloadData).
    const size_t measured = m_cellsPositions.empty() ? 0 : m_cellsPositions.size() - 1;
    return static_cast<unsigned int>(std::min<size_t>(cellCount(), measured));
}

float CCTableView::cellLength(unsigned int index)
{
    const CCSize size = m_dataSource->tableCellSizeForIndex(this, index);
    return m_direction == kCCScrollViewDirectionHorizontal ? size.width : size.height;
}

CCTableViewCell* CCTableView::usedCellAt(unsigned int position) const
{
    return static_cast<CCTableViewCell*>(m_cellsUsed->objectAtIndex(position));
}

// ---- Geometry -----------------------------------------------------------------------------

void CCTableView::updateCellPositions()
{
    const unsigned int n = cellCount();
    m_cellsPositions.resize(static_cast<size_t>(n) + 1, 0.0f);
    if (n == 0)
        return;
    float pos = 0.0f;
    for (unsigned int i = 0; i < n; ++i) {
        m_cellsPositions[i] = pos;
        pos += cellLength(i);
    }
    m_cellsPositions[n] = pos;
}

void CCTableView::updateContentSize()
{
    CCSize size(0.0f, 0.0f);
    const unsigned int n = cellCount();
    if (n > 0 && m_cellsPositions.size() > n) {
        const float length = m_cellsPositions[n];
        if (m_direction == kCCScrollViewDirectionHorizontal)
            size = CCSize(length, m_viewSize.height);
        else
            size = CCSize(m_viewSize.width, length);
    }
    setContentSize(size);
    if (m_oldDirection != m_direction) {
        if (m_direction == kCCScrollViewDirectionHorizontal)
            setContentOffset(CCPoint(0.0f, 0.0f), false);
        else
            setContentOffset(CCPoint(0.0f, minContainerOffset().y), false);
        m_oldDirection = m_direction;
    }
}

CCPoint CCTableView::offsetFromIndex(unsigned int index)
{
    const float start = index < m_cellsPositions.size() ? m_cellsPositions[index] : 0.0f;
    CCPoint offset = m_direction == kCCScrollViewDirectionHorizontal ? CCPoint(start, 0.0f) : CCPoint(0.0f, start);
    if (m_verticalFillOrder == kCCTableViewFillTopDown)
        offset.y = m_container->getContentSize().height - offset.y -
                   m_dataSource->tableCellSizeForIndex(this, index).height;
    return offset;
}

long CCTableView::cellIndexFromPosition(const CCPoint& offset)
{
    const long n = static_cast<long>(measuredCellCount());
    long low = 0;
    long high = n - 1;
    const float search = m_direction == kCCScrollViewDirectionHorizontal ? offset.x : offset.y;
    while (high >= low) {
        const long mid = low + (high - low) / 2;
        const float start = m_cellsPositions[static_cast<size_t>(mid)];
        const float end = m_cellsPositions[static_cast<size_t>(mid) + 1];
        if (search >= start && search <= end)
            return mid;
        if (search < start)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return low <= 0 ? 0 : -1;
}

unsigned int CCTableView::indexFromOffset(CCPoint offset)
{
    const unsigned int n = measuredCellCount();
    if (n == 0)
        return kCCInvalidIndex;
    const unsigned int maxIdx = n - 1;
    if (m_verticalFillOrder == kCCTableViewFillTopDown)
        offset.y = m_container->getContentSize().height - offset.y;
    long r = cellIndexFromPosition(offset);
    if (r == -1)
        return kCCInvalidIndex;
    r = std::max(0L, r);
    return static_cast<unsigned long>(r) > maxIdx ? kCCInvalidIndex : static_cast<unsigned int>(r);
}

// ---- Cells --------------------------------------------------------------------------------

void CCTableView::setIndexForCell(unsigned int index, CCTableViewCell* cell)
{
    cell->setAnchorPoint(CCPoint(0.0f, 0.0f));
    cell->setPosition(offsetFromIndex(index));
    cell->setIdx(index);
}

void CCTableView::addCellIfNecessary(CCTableViewCell* cell)
{
    if (cell->getParent() != m_container)
        m_container->addChild(cell);
    m_cellsUsed->insertSortedObject(cell);
    m_indices.insert(cell->getIdx());
}

void CCTableView::moveCellOutOfSight(CCTableViewCell* cell)
{
    if (m_tableViewDelegate)
        m_tableViewDelegate->tableCellWillRecycle(this, cell);
    m_cellsFreed->addObject(cell);
    m_cellsUsed->removeSortedObject(cell);
    m_indices.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == m_container)
        m_container->removeChild(cell, true);
}

void CCTableView::syncIndicesWithCells()
{
    m_indices.clear();
    for (unsigned int i = 0; i < m_cellsUsed->count(); ++i)
        m_indices.insert(usedCellAt(i)->getIdx());
}

CCTableViewCell* CCTableView::cellAtIndex(unsigned int index)
{
    if (m_indices.find(index) == m_indices.end())
        return nullptr;
    return static_cast<CCTableViewCell*>(m_cellsUsed->objectWithObjectID(index));
}

void CCTableView::updateCellAtIndex(unsigned int index)
{
    const unsigned int n = cellCount();
    if (index == kCCInvalidIndex || n == 0 || index > n - 1)
        return;
    if (CCTableViewCell* old = cellAtIndex(index))
        moveCellOutOfSight(old);
    CCTableViewCell* cell = m_dataSource->tableCellAtIndex(this, index);
    if (!cell)
        return;
    setIndexForCell(index, cell);
    addCellIfNecessary(cell);
}

void CCTableView::insertCellAtIndex(unsigned int index)
{
    const unsigned int n = cellCount();
    if (index == kCCInvalidIndex || n == 0 || index > n - 1)
        return;
    if (CCTableViewCell* existing = static_cast<CCTableViewCell*>(m_cellsUsed->objectWithObjectID(index))) {
        // Cells are renumbered from the back so that ids stay distinct and in order.
        const unsigned int first = m_cellsUsed->indexOfObject(existing);
        for (unsigned int i = m_cellsUsed->count(); i-- > first;) {
            CCTableViewCell* cell = usedCellAt(i);
            setIndexForCell(cell->getIdx() + 1, cell);
        }
        syncIndicesWithCells();
    }
    if (CCTableViewCell* cell = m_dataSource->tableCellAtIndex(this, index)) {
        setIndexForCell(index, cell);
        addCellIfNecessary(cell);
    }
    updateCellPositions();
    updateContentSize();
}

void CCTableView::removeCellAtIndex(unsigned int index)
{
    const unsigned int n = cellCount();
    if (index == kCCInvalidIndex || n == 0 || index > n - 1)
        return;
    CCTableViewCell* cell = cellAtIndex(index);
    if (!cell)
        return;
    const unsigned int position = m_cellsUsed->indexOfSortedObject(cell);
    moveCellOutOfSight(cell);
    m_indices.erase(index);
    updateCellPositions();
    for (unsigned int i = m_cellsUsed->count(); i-- > position;) {
        CCTableViewCell* follower = usedCellAt(i);
        setIndexForCell(follower->getIdx() - 1, follower);
    }
    syncIndicesWithCells();
}

CCTableViewCell* CCTableView::dequeueCell()
{
    if (m_cellsFreed->count() == 0)
        return nullptr;
    CCTableViewCell* cell = static_cast<CCTableViewCell*>(m_cellsFreed->objectAtIndex(0));
    cell->retain();
    m_cellsFreed->removeObjectAtIndex(0);
    cell->autorelease();
    return cell;
}

void CCTableView::reloadData()
{
    m_oldDirection = -1;
    for (unsigned int i = 0; i < m_cellsUsed->count(); ++i) {
        CCTableViewCell* cell = usedCellAt(i);
        if (m_tableViewDelegate)
            m_tableViewDelegate->tableCellWillRecycle(this, cell);
        m_cellsFreed->addObject(cell);
        cell->reset();
        if (cell->getParent() == m_container)
            m_container->removeChild(cell, true);
    }
    m_indices.clear();
    m_cellsUsed->release();
    m_cellsUsed = new CCArrayForObjectSorting();
    m_cellsUsed->init();
    updateCellPositions();
    updateContentSize();
    if (cellCount() > 0)
        scrollViewDidScroll(this);
}

// ---- Visible range ------------------------------------------------------------------------

void CCTableView::scrollViewDidScroll(CCScrollView*)
{
    const unsigned int n = measuredCellCount();
    if (n == 0)
        return;
    if (m_tableViewDelegate)
        m_tableViewDelegate->scrollViewDidScroll(this);
    const unsigned int maxIdx = n - 1;
    CCPoint p = getContentOffset() * -1.0f;
    const float viewHeight = m_viewSize.height / m_container->getScaleY();
    const bool topDown = m_verticalFillOrder == kCCTableViewFillTopDown;
    if (topDown)
        p.y += viewHeight;
    unsigned int startIdx = indexFromOffset(p);
    if (startIdx == kCCInvalidIndex)
        startIdx = maxIdx;
    p.y += topDown ? -viewHeight : viewHeight;
    p.x += m_viewSize.width / m_container->getScaleX();
    unsigned int endIdx = indexFromOffset(p);
    if (endIdx == kCCInvalidIndex)
        endIdx = maxIdx;

    while (m_cellsUsed->count() > 0) {
        CCTableViewCell* cell = usedCellAt(0);
        if (cell->getIdx() >= startIdx)
            break;
        moveCellOutOfSight(cell);
    }
    while (m_cellsUsed->count() > 0) {
        CCTableViewCell* cell = static_cast<CCTableViewCell*>(m_cellsUsed->lastObject());
        const unsigned int idx = cell->getIdx();
        if (idx > maxIdx || idx <= endIdx)
            break;
        moveCellOutOfSight(cell);
    }
    for (unsigned int i = startIdx; i <= endIdx; ++i) {
        if (m_indices.find(i) == m_indices.end())
            updateCellAtIndex(i);
    }
}

void CCTableView::scrollViewDidZoom(CCScrollView*) {}

// ---- Touches ------------------------------------------------------------------------------

bool CCTableView::touchBegan(CCTouch* touch, CCEvent* event)
{
    if (!isVisible())
        return false;
    const bool claimed = CCScrollView::touchBegan(touch, event);
    if (m_touches->count() == 1) {
        const unsigned int index = indexFromOffset(m_container->convertTouchToNodeSpace(touch));
        m_touchedCell = index == kCCInvalidIndex ? nullptr : cellAtIndex(index);
        if (m_touchedCell && m_tableViewDelegate)
            m_tableViewDelegate->tableCellHighlight(this, m_touchedCell);
    } else if (m_touchedCell) {
        if (m_tableViewDelegate)
            m_tableViewDelegate->tableCellUnhighlight(this, m_touchedCell);
        m_touchedCell = nullptr;
    }
    return claimed;
}

void CCTableView::touchMoved(CCTouch* touch, CCEvent* event)
{
    CCScrollView::touchMoved(touch, event);
    if (m_touchedCell && m_touchMovedFlag) {
        if (m_tableViewDelegate)
            m_tableViewDelegate->tableCellUnhighlight(this, m_touchedCell);
        m_touchedCell = nullptr;
    }
}

void CCTableView::touchEnded(CCTouch* touch, CCEvent* event)
{
    if (!isVisible())
        return;
    if (m_touchedCell) {
        CCRect box = getBoundingBox();
        if (getParent())
            box.origin = getParent()->convertToWorldSpace(box.origin);
        if (box.containsPoint(touch->getLocation()) && m_tableViewDelegate) {
            m_tableViewDelegate->tableCellUnhighlight(this, m_touchedCell);
            m_tableViewDelegate->tableCellTouched(this, m_touchedCell);
        }
        m_touchedCell = nullptr;
    }
    CCScrollView::touchEnded(touch, event);
}

void CCTableView::touchCancelled(CCTouch* touch, CCEvent* event)
{
    CCScrollView::touchCancelled(touch, event);
    if (m_touchedCell) {
        if (m_tableViewDelegate)
            m_tableViewDelegate->tableCellUnhighlight(this, m_touchedCell);
        m_touchedCell = nullptr;
    }
}

} // namespace engine::extension
