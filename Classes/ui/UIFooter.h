#pragma once
// The footer menu of the main screens on layer 74: six buttons (home, unit, item, shop,
// summon, friend), count badges on the summon and friend buttons, new-event badges on five
// buttons, and the summon balloon. The nodes survive scene changes with their layer; the
// record keeps them for refreshes, slides and clearing. Main thread only.

#include <functional>
#include <string>

namespace engine {
class CCNode;
class CCSpriteBatchNode;
} // namespace engine

class BitmapLabelEx;
class SpriteButton;
class StringLabelList;
namespace engine {
class CCNode;
}

class UIFooter {
public:
    static constexpr int kLayer = 74;
    static constexpr int kButtonCount = 6;
    static constexpr float kMoveOutY = -246.0f;
    static constexpr float kSlideOutY = -104.0f;

    // What the footer's badges show; the summon, friend and event features register them at
    // start-up. Without them the summon cost is 200, no friend entries and no new events, and
    // the first refresh logs the missing sources once.
    struct Sources {
        std::function<int()> summonCost;
        std::function<int()> friendCount;
        std::function<bool(const std::string& menuKey)> isEventBadgeShown;
        // Stores the key's current badge value as seen.
        std::function<void(const std::string& menuKey)> markEventBadgeViewed;
    };
    static void setSources(Sources sources);
    static const Sources& sources();

    static UIFooter* shared();
    static bool hasShared();
    static void purgeShared();
    UIFooter() = default;
    UIFooter(const UIFooter&) = delete;
    UIFooter& operator=(const UIFooter&) = delete;
    virtual ~UIFooter();

    virtual SpriteButton* getHomeButton() { return m_buttons[0]; }
    virtual SpriteButton* getUnitButton() { return m_buttons[1]; }
    virtual SpriteButton* getItemButton() { return m_buttons[2]; }
    virtual SpriteButton* getShopButton() { return m_buttons[3]; }
    virtual SpriteButton* getGachaButton() { return m_buttons[4]; }
    virtual SpriteButton* getFriendButton() { return m_buttons[5]; }
    // Slot 0 home ... 5 friend; null outside.
    SpriteButton* getButton(int slot) const;

    // Clears and builds the footer from the registry's footer entries with the six tags.
    void build(int tagHome, int tagUnit, int tagItem, int tagShop, int tagGacha, int tagFriend);
    // Clears layer 74 and releases every node of the record.
    void clear();
    void setButtonsEnabled(bool enabled);
    // Shows or hides the menu's event badge; nothing for another key or a missing badge.
    void updateEventBadge(const std::string& menuKey);
    // The summon and friend counts and the event badges follow the sources; answers false
    // (and loads nothing) when nothing changed. `loadLayout` loads the footer table first.
    bool refreshBadges(const std::function<void()>& loadLayout);
    int getSummonBadgeCount() const { return m_summonCount; }
    int getFriendBadgeCount() const { return m_friendCount; }
    engine::CCNode* getEventBadge(const std::string& menuKey) const;

    // Layer 74 down to (0, -246); slideOut also marks the footer slid out and disables the
    // buttons. A negative time is half the straight-slide time.
    static void moveOut(float seconds);
    static void slideOut(float seconds);
    // From its offset position back to (0, 0); clears the slid-out flag.
    static void slideIn(float seconds);
    static bool isSlidOut();
    static void setSlidOut(bool slidOut);

    void setGuideLabel(StringLabelList* label);
    StringLabelList* getGuideLabel() const { return m_guideLabel; }
    // Nothing while the footer has no guide label.
    void setGuideText(const std::string& text);
    // The node shown with the guide label (the summon guidance animation).
    void setGuideNode(engine::CCNode* node);
    engine::CCNode* getGuideNode() const { return m_guideNode; }
    // Shows or hides the guide node and label together; nothing unless both exist.
    void setGuideVisible(bool visible);

private:
    static constexpr int kEventBadgeCount = 5;
    SpriteButton* addButton(const std::string& layoutKey, const std::string& normalFrame,
                            const std::string& pressedFrame, int tag);
    void placeCountBadge(int index, const std::string& buttonKey, int count);

    int m_summonCount = -1;  // -1: no badge yet
    int m_friendCount = -1;
    BitmapLabelEx* m_countLabels[2] = {nullptr, nullptr};       // retained
    engine::CCNode* m_countSprites[2] = {nullptr, nullptr};     // retained
    engine::CCNode* m_eventBadges[kEventBadgeCount] = {};       // retained
    engine::CCSpriteBatchNode* m_footerBatch = nullptr;         // retained
    engine::CCSpriteBatchNode* m_friendLevelBatch = nullptr;    // retained
    SpriteButton* m_buttons[kButtonCount] = {};                 // retained
    engine::CCNode* m_balloon = nullptr;                        // retained
    StringLabelList* m_balloonLabel = nullptr;                  // retained
    StringLabelList* m_guideLabel = nullptr;                    // retained
    engine::CCNode* m_guideNode = nullptr;                      // retained
};

// Layer 74 from its offset position down to (0, -104) (a negative time is half the
// straight-slide time) and the footer marked slid out; nothing while layer 74 is empty.
void slideFooterOut(float seconds);

// Makes sure the footer record exists, then whether layer 74 holds a node.
bool hasFooterAfterCreate();
