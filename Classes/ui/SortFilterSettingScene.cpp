#include "Classes/ui/SortFilterSettingScene.h"

#include "Classes/data/SortFilter.h"
#include "Classes/data/SortFilterList.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerScroll.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/ScrollBar.h"
#include "Classes/ui/SortFilterButton.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/UIHeader.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <cstdio>

using engine::CCArray;
using engine::CCNode;
using engine::CCPoint;

namespace {
const char* const kSortFilterSortSheet = "image/ui/sort/sort.png";
const char* const kSortFilterCommonSheet = "image/ui/common/common.png";
constexpr float kSortFilterQuestStep = 324.0f;
constexpr float kSortFilterTypeStep = 76.0f;
constexpr int kSortFilterTypesPerRow = 8;
const char* const kSortFilterArmourKinds[] = {"lshield", "hshield", "cap", "helmet", "clothes", "larmor", "harmor", "robe"};

engine::CCSpriteBatchNode* sortFilterBatch(const char* sheet, int layerIndex, int zOrder)
{
    return getOrCreateBatchNode(sheet, LayoutCacheUtil::makeBatchNodeKey(sheet, layerIndex, zOrder), layerIndex, zOrder,
                                0);
}

std::string sortFilterFrame(const char* pattern, const char* name, int state)
{
    char text[96];
    if (name)
        std::snprintf(text, sizeof text, pattern, name, state);
    else
        std::snprintf(text, sizeof text, pattern, state);
    return text;
}
} // namespace

int SortFilterSettingScene::s_page = 0;

SortFilterSettingScene::SortFilterSettingScene() : m_filterButtons(new CCArray()) {}

SortFilterSettingScene::~SortFilterSettingScene()
{
    m_filterButtons->release();
    if (m_sortFilter)
        m_sortFilter->release();
}

SortFilter* SortFilterSettingScene::getSortFilter()
{
    if (!m_sortFilter) {
        m_sortFilter = SortFilterList::findOrAddFilter(SortFilterList::shared(), getFilterType(), getFilterSub());
        m_sortFilter->retain();
    }
    return m_sortFilter;
}

void SortFilterSettingScene::setFilterOrder(int value)
{
    getSortFilter()->setOrder(value);
}

void SortFilterSettingScene::loadSceneResources()
{
    FileManager* files = FileManager::shared();
    files->addSpriteFrames("image/ui/common/common.plist", kSortFilterCommonSheet);
    files->addSpriteFrames("image/ui/sort/sort.plist", kSortFilterSortSheet);
    loadLayout("layout/sortfilter/layout_sort_filter");
    loadLayoutAt("layout/sortfilter/layout_sort_filter_top.csv", "sort_filter_top_offset");
    loadLayoutAt("layout/sortfilter/layout_sort_filter_bottom.csv", "sort_filter_btm_offset");
}

void SortFilterSettingScene::initialize()
{
    getSortFilter();
    createSortPanel(getLayerIndex(4), 0);
    createFilterPanel();
    createSortButtons();
    createFilterButtons();
    selectPage(s_page);
}

void SortFilterSettingScene::onSceneStart()
{
    GameScene::onSceneStart();
    if (m_started)
        return;
    m_started = true;
    UIHeader::slideOut(-1.0f);
    GameLayer* layers = GameLayer::shared();
    layers->setScrollEnabled(m_layerRangeFirst, m_layerRangeLast, false);
    layers->setLayersSlideEnabled(m_layerRangeFirst, m_layerRangeLast, false);
    // The page covers the screen below: its layers are not drawn while it is open.
    layers->setLayersVisible(m_layerRangeFirst, m_layerRangeLast, false);
}

void SortFilterSettingScene::releaseLayers()
{
    GameScene::releaseLayers();
    GameLayer* layers = GameLayer::shared();
    layers->setScrollEnabled(m_layerRangeFirst, m_layerRangeLast, true);
    layers->setLayersSlideEnabled(m_layerRangeFirst, m_layerRangeLast, true);
    // Shown again, or the screen below would come back blank.
    layers->setLayersVisible(m_layerRangeFirst, m_layerRangeLast, true);
    for (int k = 1; k <= 4; ++k) {
        layers->clearLayer(getLayerIndex(k), true);
        layers->setLayerPosition(getLayerIndex(k), 0, 0);
    }
    m_pageScrollBar.reset(nullptr);
    m_heldButton = nullptr;
}

