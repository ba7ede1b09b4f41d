#pragma once
// Nodes that draw with a texture they can be asked for and given: sprites, batch nodes,
// atlas nodes, particle systems.

#include "engine/CCBlendProtocol.h"

namespace engine {

class CCTexture2D;

class CCTextureProtocol : public CCBlendProtocol {
public:
    virtual CCTexture2D* getTexture() = 0;
    virtual void setTexture(CCTexture2D* texture) = 0;
};

} // namespace engine
