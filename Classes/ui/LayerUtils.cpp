#include "Classes/ui/LayerUtils.h"

#include "Classes/net/UserState.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/platform/CCEGLView.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <algorithm>
#include <vector>

using engine::CCDirector;
using engine::CCFileUtils;
using engine::CCImage;
using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCTexture2D;
using engine::CCTextureCache;
using engine::CCTouch;
using engine::ccColor3B;

namespace {

// The fill texture: the resource when there is one, else a small white image of our own
// cached under the same key.
CCTexture2D* layerUtilsFillTexture()
{
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* texture = cache->textureForKey("fill.png"))
        return texture;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string path = files->fullPathForFilename("fill.png");
    if (!path.empty() && files->isFileExist(path))
        if (CCTexture2D* texture = cache->addImage("fill.png"))
            return texture;
    std::vector<unsigned char> white(8 * 8 * 4, 255);
    CCImage* image = new CCImage();
    CCTexture2D* texture = nullptr;
    if (image->initWithImageData(white.data(), static_cast<int>(white.size()), CCImage::kFormatRawData, 8, 8, 8))
        texture = cache->addUIImage(image, "fill.png");
    image->release();
    return texture;
}

bool layerUtilsInside(const CCPoint& p, const CCRect& r)
{
    return p.x >= r.origin.x && p.x <= r.origin.x + r.size.width && p.y >= r.origin.y &&
           p.y <= r.origin.y + r.size.height;
}

} // namespace

bool isSystemBarEnabled()
{
    int kind = UserState::shared()->getScreenKind();
    return kind > 0 && (kind & 1) != 0;
}

CCNode* addFillSprite(int layerIndex, const ccColor3B& colour, int zOrder, int opacity, float x, float y, float width,
                      float height)
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
    if (!layer)
        return nullptr;
    GameSprite* fill = GameSprite::createWithTexture(layerUtilsFillTexture());
    if (!fill)
        return nullptr;
    // A generated plain colour: it covers its rectangle whatever the resolution.
    fill->setScaleMultiplier(1.0f);
    const CCSize& size = fill->getContentSize();
    fill->setAnchorPoint(CCPoint(0.0f, 1.0f));
    fill->setScaleX(size.width > 0 ? width / size.width : 0.0f);
    fill->setScaleY(size.height > 0 ? height / size.height : 0.0f);
    fill->setColor(colour);
    fill->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    fill->setPosition(convertTopLeftPoint(x, y));
    fill->setLayerIndex(layerIndex);
    layer->addChild(fill, zOrder);
    return fill;
}

void setNodeLayerIndex(CCNode* node, int layerIndex)
{
    if (GameSprite* sprite = dynamic_cast<GameSprite*>(node))
        sprite->setLayerIndex(layerIndex);
}

bool isTouchInLayerView(CCTouch* touch, int layerIndex)
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
    if (!touch || !layer)
        return false;
    CCPoint gl = CCDirector::sharedDirector()->convertToGL(touch->getLocationInView());
    return layerUtilsInside(gl, layer->getViewRect());
}

bool isTouchInRect(CCTouch* touch, const CCRect& rect)
{
    if (!touch)
        return false;
    // Layout coordinates are view points here: the screen has no letterbox offsets.
    return layerUtilsInside(touch->getLocationInView(), rect);
}

bool isTouchInScreen(CCTouch* touch)
{
    if (!touch)
        return false;
    const CCPoint& p = touch->getLocationInView();
    return layerUtilsInside(p, CCRect(0, 0, static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight())));
}

int getScreenWidth()
{
    return static_cast<int>(CCDirector::sharedDirector()->getWinSize().width);
}

int getScreenHeight()
{
    return static_cast<int>(CCDirector::sharedDirector()->getWinSize().height);
}

int getScaledWidth(CCNode* node)
{
    if (!node)
        return 0;
    return static_cast<int>(node->getContentSize().width * node->getScaleX() * node->getScaleMultiplier());
}

void setOverlayLayerVisible(bool visible)
{
    GameLayer::shared()->setLayerVisible(83, visible);
}
