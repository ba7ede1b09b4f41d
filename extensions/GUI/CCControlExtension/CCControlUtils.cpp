#include "extensions/GUI/CCControlExtension/CCControlUtils.h"

#include "engine/sprite_nodes/CCSprite.h"

#include <algorithm>

namespace engine::extension {

CCSprite* CCControlUtils::addSpriteToTarget(const char* frameName, CCNode* target, const CCPoint& position,
                                            const CCPoint& anchor)
{
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frameName);
    if (!sprite)
        return nullptr;
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    if (target)
        target->addChild(sprite);
    return sprite;
}

HSV CCControlUtils::hsvFromRgb(RGBA value)
{
    HSV out;
    const double max = std::max({value.r, value.g, value.b});
    const double min = std::min({value.r, value.g, value.b});
    out.v = max;
    const double delta = max - min;
    if (max <= 0.0) {
        // Black has no hue.
        out.s = 0.0;
        out.h = -1.0;
        return out;
    }
    out.s = delta / max;
    if (value.r >= max)
        out.h = (value.g - value.b) / delta;
    else if (value.g >= max)
        out.h = 2.0 + (value.b - value.r) / delta;
    else
        out.h = 4.0 + (value.r - value.g) / delta;
    out.h *= 60.0;
    if (out.h < 0.0)
        out.h += 360.0;
    return out;
}

RGBA CCControlUtils::rgbFromHsv(HSV value)
{
    RGBA out;
    out.a = 1.0;
    if (value.s <= 0.0) {
        out.r = out.g = out.b = value.v;
        return out;
    }
    double hh = value.h;
    if (hh >= 360.0)
        hh = 0.0;
    hh /= 60.0;
    const long i = static_cast<long>(hh);
    const double f = hh - static_cast<double>(i);
    const double p = value.v * (1.0 - value.s);
    const double q = value.v * (1.0 - value.s * f);
    const double t = value.v * (1.0 - value.s * (1.0 - f));
    switch (i) {
    case 0: out.r = value.v, out.g = t, out.b = p; break;
    case 1: out.r = q, out.g = value.v, out.b = p; break;
    case 2: out.r = p, out.g = value.v, out.b = t; break;
    case 3: out.r = p, out.g = q, out.b = value.v; break;
    case 4: out.r = t, out.g = p, out.b = value.v; break;
    default: out.r = value.v, out.g = p, out.b = q; break;
    }
    return out;
}

} // namespace engine::extension
