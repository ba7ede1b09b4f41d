#pragma once
// Recurring decorations built from layout entries on the shared layers: the play and pause
// indicators of the event playback screen, a labelled button and a two-state image button, a
// percentage label, the karma reward's anchor point and a sprite of a texture rectangle.
// Main thread only.

#include "engine/CCGeometry.h"

#include <string>

namespace engine {
class CCNode;
class CCSprite;
class CCTexture2D;
} // namespace engine

class GameScene;
class GameSprite;
class SpriteButton;
class StringLabelList;

// What the indicators need of the event playback screen: the screen, its two layers and its
// paused flag.
struct PlaybackIndicatorTarget {
    GameScene* screen = nullptr;
    int firstLayer = 0;
    int secondLayer = 0;
    bool* paused = nullptr;
};

// At "pause_icon" + (50, 50): a sprite of "event_play.png" that grows to 3 and fades out in
// 0.5 s on the second layer, then pops the screen. The fill rectangles and the first layer are
// cleared first. Null without the entry or the frame.
engine::CCSprite* showPlayIndicator(const PlaybackIndicatorTarget& target);
// The same with "event_pause.png", clearing nothing; then the paused flag is set.
engine::CCSprite* showPauseIndicator(const PlaybackIndicatorTarget& target);

// Sprites of the two entries under the parent, a button of them at the normal sprite (id =
// idOffset + the screen's id base + 1) given the value, and a text label in the label entry;
// answers the label (null when an entry is missing).
StringLabelList* addLabeledButtonFromLayout(GameScene* screen, int layerIndex, engine::CCNode* parent, int idOffset,
                                            int value, const std::string& normalKey, const std::string& pressedKey,
                                            const std::string& labelKey, const std::string& text);
// Frames base + "1.png" and base + "2.png" sized to the entry, overlay base + ".png" one above;
// registered at the entry's x and y. Null for an empty key or a key without entry.
SpriteButton* addImageButtonFromLayout(GameScene* screen, engine::CCNode* parent, const std::string& layoutKey,
                                       const std::string& frameBase, const std::string& overlayBase, int layerIndex,
                                       int zOrder, int buttonId);
// "100%" in number font 16, anchor (1, 0), at the lower right of "base_frame1_num1" less
// (10, 3) on the layer; nothing without the entry.
engine::CCNode* addFullPercentLabel(int layerIndex);
// (x + width, y) of the entry "reward_karma"; (0, 0) without it.
engine::CCPoint rewardKarmaPosition();
GameSprite* addTextureRectSprite(engine::CCTexture2D* texture, const engine::CCRect& rect, int layerIndex, int zOrder,
                                 const engine::CCPoint& anchor, float x, float y);
