#include "Classes/ui/IconBuilders.h"

#include "Classes/data/ItemLookups.h"
#include "Classes/data/RewardFunctions.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/net/UserState.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/util/text/CacheKeys.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/textures/CCTexture2D.h"

#include <cmath>
#include <utility>

using engine::CCPoint;
using engine::CCSpriteBatchNode;

namespace {

constexpr const char* kIconBuildersBg = "image/ui/item/item_frame_bg.png";
constexpr const char* kIconBuildersFrameSheet = "image/ui/item/item_frame.png";
constexpr const char* kIconBuildersRarityStar = "image/ui/item/item_raritystar.png";
constexpr const char* kIconBuildersDictionarySheet = "image/ui/dictionary/dictionary.png";
constexpr const char* kIconBuildersSummonSheet = "image/ui/beast/summon.png";
constexpr int kIconBuildersCountFont = 7;
constexpr int kIconBuildersRarityFont = 31;
constexpr engine::ccColor3B kIconBuildersDimmed{96, 96, 96};
constexpr engine::ccColor3B kIconBuildersBlack{0, 0, 0};
constexpr engine::ccColor3B kIconBuildersWhite{255, 255, 255};

struct IconBuildersSources {
    UnitIllustMetricsSource unitMetrics;
    std::function<int(int, int)> rarity;
    std::function<std::string(int)> recipeImage;
};

IconBuildersSources& iconBuildersSources()
{
    static IconBuildersSources sources;
    return sources;
}

std::string iconBuildersKey(const char* part, int layerIndex, int ownerKey)
{
    return std::string(part) + ":" + std::to_string(layerIndex) + ":" + std::to_string(ownerKey);
}

// Sizes each axis that is not -1.
void iconBuildersSize(GameSprite* sprite, float width, float height)
{
    if (width != -1.0f)
        setNodeWidth(sprite, width);
    if (height != -1.0f)
        setNodeHeight(sprite, height);
}

// A sprite of the whole texture of the batch node, cached, anchored top-left at (x, y).
GameSprite* iconBuildersWholeSprite(CCSpriteBatchNode* batch, const std::string& group, const std::string& key,
                                    float x, float y)
{
    if (batch == nullptr)
        return nullptr;
    GameSprite* sprite = getBatchSpriteWithKey(group, key, batch, x, y);
    if (sprite)
        sprite->setAnchorPoint(CCPoint(0.0f, 1.0f));
    return sprite;
}

// A frame of the sheet on the layer, cached, anchored top-left at (x, y) and sized.
GameSprite* iconBuildersFrameSprite(const char* sheet, const std::string& frameName, int layerIndex, int zOrder,
                                    const std::string& group, const std::string& key, float x, float y, float width,
                                    float height)
{
    CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNode(sheet, layerIndex, zOrder, 0);
    if (batch == nullptr)
        return nullptr;
    GameSprite* sprite = getBatchFrameSpriteWithKey(batch, group, key, frameName);
    if (sprite == nullptr)
        return nullptr;
    sprite->setAnchorPoint(CCPoint(0.0f, 1.0f));
    sprite->setPosition(x, y);
    iconBuildersSize(sprite, width, height);
    return sprite;
}

// 80 % of the box, centred in it, in black: the silhouette of a recipe's product.
void iconBuildersSilhouette(GameSprite* sprite, float x, float y, float width, float height)
{
    sprite->setPosition(x + width * 0.1f, y + height * 0.1f);
    iconBuildersSize(sprite, width * 0.8f, height * 0.8f);
    sprite->setColor(kIconBuildersBlack);
}

void iconBuildersTag(GameSprite* sprite, int tag, bool above0)
{
    if (sprite && (above0 ? tag > 0 : tag != -1))
        sprite->setTag(tag);
}

void iconBuildersAppend(engine::CCArray* list, engine::CCObject* node)
{
    if (list && node)
        list->addObject(node);
}

// A bitmap label cached under (group, key), made when missing, with the text at the position.
BitmapLabelEx* iconBuildersLabel(int font, int layerIndex, int zOrder, const std::string& text, const CCPoint& anchor,
                                 float x, float y, const std::string& group, const std::string& key)
{
    UICacheTable* table = UICacheTable::shared();
    auto* label = dynamic_cast<BitmapLabelEx*>(table->getSprite(group, key));
    if (label) {
        label->setString(text);
        label->setPosition(x, y);
        label->setVisible(true);
        return label;
    }
    label = createNumberLabel(font, layerIndex, text, anchor, zOrder, x, y, 1.0f);
    if (label)
        table->setSprite(group, key, label);
    return label;
}

} // namespace

void setUnitIllustMetricsSource(UnitIllustMetricsSource source)
{
    iconBuildersSources().unitMetrics = std::move(source);
}

void setIconRaritySource(std::function<int(int id, int type)> source)
{
    iconBuildersSources().rarity = std::move(source);
}

void setRecipeImageSource(std::function<std::string(int bookId)> source)
{
    iconBuildersSources().recipeImage = std::move(source);
}

