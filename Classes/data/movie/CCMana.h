#pragma once
// The host of the movie kit: starts the kit and owns the two YUV-to-RGB programs that every
// movie node draws with (opaque: Y, U, V; alpha: Y, U, V and A). A scene that shows movies
// adds the shared node to a layer and steps the kit from its update.

#include "engine/CCNode.h"

#include <GLES2/gl2.h>

namespace engine {

class CCMana : public CCNode {
public:
    // The one host, made on first use (not yet initialised).
    static CCMana* shared();
    // Deletes the host when no layer holds it any more (tests, shutdown).
    static void purgeShared();

    ~CCMana() override;
    // Starts the kit (8 decoders) and builds both programs; false when either fails.
    virtual bool init() override;

    // Builds the opaque program first, then the alpha program.
    bool buildShaderPrograms();
    GLuint getOpaqueProgram() const { return m_opaqueProgram; }
    GLuint getAlphaProgram() const { return m_alphaProgram; }
    // One step of the kit's main processing, with the frame's time in seconds.
    void step(float dt);

private:
    CCMana() = default;

    GLuint m_opaqueProgram = 0;
    GLuint m_alphaProgram = 0;
};

}  // namespace engine