bool SortFilterSettingScene::handleFooterMenu(SpriteButton* button)
{
    const bool taken = GameScene::handleFooterMenu(button);
    if (taken)
        SortFilterList::save();
    return taken;
}

void SortFilterSettingScene::updateEvent()
{
    if (m_leaving && !m_popRequested && !isLayerActionRunning()) {
        m_popRequested = true;
        popScene(false, false);
    }
}

SortFilterButton* SortFilterSettingScene::makeTab(CCNode* parent, int idOffset, const std::string& offKey,
                                                  const std::string& onKey, int layerIndex, int zOrder)
{
    const LayoutCache* off = getLayoutCacheList()->getObject(offKey);
    GameSprite* offImage = addSpriteFromLayoutKey(offKey, parent, 0);
    GameSprite* onImage = addSpriteFromLayoutKey(onKey, parent, 0);
    if (!off || !offImage || !onImage)
        return nullptr;
    SortFilterButton* tab = SortFilterButton::create(0, layerIndex, zOrder, getButtonIdBase() + idOffset, 0, true,
                                                     off->getX(), off->getY());
    tab->setImagesInBatch(true);
    tab->setupImageSwitch(offImage, nullptr);
    tab->addImageState(onImage, nullptr);
    tab->updateTouchArea();
    tab->attachToLayer();
    registerButton(tab, 0);
    return tab;
}

void SortFilterSettingScene::createSortPanel(int layerIndex, int zOrder)
{
    engine::CCSpriteBatchNode* sort = sortFilterBatch(kSortFilterSortSheet, layerIndex, zOrder);
    engine::CCSpriteBatchNode* common = sortFilterBatch(kSortFilterCommonSheet, layerIndex, zOrder + 1);
    if (!sort || !common)
        return;
    addSpriteFromLayoutKey("sort_filter_top_tab_bg", sort, 0);
    m_leaveButton = addLayoutButton(layerIndex, common, kBackId - 1, true, "sort_filter_top_btn_back_off",
                                    "sort_filter_top_btn_back_on", "sort_filter_top_btn_back_label");
    m_sortTab = makeTab(sort, kSortTabId, "sort_filter_top_tab_sort_off", "sort_filter_top_tab_sort_on", layerIndex,
                        zOrder);
    m_filterTab = makeTab(sort, kFilterTabId, "sort_filter_top_tab_filter_off", "sort_filter_top_tab_filter_on",
                          layerIndex, zOrder);
    if (!m_sortTab || !m_filterTab)
        return;
    m_sortTab->setPairedButton(m_filterTab);
    m_filterTab->setPairedButton(m_sortTab);
    // Switching one tab sets its partner to the opposite state.
    m_filterTab->setState(s_page == 1 ? 1 : 0);
}

void SortFilterSettingScene::selectPage(int page)
{
    s_page = page;
    GameLayer* layers = GameLayer::shared();
    layers->setLayerVisible(getPageLayer(0), page == 0);
    layers->setLayerVisible(getPageLayer(1), page == 1);
    showFooterTicker();
    if (ScrollBar* bar = m_pageScrollBar.get()) {
        bar->setAllVisible(false);
        bar->setVisible(false);
    }
}

