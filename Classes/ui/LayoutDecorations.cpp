#include "Classes/ui/LayoutDecorations.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabelList.h"

#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"

namespace {

constexpr int kLayoutDecorationNumberFont = 16;

// The call at the end of an indicator: pops the screen, or marks it paused.
class LayoutDecorationIndicatorCall : public engine::CCObject {
public:
    static LayoutDecorationIndicatorCall* create(const PlaybackIndicatorTarget& target)
    {
        auto* call = new LayoutDecorationIndicatorCall();
        call->m_target = target;
        if (target.screen)
            target.screen->retain();
        call->autorelease();
        return call;
    }
    ~LayoutDecorationIndicatorCall() override
    {
        if (m_target.screen)
            m_target.screen->release();
    }
    void popScreen()
    {
        if (m_target.screen)
            m_target.screen->popScene(true, true);
    }
    void markPaused()
    {
        if (m_target.paused)
            *m_target.paused = true;
    }

private:
    PlaybackIndicatorTarget m_target;
};

engine::CCSprite* layoutDecorationIndicator(const PlaybackIndicatorTarget& target, const char* frame, bool play)
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject("pause_icon");
    if (!entry)
        return nullptr;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    sprite->setScale(2.0f);
    sprite->setOpacity(96);
    sprite->setPosition(entry->getX() + 50, entry->getY() + 50);
    LayoutDecorationIndicatorCall* call = LayoutDecorationIndicatorCall::create(target);
    sprite->runAction(engine::CCSequence::create(
        engine::CCSpawn::create(engine::CCScaleTo::create(0.5f, 3.0f), engine::CCFadeOut::create(0.5f)),
        engine::CCCallFunc::create(call, play ? callfunc_selector(LayoutDecorationIndicatorCall::popScreen)
                                              : callfunc_selector(LayoutDecorationIndicatorCall::markPaused))));
    GameLayer::shared()->addChildToLayer(target.secondLayer, 0, sprite);
    return sprite;
}

} // namespace

engine::CCSprite* showPlayIndicator(const PlaybackIndicatorTarget& target)
{
    GameLayer::shared()->removeAllFillRects();
    GameLayer::shared()->clearLayer(target.firstLayer, true);
    return layoutDecorationIndicator(target, "event_play.png", true);
}

engine::CCSprite* showPauseIndicator(const PlaybackIndicatorTarget& target)
{
    return layoutDecorationIndicator(target, "event_pause.png", false);
}

StringLabelList* addLabeledButtonFromLayout(GameScene* screen, int layerIndex, engine::CCNode* parent, int idOffset,
                                            int value, const std::string& normalKey, const std::string& pressedKey,
                                            const std::string& labelKey, const std::string& text)
{
    if (!screen)
        return nullptr;
    GameSprite* normal = addSpriteFromLayoutKey(normalKey, parent, 0);
    GameSprite* pressed = addSpriteFromLayoutKey(pressedKey, parent, 0);
    if (!normal)
        return nullptr;
    SpriteButton* button =
        screen->addLabeledSpriteButton(layerIndex, idOffset + screen->getButtonIdBase() + 1, normal, nullptr, pressed,
                                       nullptr, 0, normal->getPositionX(), normal->getPositionY());
    if (button)
        button->setUserValue(static_cast<std::uint16_t>(value));
    const char* font = LocalizationManager::shared()->getFontName();
    return addLayoutLabel(labelKey, layerIndex, text, font ? font : "", engine::ccColor3B{255, 255, 255}, 5, 0, 1, 0,
                          0);
}

SpriteButton* addImageButtonFromLayout(GameScene* screen, engine::CCNode* parent, const std::string& layoutKey,
                                       const std::string& frameBase, const std::string& overlayBase, int layerIndex,
                                       int zOrder, int buttonId)
{
    if (!screen || layoutKey.empty())
        return nullptr;
    const LayoutCache* entry = LayoutCacheList::shared()->getObject(layoutKey);
    if (!entry)
        return nullptr;
    const engine::CCPoint anchor(0, 1);
    const float x = entry->getX();
    const float y = entry->getY();
    GameSprite* normal =
        addSpriteFromFrame(parent, frameBase + "1.png", zOrder, anchor, x, y, entry->getWidth(), entry->getHeight());
    if (!normal)
        return nullptr;
    GameSprite* pressed =
        addSpriteFromFrame(parent, frameBase + "2.png", zOrder, anchor, x, y, entry->getWidth(), entry->getHeight());
    GameSprite* overlay = addSpriteFromFrame(parent, overlayBase + ".png", zOrder + 1, anchor, x, y, -1, -1);
    GameSprite* overlayPressed = addSpriteFromFrame(parent, overlayBase + ".png", zOrder + 1, anchor, x, y, -1, -1);
    return screen->addLabeledSpriteButton(layerIndex, buttonId, normal, overlay, pressed, overlayPressed, 0, x, y);
}

engine::CCNode* addFullPercentLabel(int layerIndex)
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject("base_frame1_num1");
    if (!entry)
        return nullptr;
    return createNumberLabel(kLayoutDecorationNumberFont, layerIndex, "100%", engine::CCPoint(1, 0), 0,
                             entry->getX() + entry->getWidth() - 10, entry->getY() + entry->getHeight() - 3, 1.0f);
}

engine::CCPoint rewardKarmaPosition()
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject("reward_karma");
    return entry ? engine::CCPoint(entry->getX() + entry->getWidth(), entry->getY()) : engine::CCPoint(0, 0);
}

GameSprite* addTextureRectSprite(engine::CCTexture2D* texture, const engine::CCRect& rect, int layerIndex, int zOrder,
                                 const engine::CCPoint& anchor, float x, float y)
{
    GameSprite* sprite = GameSprite::createWithTextureRect(texture, rect);
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(x, y);
    GameLayer::shared()->addChildToLayer(layerIndex, zOrder, sprite);
    return sprite;
}
