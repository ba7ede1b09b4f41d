#pragma once
// A scroll view that shows a long list of cells without making all of them: the data source
// tells how many cells there are and how long each is along the scrolling axis, and hands out
// a cell only when its index comes into view. Cells leaving the view go to a recycle list,
// from which the data source may take them again with dequeueCell.

#include "extensions/GUI/CCScrollView/CCScrollView.h"
#include "extensions/GUI/CCScrollView/CCTableViewCell.h"

#include <set>
#include <vector>

namespace engine::extension {

enum CCTableViewVerticalFillOrder {
    kCCTableViewFillTopDown = 0,
    kCCTableViewFillBottomUp = 1,
};

class CCTableView;

class CCTableViewDataSource {
public:
    virtual ~CCTableViewDataSource() = default;
    // Only the length along the scrolling axis is used.
    virtual CCSize tableCellSizeForIndex(CCTableView* table, unsigned int index) = 0;
    virtual CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int index) = 0;
    virtual unsigned int numberOfCellsInTableView(CCTableView* table) = 0;
};

class CCTableViewDelegate : public CCScrollViewDelegate {
public:
    void scrollViewDidScroll(CCScrollView*) override {}
    void scrollViewDidZoom(CCScrollView*) override {}
    virtual void tableCellTouched(CCTableView* table, CCTableViewCell* cell) = 0;
    virtual void tableCellHighlight(CCTableView*, CCTableViewCell*) {}
    virtual void tableCellUnhighlight(CCTableView*, CCTableViewCell*) {}
    virtual void tableCellWillRecycle(CCTableView*, CCTableViewCell*) {}
};

class CCTableView : public CCScrollView, public CCScrollViewDelegate {
public:
    CCTableView();
    ~CCTableView() override;

    static CCTableView* create(CCTableViewDataSource* dataSource, const CCSize& size, CCNode* container = nullptr);

    bool initWithViewSize(const CCSize& size, CCNode* container = nullptr) override;
    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void touchEnded(CCTouch* touch, CCEvent* event) override;
    void touchCancelled(CCTouch* touch, CCEvent* event) override;
    // The visible-range update, run after every change of the offset.
    void scrollViewDidScroll(CCScrollView* view) override;
    void scrollViewDidZoom(CCScrollView* view) override;

    void setDataSource(CCTableViewDataSource* source) { m_dataSource = source; }
    CCTableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDelegate(CCTableViewDelegate* delegate) { m_tableViewDelegate = delegate; }
    CCTableViewDelegate* getDelegate() const { return m_tableViewDelegate; }
    void setVerticalFillOrder(CCTableViewVerticalFillOrder order);
    CCTableViewVerticalFillOrder getVerticalFillOrder() const { return m_verticalFillOrder; }

    // Returns every visible cell to the recycle list and fills the view again from the start.
    void reloadData();
    CCTableViewCell* cellAtIndex(unsigned int index);
    void updateCellAtIndex(unsigned int index);
    void insertCellAtIndex(unsigned int index);
    void removeCellAtIndex(unsigned int index);
    // The longest-waiting recycled cell (autoreleased), null when none waits.
    CCTableViewCell* dequeueCell();

    // The cell index at a container point; kCCInvalidIndex past the end of the list.
    unsigned int indexFromOffset(CCPoint offset);
    CCPoint offsetFromIndex(unsigned int index);
    const std::vector<float>& getCellsPositions() const { return m_cellsPositions; }
    const std::set<unsigned int>& getIndices() const { return m_indices; }
    CCArrayForObjectSorting* getCellsUsed() const { return m_cellsUsed; }
    CCArrayForObjectSorting* getCellsFreed() const { return m_cellsFreed; }

protected:
    void updateCellPositions();
    void updateContentSize();
    // Signed bisection over the cell positions; −1 past the end.
    long cellIndexFromPosition(const CCPoint& offset);
    void setIndexForCell(unsigned int index, CCTableViewCell* cell);
    void addCellIfNecessary(CCTableViewCell* cell);
    void moveCellOutOfSight(CCTableViewCell* cell);
    // Makes `indices` name exactly the cells in use, after they were renumbered.
    void syncIndicesWithCells();
    CCTableViewCell* usedCellAt(unsigned int position) const;
    float cellLength(unsigned int index);
    unsigned int cellCount();
    // The cells that have positions: at most the count of the last reload.
    unsigned int measuredCellCount();

    CCTableViewCell* m_touchedCell = nullptr;  // not retained
    CCTableViewVerticalFillOrder m_verticalFillOrder = kCCTableViewFillBottomUp;
    std::set<unsigned int> m_indices;
    std::vector<float> m_cellsPositions;
    CCArrayForObjectSorting* m_cellsUsed = nullptr;   // owned
    CCArrayForObjectSorting* m_cellsFreed = nullptr;  // owned
    CCTableViewDataSource* m_dataSource = nullptr;    // not retained
    CCTableViewDelegate* m_tableViewDelegate = nullptr;  // not retained
    int m_oldDirection = -1;
};

} // namespace engine::extension
