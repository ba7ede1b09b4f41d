#pragma once
// A scroll view whose content is a list of item widgets stacked by a linear layout,
// vertically or horizontally, with a fixed gap between items and a gravity across the list;
// a model item can be cloned into new ones, and touches on items report a selection.

#include "extensions/GUI/widgets/ScrollView.h"

namespace engine::ui {

enum ListViewGravity {
    ListViewGravityLeft = 0,
    ListViewGravityRight = 1,
    ListViewGravityCenterHorizontal = 2,
    ListViewGravityTop = 3,
    ListViewGravityBottom = 4,
    ListViewGravityCenterVertical = 5,
};

enum ListViewEventType {
    ListViewEventSelectionStart = 0,
    ListViewEventSelectionEnd = 1,
};

typedef void (CCObject::*SEL_ListViewEvent)(CCObject* sender, ListViewEventType type);
#define listvieweventselector(_SELECTOR) static_cast<engine::ui::SEL_ListViewEvent>(&_SELECTOR)

class ListView : public ScrollView {
public:
    ListView();
    ~ListView() override;

    static ListView* create();

    bool init() override;
    void removeChild(CCNode* child) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void sortAllChildren() override;
    std::string getDescription() const override;
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void copyClonedWidgetChildren(Widget* model) override;
    // Only vertical (1) and horizontal (2) lists exist; other values change nothing.
    void setDirection(int direction) override;
    void interceptTouchEvent(int event, Widget* sender, const CCPoint& touchPoint) override;

    void setItemModel(Widget* model);
    Widget* getItemModel() const { return m_model; }
    void pushBackDefaultItem();
    void insertDefaultItem(int index);
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, int index);
    // Takes the item out of the list and the content.
    void removeItem(int index);
    void removeLastItem();
    Widget* getItem(unsigned int index) const;
    CCArray* getItems() const { return m_items; }
    // The item's place in the list, or -1.
    int getIndex(Widget* item) const;

    void setGravity(int gravity);
    int getGravity() const { return m_gravity; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_itemsMargin; }
    int getCurSelectedIndex() const { return m_curSelectedIndex; }
    void addEventListenerListView(CCObject* target, SEL_ListViewEvent selector);

    // Gives the item the linear parameter its place in the list asks for.
    void remedyLayoutParameter(Widget* item);
    // Re-lays the items out before the next draw.
    void refreshView();
    void requestRefreshView() { m_refreshViewDirty = true; }
    void updateInnerContainerSize();

protected:
    void selectedItemEvent(int event);

    Widget* m_model = nullptr;  // retained
    int m_gravity = ListViewGravityCenterHorizontal;
    float m_itemsMargin = 0.0f;
    CCObject* m_listViewEventListener = nullptr;  // not retained
    SEL_ListViewEvent m_listViewEventSelector = nullptr;
    int m_curSelectedIndex = 0;
    bool m_refreshViewDirty = true;
    CCArray* m_items = nullptr;  // retained
};

} // namespace engine::ui