void SortFilterSettingScene::setupPageScroll(int layerIndex, float contentHeight)
{
    LayoutCacheList* layouts = getLayoutCacheList();
    const LayoutCache* area = layouts->getObject("sort_filter_scroll_area");
    ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
    if (!area || !layer)
        return;
    if (contentHeight <= area->getHeight()) {
        layer->resetClipRect();
        resetLayerScroll(layerIndex);
        m_pageScrollBar.reset(nullptr);
        return;
    }
    if (m_pageScrollBar.get())
        resetLayerScroll(layerIndex);
    if (layerIndex == getPageLayer(1))
        contentHeight += m_filterExtraHeight;
    const LayoutCache* barEntry = layouts->getObject("sort_filter_scroll_bar");
    const float barX = barEntry ? barEntry->getX() : area->getX() + area->getWidth();
    const float barY = barEntry ? barEntry->getY() : area->getY();
    const float barLength = barEntry ? barEntry->getHeight() : area->getHeight();
    m_pageScrollBar.reset(setupLayerScroll(layerIndex, getLayerIndex(3), true, false, barX, barY, barLength,
                                           contentHeight - area->getHeight()));
    if (ScrollBar* bar = m_pageScrollBar.get())
        bar->setVisible(true);
    layer->setClipRect(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    layer->setViewRect(area->getX(), area->getY(), area->getWidth(), area->getHeight());
}

void SortFilterSettingScene::applyFilterButtons(bool apply)
{
    SortFilter* filter = getSortFilter();
    for (unsigned int i = 0; i < m_filterButtons->count(); ++i) {
        auto* button = static_cast<SortFilterButton*>(m_filterButtons->objectAtIndex(i));
        button->setState(apply ? 1 : 0);
        if (apply)
            filter->addBits(button->getFilterValue(), button->getFilterGroup());
    }
    if (!apply)
        filter->clearValues();
}

void SortFilterSettingScene::onFilterButtonToggled(SortFilterButton* button)
{
    if (!button)
        return;
    SortFilter* filter = getSortFilter();
    if (button->getState() != 0)
        filter->addBits(button->getFilterValue(), button->getFilterGroup());
    else
        filter->removeBits(button->getFilterValue(), button->getFilterGroup());
}

bool SortFilterSettingScene::pressButton(SpriteButton* button, engine::CCTouch* touch)
{
    if (!button || button == m_heldButton)
        return false;
    if (!button->isVisible() || !button->isEnabled() ||
        !isTouchOnButton(button->getTouchArea(), button->getLayerIndex(), touch))
        return false;
    button->showPressed();
    m_heldButton = button;
    return true;
}

void SortFilterSettingScene::addFilterButton(SortFilterButton* button)
{
    if (!button || button->getLayerIndex() != getPageLayer(1))
        return;
    registerButton(button, 0);
    m_filterButtons->addObject(button);
}

void SortFilterSettingScene::leave()
{
    SortFilter* filter = getSortFilter();
    filter->updateFlag();
    SortFilterList::save();
    m_leaving = true;
    if (ScrollBar* bar = m_pageScrollBar.get()) {
        bar->setAllVisible(false);
        bar->setVisible(false);
    }
    const float width = engine::CCDirector::sharedDirector()->getWinSize().width;
    GameLayer* layers = GameLayer::shared();
    layers->moveLayerFromTo(getLayerIndex(4), CCPoint(0, 0), CCPoint(-width, 0), kLeaveSeconds, 0, 0, 1.0f);
    layers->moveLayerFromTo(getCurrentPageLayer(), CCPoint(0, 0), CCPoint(width, 0), kLeaveSeconds, 0, 0, 1.0f);
}

bool SortFilterSettingScene::isPageBarVisible() const
{
    ScrollBar* bar = m_pageScrollBar.get();
    return bar && bar->isVisible();
}

bool SortFilterSettingScene::isHeldAndTapped(SpriteButton* button, engine::CCTouch* touch)
{
    return button && button == m_heldButton &&
           isTouchOnButton(button->getTouchArea(), button->getLayerIndex(), touch);
}

bool SortFilterSettingScene::onTouchBegan(engine::CCTouch* touch, engine::CCEvent* event)
{
    if (m_leaving)
        return true;
    m_scrolledDuringTouch = false;
    m_heldButton = nullptr;
    if (isPageBarVisible())
        onLayerTouchBegan(touch, event, getCurrentPageLayer());
    for (SpriteButton* button : {static_cast<SpriteButton*>(m_sortTab), static_cast<SpriteButton*>(m_filterTab),
                                 m_decideButton, m_leaveButton})
        if (pressButton(button, touch))
            return false;
    if (s_page == 1)
        for (unsigned int i = 0; i < m_filterButtons->count(); ++i)
            if (pressButton(static_cast<SpriteButton*>(m_filterButtons->objectAtIndex(i)), touch))
                return false;
    return false;
}

bool SortFilterSettingScene::onTouchMoved(engine::CCTouch* touch, engine::CCEvent* event)
{
    if (m_leaving || !isPageBarVisible())
        return false;
    if (!onLayerTouchMoved(touch, event, getCurrentPageLayer()))
        return false;
    m_scrolledDuringTouch = true;
    if (m_heldButton)
        m_heldButton->hidePressed();
    return true;
}

bool SortFilterSettingScene::onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event)
{
    // While the screen slides out every touch is swallowed so that no button acts.
    if (m_leaving)
        return true;
    SpriteButton* held = m_heldButton;
    m_heldButton = nullptr;
    if (m_scrolledDuringTouch) {
        if (isPageBarVisible())
            GameLayer::shared()->getLayer(getCurrentPageLayer())->stopScroll();
        m_scrolledDuringTouch = false;
        return true;
    }
    if (isPageBarVisible() && onLayerTouchEnded(touch, event, getCurrentPageLayer()))
        return true;
    m_heldButton = held;
    bool handled = true;
    if (s_page == 0) {
        if (onSortButtonTouched(touch)) {
        } else if (isHeldAndTapped(m_filterTab, touch)) {
            playButtonFeedback(m_filterTab);
            selectPage(1);
        } else {
            handled = false;
        }
    } else if (onFilterButtonTouched(touch)) {
    } else if (isHeldAndTapped(m_sortTab, touch)) {
        playButtonFeedback(m_sortTab);
        selectPage(0);
    } else {
        handled = false;
    }
    if (!handled) {
        handled = true;
        if (isHeldAndTapped(m_decideButton, touch)) {
            playDecideSe();
            leave();
        } else if (isHeldAndTapped(m_leaveButton, touch)) {
            playCancelSe();
            leave();
        } else if (s_page == 1 && held && m_filterButtons->containsObject(held) && isHeldAndTapped(held, touch)) {
            auto* button = static_cast<SortFilterButton*>(held);
            playButtonFeedback(button);
            onFilterButtonToggled(button);
        } else {
            handled = false;
        }
    }
    if (held)
        held->hidePressed();
    m_heldButton = nullptr;
    return handled;
}

