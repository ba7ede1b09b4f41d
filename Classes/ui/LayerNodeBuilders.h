#pragma once
// One-call builders of the recurring nodes on the shared GameLayer layers: dimmers, image
// sprites, callback text labels, element icons, the label helpers of the screens, and the orb
// gauge and node group records. Positions are design points with y from the top; a size of -1
// keeps the natural size. Main thread only.

#include "Classes/ui/StringLabelList.h"

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/ccTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCNode;
class CCSprite;
} // namespace engine

class BitmapLabelEx;
class CustomLabelTTF;
class StringLabel;
class UserPointBase;

// A black rectangle at opacity 180 under the next free numeric key.
engine::CCNode* addDimRect(int layerIndex, int zOrder, float x, float y, float width, float height);
// The image file as a sprite; null when it cannot be loaded.
engine::CCSprite* addImageSprite(const char* path, int layerIndex, int zOrder, const engine::CCPoint& anchor, float x,
                                 float y, float width, float height);
// A text list whose lines come from `builder`; `packed` holds the line-spacing value in its low
// 32 bits and the wrap flag in its high 32 bits.
StringLabelList* createCallbackStringLabel(const LabelLineBuilder& builder, int layerIndex, const std::string& text,
                                           const engine::ccColor3B& color, int alignment, int fontSize, float x,
                                           float y, float width, float height, std::int64_t packed);
// The 40 x 40 cell of element `element` (1-based) of the element icon sheet, 60 x scale points
// square, white when active and grey when not; null without the sheet.
engine::CCSprite* createElementIcon(int element, bool active, int layerIndex, int zOrder, float x, float y,
                                    float scale);
// The span of the list's lines: widest line and the vertical extent, at the list's position.
engine::CCRect getLinesBounds(StringLabelList* list);

// Labels of the screens.
CustomLabelTTF* createLabel(int layerIndex, const std::string& text, const std::string& fontName,
                            const engine::CCRect& rect, int alignment, float fontSize);
// createLabel, with the font made smaller until the text fits the rectangle's height.
CustomLabelTTF* createFittingLabel(int layerIndex, const std::string& text, const std::string& fontName,
                                   const engine::CCRect& rect, int alignment, float fontSize);
StringLabel* createStringLabelInLayer(int layerIndex, const std::string& text, const engine::ccColor3B& color,
                                      int alignment, int fontSize, float x, float y);
// A single-line label in `fontName` (for this call only) on the layer at the z-order.
StringLabel* addStringLabelWithFont(int layerIndex, const std::string& text, const std::string& fontName,
                                    const engine::ccColor3B& color, int alignment, int fontSize, int zOrder, float x,
                                    float y);
StringLabelList* createBoxedStringLabel(int layerIndex, const std::string& text, const engine::ccColor3B& color,
                                        int alignment, int fontSize, float lineSpacing, bool shadow, bool wrap,
                                        float x, float y, float width, float height);

// What a bitmap label sliding in from the right edge reports to: the place it slides to, the
// sliding flag, and the arrival call, which comes once per glyph (each glyph runs its own copy
// of the slide) and by default lowers the flag.
class LabelSlideHolder : public engine::CCObject {
public:
    float targetX = 0.0f;
    float targetY = 0.0f;
    bool sliding = false;
    virtual void onLabelArrived() { sliding = false; }
};
// Puts the label at (window width + x, y), then slides every glyph left by the window width
// over 0.3 s (ease-out, rate 2), waits 0.2 s and calls the holder. Answers the glyph count.
int slideInLabelFromRight(LabelSlideHolder* holder, BitmapLabelEx* label, float x, float y);

// The orb row of the home and gate-mission screens.
struct OrbGauge {
    UserPointBase* counter = nullptr;        // current, maximum and the seconds to the next orb
    StringLabel* countdownLabel = nullptr;   // "M:SS" while not full
    std::vector<engine::CCNode*> icons;      // icon i shows while i < current
    engine::CCNode* notFullMark = nullptr;
    engine::CCNode* fullMark = nullptr;
};
void updateOrbGauge(OrbGauge& gauge);