GameSprite* createUnitIllustSprite(int unitId, int layerIndex, int zOrder, float x, float y, float width,
                                   float height, float size)
{
    const std::string path = getRewardIconPath(unitId, RewardType::kUnit, true);
    CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNodeWithKey(
        LayoutCacheUtil::makeBatchNodeKey(path, layerIndex, zOrder), path, layerIndex, zOrder, 0);
    if (batch == nullptr)
        return nullptr;
    GameSprite* sprite = GameSprite::createWithTexture(batch->getTexture());
    if (sprite == nullptr)
        return nullptr;
    batch->addChild(sprite);
    sprite->setAnchorPoint(CCPoint(0.5f, 0.0f));
    CCPoint offset;
    engine::CCSize shown;
    if (getUnitIllustPlacement(unitId, size, batch->getTexture()->getContentSize(), offset, shown)) {
        setNodeWidth(sprite, shown.width);
        setNodeHeight(sprite, shown.height);
    }
    sprite->setPosition(x + width / 2.0f + offset.x, y + height + offset.y);
    return sprite;
}

bool getUnitIllustPlacement(int unitId, float size, const engine::CCSize& textureSize, CCPoint& offset,
                            engine::CCSize& shown)
{
    offset = CCPoint(0, 0);
    shown = textureSize;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    const UnitIllustMetricsSource& metrics = iconBuildersSources().unitMetrics;
    if (!metrics || !metrics(unitId, scale, offsetX, offsetY) || scale == 0.0f)
        return false;
    offset = CCPoint(size / scale * offsetX, size / scale * offsetY);
    shown = engine::CCSize(std::floor(textureSize.width * scale * size), std::floor(textureSize.height * scale * size));
    return true;
}

GameSprite* createUnitIllustIcon(int layerIndex, int unitId, int zOrder, float x, float y)
{
    if (UserState::shared()->getIllustLayoutFlag()) {
        x -= 54.0f;
        y -= 70.0f;
    }
    return createUnitIllustSprite(unitId, layerIndex, zOrder, x, y, 112.0f, 112.0f, 0.5f);
}

GameSprite* createRewardIcon(int ownerKey, int rewardId, int rewardType, int count, int layerIndex, float x, float y,
                             float width, float height, int zOrder, int tag, bool dimmed, bool showRarity,
                             bool iconFlag, bool pathInKey)
{
    const std::string path = getRewardIconPath(rewardId, rewardType, iconFlag);
    const std::string group = iconBuildersKey("itemAllKey", layerIndex, ownerKey);
    const bool unit = rewardType == RewardType::kUnit;

    if (!unit) {
        CCSpriteBatchNode* batch =
            getOrCreateBatchNode(kIconBuildersBg, "itemBg:" + std::to_string(layerIndex), layerIndex, zOrder, 1);
        if (GameSprite* bg = iconBuildersWholeSprite(batch, group, getItemBgCacheKey(layerIndex, ownerKey), x, y)) {
            iconBuildersSize(bg, width, height);
            iconBuildersTag(bg, tag, false);
        }
    }
    const std::string frameKey = iconBuildersKey("itemFrame", layerIndex, ownerKey);
    auto addFrame = [&] {
        GameSprite* frame = iconBuildersFrameSprite(kIconBuildersFrameSheet, getItemFrameImage(rewardType), layerIndex,
                                                    zOrder + 2, group, frameKey, x, y, width, height);
        if (frame)
            frame->setColor(dimmed ? kIconBuildersDimmed : kIconBuildersWhite);
    };
    if (path.empty()) {
        addFrame();
        return nullptr;
    }

    std::string iconKey = iconBuildersKey("itemIcon", layerIndex, ownerKey);
    if (pathInKey)
        iconKey += ":" + path;
    CCSpriteBatchNode* iconBatch = getOrCreateBatchNode(path, "itemIcon:" + std::to_string(layerIndex) + ":" + path,
                                                        layerIndex, zOrder + 1, 1);
    GameSprite* icon = iconBuildersWholeSprite(iconBatch, group, iconKey, x, y);
    if (icon) {
        if (!dimmed && rewardType == RewardType::kRecipe) {
            iconBuildersSilhouette(icon, x, y, width, height);
        } else {
            iconBuildersSize(icon, width, height);
            icon->setColor(dimmed ? kIconBuildersDimmed : kIconBuildersWhite);
        }
        if (!unit)
            addFrame();
    }

    if (count >= 0)
        iconBuildersLabel(kIconBuildersCountFont, layerIndex, zOrder + 5, "x" + std::to_string(count),
                          CCPoint(1.0f, 0.0f), x + width, y + height - 16.0f, group,
                          iconBuildersKey("itemNum", layerIndex, ownerKey));

    // A registered source answers first; else the item masters' own rarities.
    const auto& rarity = iconBuildersSources().rarity;
    const int stars = !(showRarity && iconFlag) ? 0
                      : rarity                  ? rarity(rewardId, rewardType)
                                                : getItemRarity(rewardId, rewardType);
    if (stars > 0) {
        // The star sits centred 12 points in from the top-right corner, the number on it.
        const float cx = x + width - 12.0f;
        const float cy = y + 12.0f;
        CCSpriteBatchNode* starBatch = LayoutCacheUtil::getBatchNode(kIconBuildersRarityStar, layerIndex, zOrder + 5, 0);
        if (GameSprite* star = iconBuildersWholeSprite(starBatch, group,
                                                       iconBuildersKey("itemRarityStar", layerIndex, ownerKey), cx, cy))
            star->setAnchorPoint(CCPoint(0.5f, 0.5f));
        iconBuildersLabel(kIconBuildersRarityFont, layerIndex, zOrder + 6, std::to_string(stars), CCPoint(0.5f, 0.5f),
                          cx, cy, group, iconBuildersKey("itemRarityNum", layerIndex, ownerKey));
    }
    return icon;
}

