#pragma once
// The nodes of one frame built by a screen, kept together.

#include "engine/CCObject.h"

namespace engine {
class CCArray;
}

class WideUseFrame : public engine::CCObject {
public:
    // Autoreleased, with an empty node array.
    static WideUseFrame* create();
    ~WideUseFrame() override;

    engine::CCArray* getNodes() const { return m_nodes; }

private:
    WideUseFrame();
    engine::CCArray* m_nodes = nullptr;  // owned
};
