#include "extensions/GUI/widgets/WidgetRenderer.h"

#include "engine/CCRGBAProtocol.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"
#include "extensions/GUI/widgets/Widget.h"

#include <typeinfo>

namespace engine::ui {

// A renderer is almost always exactly a plain sprite or exactly a nine-slice sprite (the ones
// widgetCreateRenderer makes), and a layout sets its textures several times per widget. The
// identity of the type answers those at once, where a run-time cast walks the class graph
// and compares type names on every call; any other class takes the cast as before.
namespace {

// `Wanted` or null, where the renderer's exact class is `Wanted`, the `Other` renderer class,
// or (rarely) some other class that only a cast can answer for.
template <class Wanted, class Other>
Wanted* widgetRendererAs(CCNode* renderer)
{
    if (!renderer)
        return nullptr;
    const std::type_info& type = typeid(*renderer);
    if (&type == &typeid(Wanted))
        return static_cast<Wanted*>(renderer);
    if (&type == &typeid(Other))
        return nullptr;
    return dynamic_cast<Wanted*>(renderer);
}

} // namespace

CCSprite* widgetAsSprite(CCNode* renderer) { return widgetRendererAs<CCSprite, extension::CCScale9Sprite>(renderer); }

extension::CCScale9Sprite* widgetAsScale9(CCNode* renderer)
{
    return widgetRendererAs<extension::CCScale9Sprite, CCSprite>(renderer);
}

CCRGBAProtocol* widgetAsRGBA(CCNode* renderer)
{
    if (!renderer)
        return nullptr;
    const std::type_info& type = typeid(*renderer);
    if (&type == &typeid(CCSprite))
        return static_cast<CCSprite*>(renderer);
    if (&type == &typeid(extension::CCScale9Sprite))
        return static_cast<extension::CCScale9Sprite*>(renderer);
    return dynamic_cast<CCRGBAProtocol*>(renderer);
}

CCNode* widgetCreateRenderer(bool scale9)
{
    if (scale9)
        return extension::CCScale9Sprite::create();
    return CCSprite::create();
}

bool widgetIsScale9(CCNode* renderer) { return widgetAsScale9(renderer) != nullptr; }

bool widgetLoadNamedTexture(CCNode* renderer, const char* file, int texType, const CCRect& capInsets,
                            std::string& name, int& type)
{
    if (!file || !*file)
        return false;
    name = file;
    type = texType;
    widgetLoadRendererTexture(renderer, file, texType, capInsets);
    return true;
}

void widgetLoadRendererTexture(CCNode* renderer, const char* file, int texType, const CCRect& capInsets)
{
    if (!renderer || !file)
        return;
    if (auto* nine = widgetAsScale9(renderer)) {
        if (texType == 0)
            nine->initWithFile(file);
        else if (texType == 1)
            nine->initWithSpriteFrameName(file);
        else
            return;
        nine->setCapInsets(capInsets);
        return;
    }
    if (auto* sprite = widgetAsSprite(renderer)) {
        if (texType == 0)
            sprite->initWithFile(file);
        else if (texType == 1)
            sprite->initWithSpriteFrameName(file);
    }
}

void widgetApplyCapInsets(CCNode* renderer, const CCRect& capInsets)
{
    if (auto* nine = widgetAsScale9(renderer))
        nine->setCapInsets(capInsets);
}

bool widgetScaleRendererToSize(CCNode* renderer, const CCSize& size)
{
    if (!renderer)
        return false;
    const CCSize content = renderer->getContentSize();
    if (content.width <= 0.0f || content.height <= 0.0f) {
        renderer->setScale(1.0f);
        return false;
    }
    renderer->setScaleX(size.width / content.width);
    renderer->setScaleY(size.height / content.height);
    return true;
}

void widgetFlipRendererX(CCNode* renderer, bool flip)
{
    if (auto* nine = widgetAsScale9(renderer))
        nine->setScaleX(flip ? -1.0f : 1.0f);
    else if (auto* sprite = widgetAsSprite(renderer))
        sprite->setFlipX(flip);
}

void widgetFlipRendererY(CCNode* renderer, bool flip)
{
    if (auto* nine = widgetAsScale9(renderer))
        nine->setScaleY(flip ? -1.0f : 1.0f);
    else if (auto* sprite = widgetAsSprite(renderer))
        sprite->setFlipY(flip);
}

void widgetSetPreferredSize(CCNode* renderer, const CCSize& size)
{
    if (auto* nine = widgetAsScale9(renderer))
        nine->setPreferredSize(size);
}

int widgetUtf8CharCount(const std::string& text)
{
    int count = 0;
    for (unsigned char byte : text)
        count += (byte & 0xC0) != 0x80;
    return count;
}

size_t widgetUtf8PrefixBytes(const std::string& text, int count)
{
    if (count <= 0)
        return 0;
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count)
            return i;
    return text.size();
}

void widgetSwitchScale9IgnoreSize(Widget* widget, bool scale9, bool& prevIgnoreSize)
{
    if (scale9) {
        const bool ignore = widget->isIgnoreContentAdaptWithSize();
        widget->setIgnoreSize(false);
        prevIgnoreSize = ignore;
    } else {
        widget->setIgnoreSize(prevIgnoreSize);
    }
}

} // namespace engine::ui