GameSprite* createItemIcon(int kind, int id, int layerIndex, int zOrder, int cacheId, engine::CCArray* outList,
                           int tag, bool withFrame, float x, float y, float width, float height)
{
    if (kind == RewardType::kUnit) {
        GameSprite* unit = createUnitIllustSprite(id, layerIndex, zOrder + 4, x, y, width, height, 0.5f);
        iconBuildersTag(unit, tag, true);
        iconBuildersAppend(outList, unit);
        return unit;
    }
    const std::string cacheKey = std::to_string(cacheId);
    if (withFrame) {
        CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNode(kIconBuildersBg, layerIndex, zOrder, 0);
        GameSprite* bg = iconBuildersWholeSprite(
            batch, LayoutCacheUtil::makeBatchNodeKey(kIconBuildersBg, layerIndex, zOrder), cacheKey, x, y);
        if (bg)
            iconBuildersSize(bg, width, height);
        iconBuildersAppend(outList, bg);
    }

    const auto& recipeImage = iconBuildersSources().recipeImage;
    if (kind == RewardType::kRecipe && recipeImage) {
        // The book's scroll behind the black silhouette of what it crafts.
        const std::string path = recipeImage(id);
        CCSpriteBatchNode* batch =
            path.empty() ? nullptr : LayoutCacheUtil::getBatchNode(path, layerIndex, zOrder + 1, 0);
        GameSprite* back = iconBuildersWholeSprite(
            batch, LayoutCacheUtil::makeBatchNodeKey(path, layerIndex, zOrder + 1), cacheKey, x, y);
        if (back)
            iconBuildersSize(back, width, height);
        iconBuildersAppend(outList, back);
    }

    GameSprite* icon = nullptr;
    if (kind == 0) {
        // Made anew each time: an undiscovered entry is not kept.
        CCSpriteBatchNode* sheet = LayoutCacheUtil::getBatchNode(kIconBuildersDictionarySheet, layerIndex, zOrder + 2, 0);
        if (sheet) {
            GameSprite* unknown = addSpriteFromFrame(sheet, "dic_unknown.png", 0, CCPoint(0.0f, 1.0f), x, y, width, height);
            iconBuildersAppend(outList, unknown);
        }
    } else {
        const std::string path = getRewardIconPath(id, kind, true);
        CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNode(path, layerIndex, zOrder + 2, 0);
        icon = iconBuildersWholeSprite(batch, LayoutCacheUtil::makeBatchNodeKey(path, layerIndex, zOrder + 2), cacheKey,
                                       x, y);
        if (icon) {
            iconBuildersTag(icon, tag, true);
            if (kind == RewardType::kRecipe) {
                iconBuildersSilhouette(icon, x, y, width, height);
            } else {
                iconBuildersSize(icon, width, height);
                icon->setColor(kIconBuildersWhite);
            }
        }
        iconBuildersAppend(outList, icon);
    }

    if (withFrame) {
        const bool beast = kind == RewardType::kBeast;
        const char* sheet = beast ? kIconBuildersSummonSheet : kIconBuildersFrameSheet;
        const std::string frameName = beast ? std::string("summon_frame.png") : getItemFrameImage(kind);
        GameSprite* frame =
            iconBuildersFrameSprite(sheet, frameName, layerIndex, zOrder + 3,
                                    LayoutCacheUtil::makeBatchNodeKey(sheet, layerIndex, zOrder + 3),
                                    frameName + "_" + cacheKey, x, y, width, height);
        iconBuildersAppend(outList, frame);
    }
    return icon;
}

GameSprite* createDummyMagicIcon()
{
    engine::CCTexture2D* texture = FileManager::shared()->loadTexture("dummy_icon_magic.png");
    if (texture == nullptr) return nullptr;
    GameSprite* icon = GameSprite::createWithTexture(texture);
    if (icon == nullptr) return nullptr;
    const engine::CCSize& size = icon->getContentSize();
    if (size.width > 0 && size.height > 0) {
        icon->setScaleX(56.0f / size.width);
        icon->setScaleY(56.0f / size.height);
    }
    return icon;
}
