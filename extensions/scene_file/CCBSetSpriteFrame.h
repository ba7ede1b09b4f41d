#pragma once

// Shows a sprite frame on the target sprite at once (the displayFrame keyframes).

#include "engine/actions/CCActionInstant.h"

namespace engine {
class CCSpriteFrame;
}

namespace engine::extension {

class CCBSetSpriteFrame : public CCActionInstant {
public:
    static CCBSetSpriteFrame* create(CCSpriteFrame* frame);
    ~CCBSetSpriteFrame() override;
    bool initWithSpriteFrame(CCSpriteFrame* frame);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;

private:
    CCSpriteFrame* m_frame = nullptr;  // retained
};

}  // namespace engine::extension
