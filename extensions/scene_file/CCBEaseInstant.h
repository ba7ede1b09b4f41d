#pragma once

// The "instant" easing of scene-file keyframes: the inner action shows its end value from
// the first step on.

#include "engine/actions/CCActionEase.h"

namespace engine::extension {

class CCBEaseInstant : public CCActionEase {
public:
    static CCBEaseInstant* create(CCActionInterval* pAction);
    void update(float t) override;
};

}  // namespace engine::extension
