#pragma once
// The base of the screens on which the player chooses how a list is sorted and filtered. Two
// pages, sort (content layer 1) and filter (content layer 2), switched by two tabs in the top
// bar (content layer 4); a page taller than its area scrolls with a bar on content layer 3.
// Filter buttons change their bit of the screen's SortFilter record at once; leaving (decide
// or back) saves the whole shared list and slides the screen out, then the screen pops itself.
// The page shown last is remembered for the process and opens the next such screen.

#include "Classes/app/GameScene.h"

#include "engine/CCGeometry.h"

#include <string>

namespace engine {
class CCArray;
class CCNode;
class CCTouch;
} // namespace engine

class ScrollBar;
class SortFilter;
class SortFilterButton;
class SpriteButton;

class SortFilterSettingScene : public GameScene {
public:
    // Button ids, offsets from the scene's button-id base.
    static constexpr int kSortTabId = 1;
    static constexpr int kFilterTabId = 2;
    static constexpr int kDecideId = 3;
    static constexpr int kBackId = 4;
    static constexpr int kEquipTypeFirstId = 17;
    static constexpr int kQuestStateFirstId = 41;
    static constexpr float kLeaveSeconds = 0.15f;

    SortFilterSettingScene();
    ~SortFilterSettingScene() override;

    void loadSceneResources() override;
    void initialize() override;
    void updateEvent() override;
    // At the first start: the header slides out, and the layers of the scene's range (the screen
    // below) stop scrolling, sliding and being drawn; releasing the layers turns all three on.
    void onSceneStart() override;
    void releaseLayers() override;
    bool onTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    // Leaving through the footer saves the list too.
    bool handleFooterMenu(SpriteButton* button) override;

    // The list the screen edits: its type and sub (sub 0 unless a screen says otherwise).
    virtual int getFilterType() const = 0;
    virtual int getFilterSub() const { return 0; }
    // The screen's record, fetched once from the shared list.
    SortFilter* getSortFilter();
    void setFilterOrder(int value);

    virtual void createSortPanel(int layerIndex, int zOrder);
    virtual void createFilterPanel() {}
    virtual void createSortButtons() {}
    virtual void createFilterButtons() {}
    // Shows page 0 (sort) or 1 (filter), hides the other, remembers it for the process.
    virtual void selectPage(int page);
    // A page no taller than its area loses its scrolling; a taller one scrolls vertically
    // over the difference with a bar.
    void setupPageScroll(int layerIndex, float contentHeight);
    // Select all (true: every filter button on, its bit added) or clear all (false).
    void applyFilterButtons(bool apply);
    void onFilterButtonToggled(SortFilterButton* button);
    // Shows the button pressed and holds it when the touch lies on it; nothing for the button
    // already held. Answers whether it was hit.
    bool pressButton(SpriteButton* button, engine::CCTouch* touch);
    // Registers a button of the filter page (content layer 2) and lists it; others are ignored.
    void addFilterButton(SortFilterButton* button);
    // Updates the record's flag, saves the list and slides the screen out.
    void leave();

    // A section line sprite and its title label, both from layout entries.
    void addSectionTitle(int layerIndex, engine::CCNode* parent, const std::string& title,
                         const std::string& labelKey, const std::string& lineKey);
    // A filter button of two frame states (normal and label sprites in the parent, anchor
    // (0, 1)); the label stays at its own position.
    SortFilterButton* createFilterToggle(int toggle, engine::CCNode* parent, const std::string& normalFrame,
                                         const std::string& secondNormalFrame, const std::string& labelFrame,
                                         const std::string& secondLabelFrame, int layerIndex,
                                         const engine::CCPoint& position, const engine::CCPoint& labelPosition,
                                         int buttonId, int value, int group);
    // The same with a normal frame only, centred label.
    SortFilterButton* createFilterIconToggle(int toggle, engine::CCNode* parent, const std::string& normalFrame,
                                             const std::string& secondNormalFrame, int layerIndex,
                                             const engine::CCPoint& position, int buttonId, int value, int group);

    // The quest-report state filter (current, complete) on the layer.
    void createQuestStateFilter(int layerIndex);
    // The equipment-recipe type section: eight armour kinds in one row, under the parent.
    void createEquipTypeFilter(int layerIndex, engine::CCNode* parent);

    SortFilterButton* getSortTab() const { return m_sortTab; }
    SortFilterButton* getFilterTab() const { return m_filterTab; }
    SpriteButton* getDecideButton() const { return m_decideButton; }
    SpriteButton* getLeaveButton() const { return m_leaveButton; }
    engine::CCArray* getFilterButtons() const { return m_filterButtons; }
    ScrollBar* getPageScrollBar() const { return m_pageScrollBar.get(); }
    bool isLeaving() const { return m_leaving; }
    int getPageLayer(int page) const { return getLayerIndex(page == 1 ? 2 : 1); }
    int getCurrentPageLayer() const { return getPageLayer(s_page); }
    void setFilterExtraHeight(float height) { m_filterExtraHeight = height; }

    static int getRememberedPage() { return s_page; }
    static void setRememberedPage(int page) { s_page = page; }

protected:
    // The concrete screen's handlers, asked before the base's own buttons; true when handled.
    virtual bool onSortButtonTouched(engine::CCTouch*) { return false; }
    virtual bool onFilterButtonTouched(engine::CCTouch*) { return false; }
    // A concrete screen's decide button (id base + 3), attached and registered.
    void setDecideButton(SpriteButton* button) { m_decideButton = button; }
    SpriteButton* getHeldButton() const { return m_heldButton; }

private:
    bool isHeldAndTapped(SpriteButton* button, engine::CCTouch* touch);
    bool isPageBarVisible() const;
    SortFilterButton* makeFilterButton(int toggle, engine::CCNode* parent, const std::string& normalFrame,
                                       const std::string& secondNormalFrame, const std::string& labelFrame,
                                       const std::string& secondLabelFrame, int layerIndex,
                                       const engine::CCPoint& position, const engine::CCPoint* labelPosition,
                                       int buttonId, int value, int group, bool centred);
    SortFilterButton* makeTab(engine::CCNode* parent, int idOffset, const std::string& offKey,
                              const std::string& onKey, int layerIndex, int zOrder);

    static int s_page;

    SortFilter* m_sortFilter = nullptr;  // retained
    SortFilterButton* m_sortTab = nullptr;
    SortFilterButton* m_filterTab = nullptr;
    SpriteButton* m_decideButton = nullptr;
    SpriteButton* m_leaveButton = nullptr;
    Retained<ScrollBar> m_pageScrollBar;
    engine::CCArray* m_filterButtons;  // owned
    SpriteButton* m_heldButton = nullptr;
    bool m_scrolledDuringTouch = false;
    bool m_leaving = false;
    bool m_popRequested = false;
    bool m_started = false;
    float m_filterExtraHeight = 0.0f;
};
