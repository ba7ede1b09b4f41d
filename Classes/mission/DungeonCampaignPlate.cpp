#include "Classes/mission/DungeonCampaignPlate.h"

#include "Classes/raid/RaidWeekday.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/util/text/DateText.h"

#include "engine/actions/CCActionProperty.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <algorithm>
#include <vector>

using engine::CCPoint;

namespace {

constexpr int kTimeFont = 25;
constexpr int kRateFont = 26;
constexpr float kFadeSeconds = 0.333f;
constexpr float kLabelDrop = 12.0f;

struct CampaignIcons {
    const char* title;
    const char* second;  // null: none
    bool showsRate;
};

const CampaignIcons kCampaignIcons[] = {
    {"campaign_stamina.png", "campaign_half.png", false},
    {"campaign_exp.png", nullptr, true},
    {"campaign_unit.png", "campaign_up.png", false},
    {"campaign_material.png", "campaign_up.png", false},
    {"campaign_gil.png", nullptr, true},
};

const char* const kSpritePrefixes[] = {
    "dungeonCamplaignTitle",  "dungeonCamplaignRatio",  "dungeonCamplaignRest",   "dungeonCamplaignTimeUnit",
    "dungeonCamplaignFrameC", "dungeonCamplaignFrameL", "dungeonCamplaignFrameR",
};
const char* const kLabelPrefixes[] = {"dungeonCamplaignRatioLabel", "dungeonCamplaignTime"};

std::string plateName(const char* prefix, const std::string& keySuffix, int layerIndex)
{
    return prefix + keySuffix + ":" + std::to_string(layerIndex);
}

// Takes an earlier plate of the same names off the screen, so that building one again does
// not leave the old nodes drawn under the new.
void removeEarlierPlate(const std::string& group, const std::string& keySuffix, int layerIndex)
{
    UICacheTable* cache = UICacheTable::shared();
    if (!cache->hasGroup(group)) return;
    for (const char* prefix : kSpritePrefixes) {
        engine::CCNode* node = cache->getNode(group, plateName(prefix, keySuffix, layerIndex));
        if (node != nullptr && node->getParent() != nullptr) node->removeFromParentAndCleanup(true);
    }
    for (const char* prefix : kLabelPrefixes) {
        auto* label = dynamic_cast<BitmapLabelEx*>(cache->getSprite(group, plateName(prefix, keySuffix, layerIndex)));
        if (label != nullptr) label->clearGlyphs();
    }
    cache->removeGroup(group);
}

float widthOf(engine::CCNode* node)
{
    return node != nullptr ? static_cast<float>(getScaledWidth(node)) : 0.0f;
}

float widthOf(BitmapLabelEx* label)
{
    return label != nullptr ? label->sumGlyphWidths() : 0.0f;
}

GameSprite* addFramePart(const char* image, int layerIndex, int zOrder, const CCPoint& anchor, float x, float y)
{
    engine::CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNode(image, layerIndex, zOrder, 0);
    return batch != nullptr ? addBatchTextureSprite(batch, anchor, x, y) : nullptr;
}

// Lays the pieces side by side from `start`: icons with their top edge at y, labels centred at
// y + 12. With `leftward` the first piece ends at `start` and each next one ends where the
// previous began.
struct PlatePiece {
    engine::CCNode* sprite = nullptr;
    BitmapLabelEx* label = nullptr;
};

void layPieces(const std::vector<PlatePiece>& pieces, float start, float y, bool leftward)
{
    float cursor = start;
    for (const PlatePiece& piece : pieces) {
        const float width = piece.sprite != nullptr ? widthOf(piece.sprite) : widthOf(piece.label);
        const float left = leftward ? cursor - width : cursor;
        if (piece.sprite != nullptr) piece.sprite->setPosition(left, y);
        if (piece.label != nullptr) piece.label->setPosition(left, y + kLabelDrop);
        cursor = leftward ? left : cursor + width;
    }
}

void fadeInNode(engine::CCNode* node, engine::CCAction* fade)
{
    if (node == nullptr) return;
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    if (sprite != nullptr) sprite->setOpacity(0);
    auto* copy = static_cast<engine::CCAction*>(fade->copy());
    node->runAction(copy);
    copy->release();
}

} // namespace

std::string dungeonCampaignPlateGroup(const std::string& keySuffix, int layerIndex)
{
    return plateName("dungeonCamplaign", keySuffix, layerIndex);
}

