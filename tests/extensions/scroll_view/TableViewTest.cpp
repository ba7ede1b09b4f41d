// The table view: cell geometry and lookup, the visible range with recycling, reuse through
// dequeueCell, renumbering on insert and remove, and cell touches.

#include "tests/extensions/scroll_view/ScrollTestSupport.h"

#include "extensions/GUI/CCScrollView/CCTableView.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;
using namespace scrolltest;

namespace {

// Cells of the given lengths; records every request, and takes recycled cells first.
class ListSource : public CCTableViewDataSource {
public:
    explicit ListSource(std::vector<float> lengths) : lengths(std::move(lengths)) {}
    CCSize tableCellSizeForIndex(CCTableView*, unsigned int index) override { return CCSize(lengths[index], lengths[index]); }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int index) override
    {
        requested.push_back(index);
        if (log)
            log->push_back("request " + std::to_string(index));
        CCTableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = CCTableViewCell::create();
            ++made;
        }
        return cell;
    }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return static_cast<unsigned int>(lengths.size()); }

    std::vector<float> lengths;
    std::vector<unsigned int> requested;
    std::vector<std::string>* log = nullptr;
    int made = 0;
};

class RecordingTableDelegate : public CCTableViewDelegate {
public:
    void tableCellTouched(CCTableView*, CCTableViewCell* cell) override { record("touched", cell); }
    void tableCellHighlight(CCTableView*, CCTableViewCell* cell) override { record("highlight", cell); }
    void tableCellUnhighlight(CCTableView*, CCTableViewCell* cell) override { record("unhighlight", cell); }
    void tableCellWillRecycle(CCTableView* table, CCTableViewCell* cell) override
    {
        // Told while the cell still shows its index in the container.
        EXPECT_EQ(cell->getParent(), table->getContainer());
        record("recycle", cell);
    }
    void record(const char* what, CCTableViewCell* cell) { log.push_back(std::string(what) + " " + std::to_string(cell->getIdx())); }
    std::vector<std::string> log;
};

class TableViewTest : public ScreenTest {
protected:
    CCTableView* table(ListSource& source, const CCSize& size = CCSize(100, 95))
    {
        CCTableView* t = CCTableView::create(&source, size);
        t->setPosition(CCPoint(50, 50));
        t->setDelegate(&delegate);
        scene->addChild(t);
        return t;
    }
    // Every cell in use carries a distinct index, is in the container, and is named in `indices`.
    static void expectConsistent(CCTableView* t)
    {
        std::vector<unsigned int> ids;
        for (CCObject* o : *t->getCellsUsed()) {
            CCTableViewCell* c = static_cast<CCTableViewCell*>(o);
            ids.push_back(c->getIdx());
            EXPECT_EQ(c->getParent(), t->getContainer());
        }
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "two cells share an index";
        EXPECT_EQ(std::vector<unsigned int>(t->getIndices().begin(), t->getIndices().end()), ids);
        EXPECT_EQ(t->getContainer()->getChildrenCount(), ids.size());
    }
    static std::vector<unsigned int> usedIds(CCTableView* t)
    {
        std::vector<unsigned int> ids;
        for (CCObject* o : *t->getCellsUsed())
            ids.push_back(static_cast<CCTableViewCell*>(o)->getIdx());
        return ids;
    }
    static std::vector<unsigned int> range(unsigned int from, unsigned int to)
    {
        std::vector<unsigned int> out;
        for (unsigned int i = from; i <= to; ++i)
            out.push_back(i);
        return out;
    }

    RecordingTableDelegate delegate;
};

} // namespace