void SortFilterSettingScene::addSectionTitle(int layerIndex, CCNode* parent, const std::string& title,
                                             const std::string& labelKey, const std::string& lineKey)
{
    addSpriteFromLayoutKey(lineKey, parent, 0);
    const char* font = LocalizationManager::shared()->getFontName();
    addLayoutLabel(labelKey, layerIndex, title, font ? font : "", engine::ccColor3B{255, 255, 255}, 4, 0, 1, 0, 0);
}

SortFilterButton* SortFilterSettingScene::makeFilterButton(int toggle, CCNode* parent, const std::string& normalFrame,
                                                           const std::string& secondNormalFrame,
                                                           const std::string& labelFrame,
                                                           const std::string& secondLabelFrame, int layerIndex,
                                                           const CCPoint& position, const CCPoint* labelPosition,
                                                           int buttonId, int value, int group, bool centred)
{
    GameSprite* normal = addSpriteFromFrame(parent, normalFrame, 0, CCPoint(0, 1), position.x, position.y, -1, -1);
    if (!normal)
        return nullptr;
    GameSprite* label = nullptr;
    if (!labelFrame.empty()) {
        const CCPoint at = labelPosition ? *labelPosition : position;
        label = addSpriteFromFrame(parent, labelFrame, 1, CCPoint(0, 1), at.x, at.y, -1, -1);
    }
    SortFilterButton* button =
        SortFilterButton::create(toggle, layerIndex, 0, buttonId, value, group, centred, position.x, position.y);
    button->setImagesInBatch(true);
    button->setupSwitch(normal, label, normalFrame, labelFrame);
    button->addCaption(secondNormalFrame, secondLabelFrame);
    button->updateTouchArea();
    button->attachToLayer();
    return button;
}

