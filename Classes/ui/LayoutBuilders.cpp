#include "Classes/ui/LayoutBuilders.h"

#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/ui/NodeHelpers.h"

#include "engine/CCDirector.h"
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

engine::CCNode* addImageFromLayoutKey(const std::string& imagePath, const std::string& layoutKey, int layerIndex,
                                      int zOrder)
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject(layoutKey);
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
