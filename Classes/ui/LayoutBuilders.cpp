#include "Classes/ui/LayoutBuilders.h"

#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/FrameAnime.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/IconBuilders.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/util/ScreenDataHelpers.h"

#include "engine/CCDirector.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/sprite_nodes/CCAnimation.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/platform/CCEGLView.h"
#include "engine/label_nodes/CCLabelProtocol.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <cstdlib>

namespace {
void layoutBuildersSetZOrder(engine::CCNode* node, int zOrder)
{
    if (!node)
        return;
    if (engine::CCNode* parent = node->getParent())
        parent->reorderChild(node, zOrder);
    else
        node->setZOrder(zOrder);
}
} // namespace

bool isSafeResourceName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        if (slash == std::string::npos)
            slash = name.size();
        if (name.compare(start, slash - start, "..") == 0)
            return false;
        start = slash + 1;
    }
    return true;
}

float measureTextWidth(const std::string& text, int fontSize)
{
    if (text.empty())
        return 0.0f;
    StringLabel* probe = StringLabel::create(text, engine::ccColor3B{255, 255, 255}, 1,
                                             StringLabel::getCurrentFontName(), fontSize, 0, 0, 0, 0);
    return probe ? probe->getContentSize().width : 0.0f;
}

engine::CCPoint alignedBoxOrigin(int alignment, float x, float y, float width, float height)
{
    if (alignment < 1 || alignment > 9)
        return engine::CCPoint(x, y);
    const int column = (alignment - 1) % 3;
    const int row = (alignment - 1) / 3;
    return engine::CCPoint(x - width * static_cast<float>(column) / 2.0f, y - height * static_cast<float>(row) / 2.0f);
}

StringLabelList* createStringLabel(int layerIndex, const std::string& text, const engine::ccColor3B& color,
                                   int alignment, int fontSize, int zOrder, int lineSpacing, bool shadow, float x,
                                   float y)
{
    const float width = measureTextWidth(text, fontSize);
    const float height = static_cast<float>(fontSize);
    const engine::CCPoint origin = alignedBoxOrigin(alignment, x, y, width, height);
    StringLabelList* list = createStringLabelList(layerIndex, text, color, alignment, fontSize,
                                                  static_cast<float>(lineSpacing), shadow, false, origin.x, origin.y,
                                                  width, height);
    if (!list)
        return nullptr;
    list->applyPosition();
    layoutBuildersSetZOrder(list, zOrder);
    return list;
}

StringLabelList* createStringLabelWithFont(int layerIndex, const std::string& text, const std::string& fontName,
                                           const engine::ccColor3B& color, int alignment, int fontSize, int zOrder,
                                           int kind, float x, float y, float width, float height,
                                           std::int64_t flags, int option)
{
    ScopedLabelFont font(fontName);
    const auto spacing = static_cast<std::int32_t>(flags & 0xFFFFFFFF);
    const bool shadow = (flags >> 32) != 0;
    StringLabelList* list = nullptr;
    if (kind == 0) {
        list = createStringLabel(layerIndex, text, color, alignment, fontSize, zOrder, spacing, shadow, x, y);
    } else if (option != 0) {
        const LabelLineBuilder builder = [](LabelLayout& layout, float) { return buildLabelLines(layout); };
        const std::int64_t packed = static_cast<std::uint32_t>(spacing) | (std::int64_t{1} << 32);
        list = createCallbackStringLabel(builder, layerIndex, text, color, alignment, fontSize, x, y, width, height,
                                         packed);
    } else {
        list = createBoxedStringLabel(layerIndex, text, color, alignment, fontSize, static_cast<float>(spacing),
                                      shadow, true, x, y, width, height);
    }
    layoutBuildersSetZOrder(list, zOrder);
    return list;
}

StringLabelList* createBoxedStringLabelWithFont(int layerIndex, const std::string& text, const std::string& fontName,
                                                const engine::ccColor3B& color, int alignment, int fontSize,
                                                int zOrder, std::int64_t flags, float x, float y, float width,
                                                float height, int /*option*/)
{
    return createStringLabelWithFont(layerIndex, text, fontName, color, alignment, fontSize, zOrder, 1, x, y, width,
                                     height, flags, 1);
}

