#pragma once
// ETC1 texture files (".pkm"). This platform has no ETC decoder or upload path, so a file
// is never loaded: the object stays empty and every load answers false.

#include "engine/CCObject.h"

#include <GLES2/gl2.h>

namespace engine {

class CCTextureETC : public CCObject {
public:
    CCTextureETC();
    ~CCTextureETC() override;

    // Always false on this platform; logs that ETC files are not supported.
    bool initWithFile(const char* path);

    GLuint getName() const { return m_uName; }
    unsigned int getWidth() const { return m_uWidth; }
    unsigned int getHeight() const { return m_uHeight; }

private:
    GLuint m_uName = 0;
    unsigned int m_uWidth = 0;
    unsigned int m_uHeight = 0;
};

} // namespace engine