void addDungeonCampaignPlate(const std::string& keySuffix, int kind, int ratePercent, int remainingSeconds,
                             engine::CCNode* parent, int layerIndex, int x, int y, std::uint64_t options,
                             int weekday)
{
    if (kind < 1 || kind > 5 || remainingSeconds < 0 || parent == nullptr) return;
    if (kind == 1 && !isTodayWeekday(weekday)) return;
    const CampaignIcons& icons = kCampaignIcons[kind - 1];
    const int zOrder = static_cast<int>(static_cast<std::uint32_t>(options & 0xFFFFFFFFull));
    const bool rightAligned = ((options >> 32) & 0xFF) != 0;
    const bool fadeIn = ((options >> 40) & 0xFF) != 0;
    const bool showFrame = ((options >> 48) & 0xFF) != 0;

    const std::string group = dungeonCampaignPlateGroup(keySuffix, layerIndex);
    removeEarlierPlate(group, keySuffix, layerIndex);
    UICacheTable* cache = UICacheTable::shared();
    auto name = [&](const char* prefix) { return plateName(prefix, keySuffix, layerIndex); };
    const CCPoint topLeft(0.0f, 1.0f);
    const CCPoint leftMiddle(0.0f, 0.5f);

    GameSprite* title = addSprite(parent, icons.title, 2, topLeft, 0, 0);
    GameSprite* second = icons.second != nullptr ? addSprite(parent, icons.second, 2, topLeft, 0, 0) : nullptr;
    GameSprite* clock = addSprite(parent, "campaign_time_info.png", 2, topLeft, 0, 0);
    BitmapLabelEx* rate = nullptr;
    if (icons.showsRate)
        rate = createNumberLabel(kRateFont, layerIndex, "x" + std::to_string(ratePercent / 100), leftMiddle, zOrder,
                                 0, 0, 1.0f);

    // Whole days, else whole hours, else minutes (at least one), each of the whole span.
    const std::vector<int> span = splitDuration(remainingSeconds);
    int amount = std::max(span[2], 1);
    const char* unitFrame = "campaign_time_min.png";
    if (span[0] >= 1) {
        amount = span[0];
        unitFrame = "campaign_time_day.png";
    } else if (span[1] >= 1) {
        amount = span[1];
        unitFrame = "campaign_time_hour.png";
    }
    BitmapLabelEx* time = createNumberLabel(kTimeFont, layerIndex, std::to_string(amount), leftMiddle, zOrder, 0, 0,
                                            1.0f);
    GameSprite* unit = addSprite(parent, unitFrame, 2, topLeft, 0, 0);

    const float width = static_cast<float>(static_cast<int>(widthOf(title) + widthOf(clock) + widthOf(time) +
                                                            widthOf(unit))) +
                        widthOf(second) + widthOf(rate);

    const char* const rightImage = "image/ui/quest/campaign_frame_right.png";
    const char* const centreImage = "image/ui/quest/campaign_frame_center.png";
    const char* const leftImage = "image/ui/quest/campaign_frame_left.png";
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    GameSprite* frameRight = nullptr;
    GameSprite* frameCentre = nullptr;
    GameSprite* frameLeft = nullptr;
    if (rightAligned) {
        frameRight = addFramePart(rightImage, layerIndex, zOrder - 1, CCPoint(0.0f, 1.0f), fx, fy);
        const float rightWidth = widthOf(frameRight);
        frameCentre = addFramePart(centreImage, layerIndex, zOrder - 1, CCPoint(0.5f, 1.0f),
                                   fx - width / 2 - rightWidth + 1, fy);
        frameLeft = addFramePart(leftImage, layerIndex, zOrder - 1, CCPoint(1.0f, 1.0f),
                                 fx - width - rightWidth + 3, fy);
        layPieces({{unit, nullptr}, {nullptr, time}, {clock, nullptr}, {second, nullptr}, {nullptr, rate},
                   {title, nullptr}},
                  fx, fy, true);
    } else {
        frameCentre = addFramePart(centreImage, layerIndex, zOrder - 1, CCPoint(0.5f, 1.0f), fx, fy);
        frameLeft = addFramePart(leftImage, layerIndex, zOrder - 1, CCPoint(1.0f, 1.0f), fx - width / 2 + 2, fy);
        frameRight = addFramePart(rightImage, layerIndex, zOrder - 1, CCPoint(0.0f, 1.0f), fx + width / 2 - 1, fy);
        layPieces({{title, nullptr}, {second, nullptr}, {nullptr, rate}, {clock, nullptr}, {nullptr, time},
                   {unit, nullptr}},
                  fx - width / 2, fy, false);
    }
    if (frameCentre != nullptr && frameCentre->getContentSize().width > 0)
        frameCentre->setScaleX((width + 1) / frameCentre->getContentSize().width);

    cache->setNode(group, name("dungeonCamplaignTitle"), title);
    cache->setNode(group, name("dungeonCamplaignRatio"), second);
    cache->setSprite(group, name("dungeonCamplaignRatioLabel"), rate);
    cache->setNode(group, name("dungeonCamplaignRest"), clock);
    cache->setSprite(group, name("dungeonCamplaignTime"), time);
    cache->setNode(group, name("dungeonCamplaignTimeUnit"), unit);
    cache->setNode(group, name("dungeonCamplaignFrameC"), frameCentre);
    cache->setNode(group, name("dungeonCamplaignFrameL"), frameLeft);
    cache->setNode(group, name("dungeonCamplaignFrameR"), frameRight);

    if (fadeIn) {
        engine::CCAction* fade = engine::CCFadeIn::create(kFadeSeconds);
        for (engine::CCNode* icon : {static_cast<engine::CCNode*>(title), static_cast<engine::CCNode*>(second),
                                     static_cast<engine::CCNode*>(clock), static_cast<engine::CCNode*>(unit)})
            fadeInNode(icon, fade);
        for (BitmapLabelEx* label : {rate, time}) {
            if (label == nullptr) continue;
            label->setLabelOpacity(0);
            label->runActionOnGlyphs(fade);
        }
        if (showFrame) {
            for (GameSprite* part : {frameLeft, frameCentre, frameRight}) fadeInNode(part, fade);
        }
    }
    for (GameSprite* part : {frameLeft, frameCentre, frameRight})
        if (part != nullptr) part->setVisible(showFrame);
}