StringLabelList* createAlignedStringLabelWithFont(int layerIndex, const std::string& text, const std::string& fontName,
                                                  const engine::ccColor3B& color, int alignment, int fontSize,
                                                  int zOrder, bool shadow, float x, float y)
{
    return createStringLabelWithFont(layerIndex, text, fontName, color, alignment, fontSize, zOrder, 0, x, y, 0.0f,
                                     0.0f, static_cast<std::int64_t>(shadow ? 1 : 0) << 32, 0);
}

StringLabelList* addLayoutLabel(const std::string& layoutKey, int layerIndex, const std::string& text,
                                const std::string& fontName, const engine::ccColor3B& color, int alignment,
                                int zOrder, int kind, std::int64_t flags, int option)
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject(layoutKey);
    if (!entry)
        return nullptr;
    return createStringLabelWithFont(layerIndex, text, fontName, color, alignment, entry->getFontSize(), zOrder, kind,
                                     entry->getX(), entry->getY(), entry->getWidth(), entry->getHeight(), flags,
                                     option);
}

GameSprite* addSpriteFromLayout(engine::CCNode* parent, const LayoutCache* entry, int zOrder)
{
    if (!entry)
        return nullptr;
    return addSpriteFromFrame(parent, entry->getImageName(), zOrder, engine::CCPoint(0, 1), entry->getX(),
                              entry->getY(), entry->getWidth(), entry->getHeight());
}

GameSprite* addSpriteScaled(engine::CCNode* parent, const std::string& frameName, int zOrder,
                            const engine::CCPoint& anchor, float x, float y, float width, float height)
{
    return addSpriteFromFrame(parent, frameName, zOrder, anchor, x, y, width, height);
}

GameSprite* addSpriteFromLayoutKey(const std::string& layoutKey, engine::CCNode* parent, int zOrder)
{
    return addSpriteFromLayout(parent, LayoutCacheList::shared()->getObject(layoutKey), zOrder);
}

GameSprite* createSpriteInSharedLayoutBox(const std::string& layoutKey, engine::CCNode* parent,
                                          const std::string& frameName, int zOrder, const engine::CCPoint& anchor)
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject(layoutKey);
    if (!entry || !parent)
        return nullptr;
    return addSpriteFromFrame(parent, frameName, zOrder, anchor, entry->getX(), entry->getY(), entry->getWidth(),
                              entry->getHeight());
}

StringLabelList* createStringLabelListInSharedLayoutBox(const std::string& layoutKey, int layerIndex,
                                                        const std::string& fontName, const std::string& text,
                                                        const engine::ccColor3B& color, int alignment, int zOrder,
                                                        float lineSpacing, bool wrap)
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject(layoutKey);
    if (!entry)
        return nullptr;
    return StringLabelList::create(layerIndex, fontName, text, color, alignment, entry->getFontSize(), zOrder,
                                   lineSpacing, entry->getX(), entry->getY(), entry->getWidth(), entry->getHeight(),
                                   wrap);
}

engine::CCNode* addImageFromLayoutKey(const std::string& imagePath, const std::string& layoutKey, int layerIndex,
                                      int zOrder)
{
    return addImageFromLayout(imagePath, LayoutCacheList::shared()->getObject(layoutKey), layerIndex, zOrder);
}

engine::CCNode* addImageFromLayout(const std::string& imagePath, const LayoutCache* entry, int layerIndex, int zOrder)
{
    if (!entry || !isSafeResourceName(imagePath))
        return nullptr;
    return addImageSprite(imagePath.c_str(), layerIndex, zOrder, engine::CCPoint(0, 1), entry->getX(), entry->getY(),
                          entry->getWidth(), entry->getHeight());
}

bool isTouchInLayoutCache(engine::CCTouch* touch, const LayoutCache* entry)
{
    if (!entry || !touch)
        return false;
    const engine::CCPoint location = touch->getLocation();
    const float top = static_cast<float>(getWinHeight()) - location.y;
    return entry->getRect().containsPoint(engine::CCPoint(location.x, top));
}

engine::CCSize getDesignSizeInPixels()
{
    engine::CCEGLView* view = engine::CCEGLView::sharedEGLView();
    if (!view)
        return engine::CCSize();
    const engine::CCSize& design = view->getDesignResolutionSize();
    return engine::CCSize(design.width * view->getScaleX(), design.height * view->getScaleY());
}

