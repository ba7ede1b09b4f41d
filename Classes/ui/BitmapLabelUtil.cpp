#include "Classes/ui/BitmapLabelUtil.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/UICacheTable.h"

#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using engine::CCPoint;
using engine::CCSpriteBatchNode;

namespace {

const char* const kBitmapLabelFonts[BitmapLabelUtil::kFontCount] = {
    "font/unit_num12",
    "font/unit_num12_green",
    "font/unit_num12_red",
    "font/unit_num16",
    "font/unit_num18",
    "font/unit_num18_green",
    "font/unit_num18_red",
    "font/unit_num18_outline",
    "font/unit_num18_outline_red",
    "font/unit_num24",
    "font/common_num14",
    "font/common_num14_outline",
    "font/common_num18",
    "font/common_num18_outline_widthreduction",
    "font/common_num18_red",
    "font/common_num20",
    "font/common_num24",
    "font/common_num24_gray",
    "font/common_num24_blue",
    "font/common_num32",
    "font/common_num36",
    "font/battle_damage",
    "font/battle_recover",
    "font/battle_unit_num14",
    "font/battle_unit_num18",
    "font/campaign_time_num16",
    "font/campaign_multi_num16",
    "font/sys_num20",
    "font/battle_num34",
    "font/battle_num48",
    "font/battle_chain",
    "font/itemrarity_num16",
    "font/bonus_num32",
    "font/quest_raid_num1",
    "font/quest_raid_num2",
    "font/curse_death_turn",
    "font/battle_ani_damage",
    "font/lgb_num48",
};

// A whole decimal number, or false.
bool bitmapLabelParseInt(const std::string& text, int& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || value < -100000 || value > 100000)
        return false;
    out = static_cast<int>(value);
    return true;
}

} // namespace

std::string BitmapLabelUtil::getFontName(int fontIndex)
{
    if (fontIndex < 0 || fontIndex >= kFontCount)
        return std::string();
    return kBitmapLabelFonts[fontIndex];
}

std::string BitmapLabelUtil::makeBatchNodeKey(int fontIndex, int layerIndex, int zOrder)
{
    std::string key = "BitmapLabelUtil_" + std::to_string(fontIndex) + "_" + std::to_string(layerIndex) + "_" +
                      std::to_string(zOrder);
    if (DisplayResolutionManager::shared()->isHD())
        key += "_HD";
    return key;
}

CCSpriteBatchNode* BitmapLabelUtil::getBatchNode(int fontIndex, int layerIndex, int zOrder, unsigned int capacity)
{
    std::string font = getFontName(fontIndex);
    if (font.empty())
        return nullptr;
    return getOrCreateBatchNode(font + ".png", makeBatchNodeKey(fontIndex, layerIndex, zOrder), layerIndex, zOrder,
                                capacity ? capacity : kDefaultCapacity);
}

std::string BitmapLabelUtil::prepareBatchNode(int fontIndex, int layerIndex, int zOrder, unsigned int capacity)
{
    if (!getBatchNode(fontIndex, layerIndex, zOrder, capacity))
        return std::string();
    return makeBatchNodeKey(fontIndex, layerIndex, zOrder);
}

BitmapLabelEx* BitmapLabelUtil::createLabelWithKey(const std::string& batchKey, const std::string& text,
                                                   const CCPoint& anchor, int zOrder, float x, float y, float scale)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        std::string::size_type end = batchKey.find('_', start);
        pieces.push_back(batchKey.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    int font = 0;
    int layer = 0;
    int z = 0;
    if (pieces.size() < 4 || !bitmapLabelParseInt(pieces[1], font) || !bitmapLabelParseInt(pieces[2], layer) ||
        !bitmapLabelParseInt(pieces[3], z))
        return nullptr;
    return createNumberLabel(font, layer, text, anchor, zOrder, x, y, scale);
}

BitmapLabelEx* BitmapLabelUtil::createLabel(int fontIndex, int layerIndex, const std::string& text,
                                            const CCPoint& anchor, int zOrder, float x, float y, float scale)
{
    return createNumberLabel(fontIndex, layerIndex, text, anchor, zOrder, x, y, scale);
}

BitmapLabelEx* BitmapLabelUtil::createLabelInRect(int fontIndex, int layerIndex, const std::string& text,
                                                  const CCPoint& anchor, int zOrder, float x, float y, float width,
                                                  float height, float scale)
{
    const float px = x + width * anchor.x;
    const float py = y + height * (1.0f - anchor.y);
    return createNumberLabel(fontIndex, layerIndex, text, anchor, zOrder, px, py, scale);
}

BitmapLabelEx* BitmapLabelUtil::createLabelInBatch(const std::string& text, CCSpriteBatchNode* batchNode,
                                                   int fontIndex, int zOrder, float x, float y, float scale)
{
    std::string font = getFontName(fontIndex);
    if (font.empty() || !batchNode)
        return nullptr;
    BitmapLabelEx* label = BitmapLabelEx::create(batchNode, font + ".fnt", text, CCPoint(0.0f, 1.0f), x, y, scale);
    if (label)
        label->setZOrder(zOrder);
    return label;
}

BitmapLabelEx* createNumberLabel(int fontIndex, int layerIndex, const std::string& text, const CCPoint& anchor,
                                 int zOrder, float x, float y, float scale)
{
    CCSpriteBatchNode* batch = BitmapLabelUtil::getBatchNode(fontIndex, layerIndex, zOrder, 0);
    if (!batch)
        return nullptr;
    BitmapLabelEx* label =
        BitmapLabelEx::create(batch, BitmapLabelUtil::getFontName(fontIndex) + ".fnt", text, anchor, x, y, scale);
    if (label)
        label->setZOrder(zOrder);
    return label;
}

BitmapLabelEx* createCountLabel(int fontIndex, int layerIndex, float x, float y, int count, int zOrder,
                                const std::string& cacheGroup, const std::string& cacheKey)
{
    bool cached = !cacheGroup.empty() && !cacheKey.empty();
    BitmapLabelEx* label = nullptr;
    if (cached)
        label = dynamic_cast<BitmapLabelEx*>(UICacheTable::shared()->getSprite(cacheGroup, cacheKey));
    if (!label) {
        label = createNumberLabel(fontIndex, layerIndex, std::to_string(std::min(count, 99)), CCPoint(0.5f, 0.5f),
                                  zOrder, x, y, 1.0f);
        if (!label)
            return nullptr;
        if (cached)
            UICacheTable::shared()->setSprite(cacheGroup, cacheKey, label);
    }
    label->setPosition(x - 1.0f, y - 3.0f);
    label->setVisible(true);
    return label;
}
