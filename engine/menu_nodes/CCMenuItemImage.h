#pragma once
// The sprite menu item the game makes: starts empty and enabled; its images come from
// sprite frames.

#include "engine/menu_nodes/CCMenuItemSprite.h"

namespace engine {

class CCSpriteFrame;

class CCMenuItemImage : public CCMenuItemSprite {
public:
    CCMenuItemImage() = default;
    ~CCMenuItemImage() override = default;

    // Autoreleased; null when initialisation fails.
    static CCMenuItemImage* create();
    // An enabled item with no images, listener or selector.
    bool init() override;

    // A sprite of the frame as the normal, selected or disabled image; a null frame (or a
    // frame no sprite can be made of) leaves the image as it is.
    void setNormalSpriteFrame(CCSpriteFrame* frame);
    void setSelectedSpriteFrame(CCSpriteFrame* frame);
    void setDisabledSpriteFrame(CCSpriteFrame* frame);
};

} // namespace engine