engine::CCPoint toLayerPoint(const engine::CCPoint& point)
{
    return engine::CCPoint(point.x, point.y + GameLayer::getLayerVerticalOffset());
}

engine::CCPoint getTouchPosition(engine::CCTouch* touch)
{
    return touch ? toLayerPoint(touch->getLocation()) : engine::CCPoint();
}

BitmapLabelEx* addSlidingNumberLabel(LabelSlideHolder* holder, int layerIndex, const std::string& layoutKey,
                                     int number, const engine::CCPoint& anchor)
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject(layoutKey);
    if (!entry)
        return nullptr;
    const engine::CCPoint point = entry->getPointAt(anchor);
    BitmapLabelEx* label = createNumberLabel(16, layerIndex, std::to_string(number), anchor, 3, point.x, point.y, 1.0f);
    if (label && holder)
        slideInLabelFromRight(holder, label, point.x, point.y);
    return label;
}

BitmapLabelEx* addSlidingNumberLabelRight(LabelSlideHolder* holder, int layerIndex, const std::string& layoutKey,
                                          int number)
{
    return addSlidingNumberLabel(holder, layerIndex, layoutKey, number, engine::CCPoint(1, 0.5f));
}

engine::CCNode* moveCachedNodeToLayoutX(const std::string& group, const std::string& key,
                                        const std::string& layoutKey, float dx)
{
    engine::CCNode* node = UICacheTable::shared()->getNode(group, key);
    const LayoutCache* entry = node ? LayoutCacheList::shared()->getObject(layoutKey) : nullptr;
    if (entry)
        node->setPositionX(entry->getX() + dx);
    return node;
}

BitmapLabelEx* addLayoutNumberLabelWithFont(const std::string& entryName, int fontIndex, int layerIndex,
                                            const std::string& text, const engine::CCPoint& anchor, int zOrder,
                                            float scale)
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject(entryName);
    if (!entry)
        return nullptr;
    return BitmapLabelUtil::createLabelInRect(fontIndex, layerIndex, text, anchor, zOrder, entry->getX(),
                                              entry->getY(), entry->getWidth(), entry->getHeight(), scale);
}

engine::CCNode* repositionCachedNode(const std::string& group, const std::string& key, float dx)
{
    return moveCachedNodeToLayoutX(group, key, group + "_" + key, dx);
}

engine::CCSpriteBatchNode* getUnitIllustrationBatch(int layerIndex, const std::string& name, int zOrder)
{
    if (!isSafeResourceName(name))
        return nullptr;
    const std::string key =
        "unitillsBatch:" + std::to_string(layerIndex) + ":" + name + ":" + std::to_string(zOrder);
    return getOrCreateBatchNode("unit_ills_" + name + ".png", key, layerIndex, zOrder, 0);
}

void preloadBattleBuffSheets()
{
    FileManager::shared()->addSpriteFrames("image/battle/battle_buff.plist", "image/battle/battle_buff.png");
    FileManager::shared()->addSpriteFrames("image/ui/unit/unit.plist", "image/ui/unit/unit.png");
}

bool playLoopAnimationAt(FrameAnime* anime, int layerIndex, float x, float y)
{
    if (!anime)
        return false;
    anime->setLayerIndex(layerIndex);
    if (!GameLayer::shared()->containsNode(layerIndex, anime)) {
        anime->removeFromParentAndCleanup(false);
        GameLayer::shared()->addChildToLayer(layerIndex, 0, anime);
    }
    engine::CCSprite* sprite = anime->getSprite();
    auto* animation = dynamic_cast<engine::CCAnimation*>(anime->getAnimation());
    if (!sprite || !animation)
        return false;
    sprite->setVisible(true);
    sprite->setPosition(x, y);
    sprite->runAction(engine::CCRepeatForever::create(engine::CCAnimate::create(animation)));
    return true;
}

engine::CCSpriteBatchNode* createBatchNodeWithLoader(const std::string& imagePath, unsigned int capacity)
{
    engine::CCTexture2D* texture = CriUtilFileLoader::shared()->loadTexture(imagePath);
    return texture ? engine::CCSpriteBatchNode::createWithTexture(texture, capacity) : nullptr;
}

