#include "Classes/ui/LayerNodeBuilders.h"

#include "Classes/data/files/FileManager.h"
#include "Classes/net/UserPointBase.h"
#include "Classes/ui/CustomLabelTTF.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/StringLabel.h"

#include "Classes/ui/BitmapLabelEx.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <algorithm>
#include <cstdio>

engine::CCNode* addDimRect(int layerIndex, int zOrder, float x, float y, float width, float height)
{
    return GameLayer::shared()->addFillRect("", layerIndex, engine::ccColor3B{0, 0, 0}, zOrder, 180, x, y, width,
                                            height);
}

engine::CCSprite* addImageSprite(const char* path, int layerIndex, int zOrder, const engine::CCPoint& anchor, float x,
                                 float y, float width, float height)
{
    if (!path) return nullptr;
    GameSprite* sprite = GameSprite::createWithTexture(FileManager::shared()->loadTexture(path));
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(designToLayerPoint(layerIndex, x, y));
    if (width != -1) setNodeWidth(sprite, width);
    if (height != -1) setNodeHeight(sprite, height);
    GameLayer::shared()->addChildToLayer(layerIndex, zOrder, sprite);
    return sprite;
}

StringLabelList* createCallbackStringLabel(const LabelLineBuilder& builder, int layerIndex, const std::string& text,
                                           const engine::ccColor3B& color, int alignment, int fontSize, float x,
                                           float y, float width, float height, std::int64_t packed)
{
    const auto spacing = static_cast<std::int32_t>(packed & 0xFFFFFFFF);
    const bool wrap = (packed >> 32) != 0;
    StringLabelList* list = createStringLabelListWithBuilder(builder, layerIndex, text, color, alignment, fontSize,
                                                             static_cast<float>(spacing), 0.f, x, y, width, height,
                                                             wrap);
    list->applyPosition();
    return list;
}

engine::CCSprite* createElementIcon(int element, bool active, int layerIndex, int zOrder, float x, float y,
                                    float scale)
{
    engine::CCSpriteBatchNode* batch =
        LayoutCacheUtil::getBatchNode("image/ui/unit/attribute_icon_40.png", layerIndex, zOrder + 1, 0);
    if (!batch) return nullptr;
    GameSprite* icon = GameSprite::createWithTextureRect(
        batch->getTexture(), engine::CCRect(40.f * static_cast<float>(element - 1), 0, 40, 40));
    if (!icon) return nullptr;
    icon->setPosition(designToLayerPoint(layerIndex, x, y));
    setNodeSize(icon, 60 * scale, 60 * scale);
    icon->setColor(active ? engine::ccColor3B{255, 255, 255} : engine::ccColor3B{100, 100, 100});
    batch->addChild(icon);
    return icon;
}

engine::CCRect getLinesBounds(StringLabelList* list)
{
    engine::CCRect bounds(list->getX(), list->getY(), 0, 0);
    if (!list->getChildren()) return bounds;
    float width = -1.f, lowest = -1.f, highest = -1.f;
    for (StringLabel* line : list->getLines()) {
        const engine::CCSize& size = line->getContentSize();
        const float y = line->getPosition().y;
        const float w = size.width * line->getScale();
        if (width < 0 || w > width) width = w;
        if (lowest < 0 || y - size.height / 2 < lowest) lowest = y - size.height / 2;
        if (highest < 0 || y + size.height / 2 > highest) highest = y + size.height / 2;
    }
    bounds.size = engine::CCSize(width, highest - lowest);
    return bounds;
}

CustomLabelTTF* createLabel(int layerIndex, const std::string& text, const std::string& fontName,
                            const engine::CCRect& rect, int alignment, float fontSize)
{
    return CustomLabelTTF::create(layerIndex, text, fontName, rect, alignment, fontSize);
}

CustomLabelTTF* createFittingLabel(int layerIndex, const std::string& text, const std::string& fontName,
                                   const engine::CCRect& rect, int alignment, float fontSize)
{
    CustomLabelTTF* label = createLabel(layerIndex, text, fontName, rect, alignment, fontSize);
    label->setDimensions(engine::CCSize(label->getDimensions().width, 0));
    while (label->getContentSize().height > rect.size.height && label->getFontSize() > 1)
        label->setFontSize(label->getFontSize() - 1);
    return label;
}

StringLabel* createStringLabelInLayer(int layerIndex, const std::string& text, const engine::ccColor3B& color,
                                      int alignment, int fontSize, float x, float y)
{
    StringLabel* label =
        StringLabel::create(text, color, alignment, StringLabel::getCurrentFontName(), fontSize, x, y, 0, 0);
    GameLayer::shared()->addChildToLayer(layerIndex, 0, label);
    return label;
}

StringLabel* addStringLabelWithFont(int layerIndex, const std::string& text, const std::string& fontName,
                                    const engine::ccColor3B& color, int alignment, int fontSize, int zOrder, float x,
                                    float y)
{
    ScopedLabelFont font(fontName);
    StringLabel* label =
        StringLabel::create(text, color, alignment, StringLabel::getCurrentFontName(), fontSize, x, y, 0, 0);
    GameLayer::shared()->addChildToLayer(layerIndex, zOrder, label);
    return label;
}

StringLabelList* createBoxedStringLabel(int layerIndex, const std::string& text, const engine::ccColor3B& color,
                                        int alignment, int fontSize, float lineSpacing, bool shadow, bool wrap,
                                        float x, float y, float width, float height)
{
    StringLabelList* list = createStringLabelList(layerIndex, text, color, alignment, fontSize, lineSpacing, shadow,
                                                  wrap, x, y, width, height);
    list->applyPosition();
    return list;
}

void updateOrbGauge(OrbGauge& gauge)
{
    if (!gauge.counter) return;
    const int current = gauge.counter->getCount();
    const bool full = current >= gauge.counter->getMaxCount();
    if (gauge.countdownLabel) {
        if (!full) {
            const int seconds = std::max(0, gauge.counter->getRemainSeconds());
            char text[32];
            std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
            if (text != std::string(gauge.countdownLabel->getString())) gauge.countdownLabel->setString(text);
        }
        gauge.countdownLabel->setVisible(!full);
    }
    for (size_t i = 0; i < gauge.icons.size(); ++i)
        if (gauge.icons[i]) gauge.icons[i]->setVisible(static_cast<int>(i) < current);
    if (gauge.notFullMark) gauge.notFullMark->setVisible(!full);
    if (gauge.fullMark) gauge.fullMark->setVisible(full);
}

int slideInLabelFromRight(LabelSlideHolder* holder, BitmapLabelEx* label, float x, float y)
{
    if (!holder || !label)
        return 0;
    const float windowWidth =
        static_cast<float>(static_cast<int>(engine::CCDirector::sharedDirector()->getWinSize().width));
    label->setPosition(windowWidth + x, y);
    holder->targetX = x;
    holder->targetY = y;
    // Each glyph moves by the same offset, so the text arrives whole at (x, y); moving every
    // glyph to the target point itself would stack them all on one spot.
    engine::CCActionInterval* slide =
        engine::CCEaseOut::create(engine::CCMoveBy::create(0.3f, engine::CCPoint(-windowWidth, 0.0f)), 2.0f);
    engine::CCAction* sequence = engine::CCSequence::create(
        slide, engine::CCDelayTime::create(0.2f),
        engine::CCCallFunc::create(holder, static_cast<engine::SEL_CallFunc>(&LabelSlideHolder::onLabelArrived)));
    holder->sliding = true;
    return label->runActionOnGlyphs(sequence);
}
