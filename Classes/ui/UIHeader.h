#pragma once
// The header of the main screens on layer 72: the player's name, Vemra stones (dia), coins,
// stamina with its recovery timer, level and experience. The record keeps the nodes that
// change so that refreshes rewrite only what differs; the nodes survive scene changes with
// their layer. Main thread only.

#include <string>

namespace engine {
class CCSprite;
}

class BitmapLabelEx;
class StringLabelList;

class UIHeader {
public:
    static constexpr int kLayer = 72;
    static constexpr float kSlideDistance = 154.0f;

    static UIHeader* shared();
    static void purgeShared();
    virtual ~UIHeader();

    virtual BitmapLabelEx* getDiaLabel() { return m_diaLabel; }
    virtual BitmapLabelEx* getCoinLabel() { return m_coinLabel; }
    virtual StringLabelList* getUserNameLabel() { return m_userNameLabel; }

    // Clears and builds the whole header from the layout entries of "layout/header/layout_header".
    void build();
    // Clears layer 72 and releases every node the record holds.
    void clear();
    // Rewrites the numbers that changed; the name and coins too `withName`.
    void refresh(bool withName);
    // Brings the stamina up to the clock and shows the "M:SS" time to the next point.
    void updateStamina();
    // A new experience number (font 11, anchor (0, 0.5)) in place of the old one, fitted to
    // the width.
    void setExpToNextLabel(int value, int layerIndex, int zOrder, float x, float y, float width);

    // Slides layer 72 up out of view (once while a slide-out is pending); a negative time is
    // half the straight-slide time, 0.154 s.
    static void slideOut(float seconds);
    // Slides it back, only while a slide-out is pending.
    static void slideIn(float seconds);
    static bool isSlideInPending();

    BitmapLabelEx* getLevelLabel() const { return m_levelLabel; }
    BitmapLabelEx* getExpToNextLabel() const { return m_expToNextLabel; }
    engine::CCSprite* getExpBar() const { return m_expBar; }
    BitmapLabelEx* getStaminaNowLabel() const { return m_staminaNowLabel; }
    BitmapLabelEx* getStaminaMaxLabel() const { return m_staminaMaxLabel; }
    BitmapLabelEx* getStaminaTimeLabel() const { return m_staminaTimeLabel; }
    engine::CCSprite* getStaminaBar() const { return m_staminaBar; }
    engine::CCSprite* getStaminaFull() const { return m_staminaFull; }
    engine::CCSprite* getStaminaInfo() const { return m_staminaInfo; }
    int getShownLevel() const { return m_level; }
    int getShownExp() const { return m_exp; }

private:
    UIHeader() = default;
    template <class T>
    static T* keep(T* node);

    BitmapLabelEx* m_levelLabel = nullptr;
    BitmapLabelEx* m_expToNextLabel = nullptr;
    engine::CCSprite* m_rankUpInfo = nullptr;
    engine::CCSprite* m_expBar = nullptr;
    BitmapLabelEx* m_staminaNowLabel = nullptr;
    BitmapLabelEx* m_staminaMaxLabel = nullptr;
    BitmapLabelEx* m_staminaTimeLabel = nullptr;
    engine::CCSprite* m_staminaBar = nullptr;
    engine::CCSprite* m_staminaFull = nullptr;
    engine::CCSprite* m_staminaInfo = nullptr;
    int m_level = 0;
    int m_exp = 0;
    int m_expNumberWidth = 0;
    BitmapLabelEx* m_diaLabel = nullptr;
    BitmapLabelEx* m_coinLabel = nullptr;
    StringLabelList* m_userNameLabel = nullptr;
};

// "M:SS" of the stamina time: M = (remaining mod period) / 60 (remaining / 60 for a period of
// 0, 0 for -1), SS = remaining mod 60 with a leading zero.
std::string formatStaminaTime(int remaining, int period);