void decrementNumberText(std::vector<std::string>& texts, std::size_t index, int amount)
{
    if (index >= texts.size())
        return;
    const long value = std::strtol(texts[index].c_str(), nullptr, 10);
    texts[index] = std::to_string(value - amount);
}

namespace {

SpriteButton* layoutBuildersFrameButton(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                        const std::string& layoutKey, const std::string& normalFrame,
                                        const std::string& pressedFrame, float dy)
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject(layoutKey);
    if (!entry || !batch)
        return nullptr;
    const engine::CCPoint anchor(0, 1);
    const float x = entry->getX();
    const float y = entry->getY() - dy;
    GameSprite* normal = addSpriteFromFrame(batch, normalFrame, 0, anchor, x, y, -1, -1);
    if (!normal)
        return nullptr;
    GameSprite* pressed = addSpriteFromFrame(batch, pressedFrame, 0, anchor, x, y, -1, -1);
    SpriteButton* button = createSpriteButton(layerIndex, buttonId, 0, normal, nullptr, pressed, nullptr, x, y);
    if (button) {
        button->setImagesInBatch(true);
        button->attachToLayer();
    }
    return button;
}

} // namespace

SpriteButton* addFrameButtonAtLayout(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                     const std::string& layoutKey, const std::string& normalFrame,
                                     const std::string& pressedFrame)
{
    return layoutBuildersFrameButton(batch, layerIndex, buttonId, layoutKey, normalFrame, pressedFrame, 0.0f);
}

SpriteButton* addFrameButtonAtLayoutShifted(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                            const std::string& layoutKey, const std::string& normalFrame,
                                            const std::string& pressedFrame, float dy)
{
    return layoutBuildersFrameButton(batch, layerIndex, buttonId, layoutKey, normalFrame, pressedFrame, dy);
}

GameSprite* createEquipmentIcon(const std::string& type, int layerIndex, int zOrder, const std::string& subType,
                                float x, float y, float width, float height)
{
    static const std::string image = "image/ui/unit/equipment_icon.png";
    engine::CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNodeWithKey(
        LayoutCacheUtil::makeBatchNodeKey(image, layerIndex, zOrder), image, layerIndex, zOrder, 48);
    if (!batch)
        return nullptr;
    return addSpriteFromFrame(batch, type + "_" + subType, 0, engine::CCPoint(0, 1), x, y, width, height);
}

std::string getUnitStandFrameName(int rarity, int kind)
{
    std::string name;
    if (rarity >= 1 && rarity <= 5)
        name = "rare" + std::to_string(rarity);
    else if (rarity == 0 || rarity == -1)
        name = "common";
    else
        name = "rare6";
    return "unit_charastand_" + name + (kind == 3 ? "_small_active.png" : "_small.png");
}

engine::CCNode* addUnitStandPlate(int rarity, engine::CCNode* parent, int x, int y, int ownerId, int tag,
                                  const std::string& keyPart1, const std::string& keyPart2, bool active)
{
    const std::string owner = std::to_string(ownerId);
    const std::string groupKey = "UnitStand:" + owner;
    const std::string nodeKey = owner + ":" + keyPart1 + ":" + keyPart2 + ":" + (active ? "1" : "0");
    UICacheTable* cache = UICacheTable::shared();
    engine::CCNode* node = cache->getNode(groupKey, nodeKey);
    if (node) {
        if (parent && node->getParent() != parent) {
            node->removeFromParentAndCleanup(false);
            parent->addChild(node);
        }
    } else {
        node = addSprite(parent, getUnitStandFrameName(rarity, active ? 3 : 2), 1, engine::CCPoint(0, 1),
                         static_cast<float>(x), static_cast<float>(y));
        if (!node)
            return nullptr;
        cache->setNode(groupKey, nodeKey, node);
    }
    node->setPosition(static_cast<float>(x), static_cast<float>(y));
    node->setTag(tag);
    node->setVisible(true);
    return node;
}

