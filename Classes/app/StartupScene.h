#pragma once
// What the client shows until the game's own screens exist: a colour layer over the whole
// window and, centred on it at half its size, a gradient from the start colour at the top
// to the end colour at the bottom.

#include "engine/CCScene.h"
#include "engine/ccTypes.h"

class StartupScene : public engine::CCScene {
public:
    static constexpr engine::ccColor4B kBackgroundColor{24, 48, 96, 255};
    static constexpr engine::ccColor4B kGradientStartColor{240, 200, 40, 255};
    static constexpr engine::ccColor4B kGradientEndColor{200, 40, 90, 255};

    static StartupScene* create();
    bool init() override;
};
