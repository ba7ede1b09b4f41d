#pragma once
// The shop keeper's message window of the store's top screen. Only what the screen's
// construction needs is here; its texts and animation come with the shop screens.

#include "engine/CCObject.h"

class StoreMessageWindow : public engine::CCObject {
public:
    // Autoreleased.
    static StoreMessageWindow* create();

protected:
    StoreMessageWindow() = default;
};