TEST_F(TableViewTest, CellsLieEndToEndAndSharedBoundariesFindACell)
{
    ListSource source({10, 20, 30});
    CCTableView* t = table(source);
    EXPECT_EQ(t->getCellsPositions(), (std::vector<float>{0, 10, 30, 60}));
    EXPECT_FLOAT_EQ(t->getContainer()->getContentSize().height, 60.0f);
    const struct {
        float y;
        unsigned int index;
    } cases[] = {{5, 0}, {10, 1}, {30, 1}, {60, 2}, {61, kCCInvalidIndex}, {-5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(t->indexFromOffset(CCPoint(0, c.y)), c.index) << "y " << c.y;
    EXPECT_TRUE(t->offsetFromIndex(2).equals(CCPoint(0, 30)));

    // Top-down, index 0 sits at the top of the container.
    t->setVerticalFillOrder(kCCTableViewFillTopDown);
    EXPECT_TRUE(t->offsetFromIndex(0).equals(CCPoint(0, 50)));
    ASSERT_NE(t->cellAtIndex(0), nullptr);
    EXPECT_TRUE(t->cellAtIndex(0)->getPosition().equals(CCPoint(0, 50)));
    EXPECT_EQ(t->indexFromOffset(CCPoint(0, 55)), 0u);

    // A horizontal table lays its cells out along x.
    ListSource wide({10, 20, 30});
    CCTableView* h = CCTableView::create(&wide, CCSize(40, 40));
    h->setDirection(kCCScrollViewDirectionHorizontal);
    h->reloadData();
    EXPECT_TRUE(h->offsetFromIndex(1).equals(CCPoint(10, 0)));
    EXPECT_TRUE(h->getContentOffset().equals(CCPoint(0, 0)));
}

// The data source grew and the table was not reloaded yet: lookups and scrolling keep to the
// positions the table knows until reloadData measures the newcomers.
TEST_F(TableViewTest, ASourceThatGrewBeforeReloadIsLookedUpWithinTheKnownCells)
{
    ListSource source({10, 20, 30});
    CCTableView* t = table(source);
    source.lengths.assign(200, 10.0f);
    EXPECT_EQ(t->indexFromOffset(CCPoint(0, 55)), 2u);
    EXPECT_EQ(t->indexFromOffset(CCPoint(0, 1000)), kCCInvalidIndex);
    t->setContentOffset(CCPoint(0, -20));
    expectConsistent(t);
    EXPECT_LE(usedIds(t).back(), 2u);

    t->reloadData();
    EXPECT_EQ(t->indexFromOffset(CCPoint(0, 1005)), 100u);
}

TEST_F(TableViewTest, AVerticalTableStartsWithItsTopAtTheViewTop)
{
    ListSource source(std::vector<float>(20, 10.0f));
    CCTableView* t = table(source);
    EXPECT_TRUE(t->getContentOffset().equals(CCPoint(0, 95 - 200)));
    EXPECT_EQ(usedIds(t), range(10, 19));
    expectConsistent(t);
}

TEST_F(TableViewTest, OnlyVisibleCellsExistAmongAThousandAndLeaversAreReused)
{
    ListSource source(std::vector<float>(1000, 10.0f));
    CCTableView* t = table(source);
    for (float offset : {0.0f, -2.0f, -4321.0f, -9905.0f, -5000.0f, -37.5f, -9000.0f}) {
        t->setContentOffset(CCPoint(0, offset));
        EXPECT_LE(t->getCellsUsed()->count(), 11u) << offset;
        EXPECT_EQ(static_cast<unsigned int>(source.made), t->getCellsUsed()->count() + t->getCellsFreed()->count());
        expectConsistent(t);
    }
    // Every cell made came from a jump; the data source never held more than two views' worth.
    EXPECT_LE(source.made, 22);
}

TEST_F(TableViewTest, ScrollingRecyclesTheLeaversFirstThenAsksForTheNewcomersInOrder)
{
    ListSource source(std::vector<float>(30, 10.0f));
    CCTableView* t = table(source);
    t->setContentOffset(CCPoint(0, -2));  // shows container 2..97: cells 0 to 9
    ASSERT_EQ(usedIds(t), range(0, 9));
    std::vector<std::string> log;
    source.log = &delegate.log;
    delegate.log.clear();
    std::vector<CCTableViewCell*> leaving;
    for (unsigned int i = 0; i < 4; ++i)
        leaving.push_back(t->cellAtIndex(i));

    t->setContentOffset(CCPoint(0, -42));  // 42..137: cells 4 to 13
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"recycle 0", "recycle 1", "recycle 2", "recycle 3", "request 10",
                                                      "request 11", "request 12", "request 13"}));
    EXPECT_EQ(usedIds(t), range(4, 13));
    // The data source took the four leavers, longest-waiting first.
    EXPECT_EQ(t->cellAtIndex(10), leaving[0]);
    EXPECT_EQ(t->cellAtIndex(13), leaving[3]);
    expectConsistent(t);
}

