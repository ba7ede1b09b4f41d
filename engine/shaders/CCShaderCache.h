#pragma once
// The engine's built-in shader programs, created once and looked up by key.

#include "engine/CCObject.h"
#include "engine/shaders/CCGLProgram.h"


namespace engine {

class CCDictionary;

class CCShaderCache : public CCObject {
public:
    // The one instance; the first call creates it and builds the built-in programs
    // (a GL context must be current).
    static CCShaderCache* sharedShaderCache();
    // Releases the instance (and with it its programs); the next sharedShaderCache builds
    // them again.
    static void purgeSharedShaderCache();

    // The program stored under the key, or null.
    CCGLProgram* programForKey(const char* key);

    ~CCShaderCache() override;

private:
    CCShaderCache();

    void loadDefaultShaders();
    void loadSS5PlayerShader();
    void store(const char* key, CCGLProgram* program);

    // Retained programs by key; owned.
    CCDictionary* m_pPrograms;
};

} // namespace engine