SortFilterButton* SortFilterSettingScene::createFilterToggle(int toggle, CCNode* parent, const std::string& normalFrame,
                                                             const std::string& secondNormalFrame,
                                                             const std::string& labelFrame,
                                                             const std::string& secondLabelFrame, int layerIndex,
                                                             const CCPoint& position, const CCPoint& labelPosition,
                                                             int buttonId, int value, int group)
{
    return makeFilterButton(toggle, parent, normalFrame, secondNormalFrame, labelFrame, secondLabelFrame, layerIndex,
                            position, &labelPosition, buttonId, value, group, false);
}

SortFilterButton* SortFilterSettingScene::createFilterIconToggle(int toggle, CCNode* parent,
                                                                 const std::string& normalFrame,
                                                                 const std::string& secondNormalFrame, int layerIndex,
                                                                 const CCPoint& position, int buttonId, int value,
                                                                 int group)
{
    return makeFilterButton(toggle, parent, normalFrame, secondNormalFrame, "", "", layerIndex, position, nullptr,
                            buttonId, value, group, true);
}

void SortFilterSettingScene::createQuestStateFilter(int layerIndex)
{
    engine::CCSpriteBatchNode* sort = sortFilterBatch(kSortFilterSortSheet, layerIndex, 0);
    if (!sort)
        return;
    addSpriteFromLayoutKey("filter_quest_state_title_bg", sort, 0);
    const char* font = LocalizationManager::shared()->getFontName();
    addLayoutLabel("filter_quest_state_title", layerIndex, TextManager::shared()->getText("QUEST_FILTER_LABEL"),
                   font ? font : "", engine::ccColor3B{255, 255, 255}, 4, 1, 1, 0, 0);
    const LayoutCache* at = getLayoutCacheList()->getObject("filter_quest_state_btn");
    if (!at)
        return;
    const char* labels[] = {"sort_label_sq_current_l%d.png", "sort_label_sq_complete_l%d.png"};
    const int groupValue = getSortFilter()->getValueAt(1);
    for (int i = 0; i < 2; ++i) {
        const CCPoint position(at->getX() + kSortFilterQuestStep * static_cast<float>(i), at->getY());
        const int value = 1 << i;
        SortFilterButton* button =
            makeFilterButton(1, sort, "sort_btn2_1.png", "sort_btn2_2.png", sortFilterFrame(labels[i], nullptr, 1),
                             sortFilterFrame(labels[i], nullptr, 2), layerIndex, position, nullptr,
                             getButtonIdBase() + kQuestStateFirstId + i, value, 1, true);
        if (!button)
            continue;
        if ((groupValue & value) != 0)
            button->setState(1);
        addFilterButton(button);
    }
}

void SortFilterSettingScene::createEquipTypeFilter(int layerIndex, CCNode* parent)
{
    addSectionTitle(layerIndex, parent, TextManager::shared()->getText("EQUIP_FILTER_TITLE_TYPE"),
                    "filter_index_line_type_label", "filter_index_line_type");
    const LayoutCache* at = getLayoutCacheList()->getObject("filter_btn_type");
    if (!at)
        return;
    const int groupValue = getSortFilter()->getValueAt(1);
    for (int i = 0; i < 8; ++i) {
        const int row = i / kSortFilterTypesPerRow;
        const CCPoint position(at->getX() + kSortFilterTypeStep * static_cast<float>(i % kSortFilterTypesPerRow),
                               at->getY() + at->getHeight() * static_cast<float>(row));
        const int value = 0x10000 << i;
        SortFilterButton* button = createFilterIconToggle(
            1, parent, sortFilterFrame("sort_btn_%s_%d.png", kSortFilterArmourKinds[i], 1),
            sortFilterFrame("sort_btn_%s_%d.png", kSortFilterArmourKinds[i], 2), layerIndex, position,
            getButtonIdBase() + kEquipTypeFirstId + i, value, 1);
        if (!button)
            continue;
        if ((groupValue & value) != 0)
            button->setState(1);
        addFilterButton(button);
    }
}