TEST_F(TableViewTest, DequeueGivesRecycledCellsInOrderThenNull)
{
    ListSource source(std::vector<float>(30, 10.0f));
    CCTableView* t = table(source);
    t->setContentOffset(CCPoint(0, -2));
    std::vector<CCTableViewCell*> leaving;
    for (unsigned int i = 0; i < 4; ++i)
        leaving.push_back(t->cellAtIndex(i));
    // Scroll with a source that makes fresh cells, so the recycle list keeps the leavers.
    class FreshSource : public ListSource {
    public:
        using ListSource::ListSource;
        CCTableViewCell* tableCellAtIndex(CCTableView*, unsigned int) override { return CCTableViewCell::create(); }
    } fresh(std::vector<float>(30, 10.0f));
    t->setDataSource(&fresh);
    t->setContentOffset(CCPoint(0, -42));
    for (CCTableViewCell* expected : leaving) {
        CCTableViewCell* cell = t->dequeueCell();
        EXPECT_EQ(cell, expected);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getIdx(), kCCInvalidIndex);
    }
    EXPECT_EQ(t->dequeueCell(), nullptr);
}

TEST_F(TableViewTest, InsertAndRemoveKeepTheIndexSetWithTheRenumberedCells)
{
    ListSource source(std::vector<float>(30, 10.0f));
    CCTableView* t = table(source);
    t->setContentOffset(CCPoint(0, -2));
    ASSERT_EQ(usedIds(t), range(0, 9));

    source.lengths.pop_back();
    CCTableViewCell* sixth = t->cellAtIndex(6);
    t->removeCellAtIndex(5);
    EXPECT_EQ(t->cellAtIndex(5), sixth);
    EXPECT_TRUE(sixth->getPosition().equals(CCPoint(0, 50)));
    expectConsistent(t);
    source.requested.clear();
    t->setContentOffset(CCPoint(0, -2));
    EXPECT_EQ(source.requested, (std::vector<unsigned int>{9}));  // only the one gap at the end
    EXPECT_EQ(usedIds(t), range(0, 9));
    expectConsistent(t);

    source.lengths.push_back(10);
    CCTableViewCell* third = t->cellAtIndex(3);
    source.requested.clear();
    t->insertCellAtIndex(3);
    EXPECT_EQ(source.requested, (std::vector<unsigned int>{3}));
    EXPECT_EQ(t->cellAtIndex(4), third);
    expectConsistent(t);
    source.requested.clear();
    t->setContentOffset(CCPoint(0, -2));
    EXPECT_TRUE(source.requested.empty());
    EXPECT_EQ(usedIds(t), range(0, 9));
    expectConsistent(t);

    // Indices past the end, the invalid index and an empty table are ignored.
    for (unsigned int bad : {30u, 31u, kCCInvalidIndex}) {
        t->insertCellAtIndex(bad);
        t->removeCellAtIndex(bad);
        t->updateCellAtIndex(bad);
    }
    EXPECT_EQ(usedIds(t), range(0, 9));
}

TEST_F(TableViewTest, ATapTouchesItsCellButADragOnlyHighlightsIt)
{
    ListSource source(std::vector<float>(30, 10.0f));
    CCTableView* t = table(source);
    t->setContentOffset(CCPoint(0, -2));
    delegate.log.clear();
    // Cell 3 spans container 30..40: view 28..38, GL 78..88.
    down(100, 83);
    up(100, 83);
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"highlight 3", "unhighlight 3", "touched 3"}));

    delegate.log.clear();
    down(100, 83);
    move(100, 86);
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"highlight 3"}));
    move(100, 91);  // past 7 points
    move(100, 83);
    up(100, 83);
    std::vector<std::string> touchCalls;
    for (const std::string& line : delegate.log)
        if (line.rfind("recycle", 0) != 0)
            touchCalls.push_back(line);
    EXPECT_EQ(touchCalls, (std::vector<std::string>{"highlight 3", "unhighlight 3"}));
    frames(100);

    // A touch that ends outside the table clears the cell without a word.
    delegate.log.clear();
    t->setContentOffset(CCPoint(0, -2));
    down(100, 83);
    delegate.log.clear();
    up(300, 300);
    EXPECT_TRUE(delegate.log.empty());
}
