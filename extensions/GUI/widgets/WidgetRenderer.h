#pragma once
// Helpers the image widgets share for their renderer nodes: a renderer is a plain sprite or a
// nine-slice sprite, loaded from a file (type 0) or a sprite frame (type 1), fitted to the
// widget's size, flipped and given cap insets.

#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"

#include <cstddef>
#include <string>

namespace engine {
class CCNode;
class CCRGBAProtocol;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}

namespace engine::ui {

class Widget;

// A new autoreleased renderer: a nine-slice sprite when `scale9`, else a plain sprite.
CCNode* widgetCreateRenderer(bool scale9);

// Loads `file` into the renderer by its kind; other types load nothing. Nine-slice renderers
// get `capInsets` with the image.
void widgetLoadRendererTexture(CCNode* renderer, const char* file, int texType, const CCRect& capInsets);

// The widgets' texture setters: an empty or null name changes nothing and answers false;
// otherwise the name and type are recorded in `name` and `type` and the texture is loaded.
bool widgetLoadNamedTexture(CCNode* renderer, const char* file, int texType, const CCRect& capInsets,
                            std::string& name, int& type);

// Cap insets reach only nine-slice renderers.
void widgetApplyCapInsets(CCNode* renderer, const CCRect& capInsets);

// The plain fitting rule: scale 1 when a side of the renderer's content is not positive,
// otherwise the scales that stretch its content to `size`. Answers whether it scaled.
bool widgetScaleRendererToSize(CCNode* renderer, const CCSize& size);

// Flips a plain sprite by its flag, a nine-slice renderer by a scale of -1 or 1.
void widgetFlipRendererX(CCNode* renderer, bool flip);
void widgetFlipRendererY(CCNode* renderer, bool flip);

// Nine-slice renderers take the size as preferred size; others are left alone.
void widgetSetPreferredSize(CCNode* renderer, const CCSize& size);

bool widgetIsScale9(CCNode* renderer);

// The renderer as a plain sprite, a nine-slice sprite or a colour-taking node, or null: what a
// run-time cast answers, without walking the class graph for the two renderer classes.
CCSprite* widgetAsSprite(CCNode* renderer);
extension::CCScale9Sprite* widgetAsScale9(CCNode* renderer);
CCRGBAProtocol* widgetAsRGBA(CCNode* renderer);

// Nine-slice images cannot follow their texture's size: switching nine-slice on turns the
// widget's ignore-size setting off and keeps the earlier one in `prevIgnoreSize`; switching it
// off gives that one back.
void widgetSwitchScale9IgnoreSize(Widget* widget, bool scale9, bool& prevIgnoreSize);

// UTF-8 text: the number of characters (bytes that are not continuation bytes), and the byte
// length of the first `count` characters (never inside one).
int widgetUtf8CharCount(const std::string& text);
size_t widgetUtf8PrefixBytes(const std::string& text, int count);

} // namespace engine::ui