GameSprite* addUnitIllustSprite(engine::CCNode* plate, int unitId, int layerIndex, int keyPart1,
                                const std::string& imageName, int keyPart2)
{
    // The unit screens key the illustration batch with z-order 3 and drop it by that key.
    constexpr int kIllustZOrder = 3;
    if (!plate)
        return nullptr;
    engine::CCSpriteBatchNode* batch = getUnitIllustrationBatch(layerIndex, imageName, kIllustZOrder);
    if (!batch || !batch->getTexture())
        return nullptr;
    const std::string group = "unitillsSprite:" + std::to_string(keyPart1);
    const std::string key = unitIllustrationSpriteKey(unitId, layerIndex, keyPart1, keyPart2);
    UICacheTable* cache = UICacheTable::shared();
    auto* sprite = dynamic_cast<GameSprite*>(cache->getNode(group, key));
    if (sprite && sprite->getTexture() != batch->getTexture())
        sprite = nullptr;  // the cached picture was cut from a sheet since replaced
    if (!sprite) {
        sprite = GameSprite::createWithTexture(batch->getTexture());
        if (!sprite)
            return nullptr;
        cache->setNode(group, key, sprite);
    }
    if (sprite->getParent() != batch) {
        sprite->removeFromParentAndCleanup(false);
        batch->addChild(sprite);
    }
    sprite->setAnchorPoint(engine::CCPoint(0.5f, 0.0f));
    engine::CCPoint offset;
    engine::CCSize shown;
    if (getUnitIllustPlacement(unitId, 0.5f, batch->getTexture()->getContentSize(), offset, shown)) {
        setNodeWidth(sprite, shown.width);
        setNodeHeight(sprite, shown.height);
    }
    // The plate and the batch both sit at the layer's origin, so the plate's box is in the
    // coordinates the picture is placed in (engine directions, y up: the offset's y turns).
    const engine::CCRect box = plate->getBoundingBox();
    sprite->engine::CCSprite::setPosition(engine::CCPoint(box.origin.x + box.size.width / 2.0f + offset.x,
                                                          box.origin.y + box.size.height / 2.0f - offset.y));
    sprite->setVisible(true);
    return sprite;
}

GameSprite* createUnitIcon(int unitId)
{
    engine::CCTexture2D* texture = loadUiTexture("unit_icon_" + std::to_string(unitId) + ".png");
    return texture ? GameSprite::createWithTexture(texture) : nullptr;
}

GameSprite* createUnitIconSprite(int unitId, int layerIndex, int zOrder, engine::CCNode* parent, float x, float y)
{
    engine::CCTexture2D* texture = loadUiTexture("unit_icon_" + std::to_string(unitId) + ".png");
    if (!texture)
        return nullptr;
    engine::CCRect rect(0, 0, 56, 38);
    if (DisplayResolutionManager::shared()->isHD() && texture->getFileName().find("_HD") == std::string::npos) {
        float scale = engine::CCDirector::sharedDirector()->getContentScaleFactor();
        if (scale <= 0.0f)
            scale = 1.0f;
        rect = engine::CCRect(0, 0, rect.size.width / scale, rect.size.height / scale);
    }
    GameSprite* sprite = GameSprite::createWithTextureRect(texture, rect);
    if (!sprite)
        return nullptr;
    sprite->setLayerIndex(layerIndex);
    sprite->setPosition(x, y);
    if (parent)
        parent->addChild(sprite, zOrder);
    else
        GameLayer::shared()->addChildToLayer(layerIndex, zOrder, sprite);
    return sprite;
}

void countDownLabel(CountDownCounter& counter)
{
    if (counter.value > 0)
        --counter.value;
    const std::string text = std::to_string(counter.value > 0 ? counter.value : 0);
    if (auto* bitmap = dynamic_cast<BitmapLabelEx*>(counter.label))
        bitmap->setString(text);
    else if (auto* label = dynamic_cast<engine::CCLabelProtocol*>(counter.label))
        label->setString(text.c_str());
}

float getNodeWidth(const engine::CCNode* node)
{
    return node ? node->getContentSize().width : 0.0f;
}

void setPartsVisible(const CompositeWidgetParts& panel, bool visible)
{
    for (engine::CCNode* part : panel.parts)
        if (part)
            part->setVisible(visible);
    if (visible)
        return;
    for (engine::CCNode* extra : panel.extra)
        if (extra)
            extra->setVisible(false);
}

void setPairVisible(const OptionalNodePair& owner, bool visible)
{
    if (owner.first)
        owner.first->setVisible(visible);
    if (owner.second)
        owner.second->setVisible(visible);
}
