#pragma once
// Nodes whose drawing blends with a configurable function.

#include "engine/ccTypes.h"

namespace engine {

class CCBlendProtocol {
public:
    virtual ~CCBlendProtocol() = default;
    virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
    virtual ccBlendFunc getBlendFunc() = 0;
};

} // namespace engine
