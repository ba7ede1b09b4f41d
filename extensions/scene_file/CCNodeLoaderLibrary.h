#pragma once

// Loaders by class name. The shared library holds the fourteen default loaders; a name
// registered twice keeps its first loader.

#include "engine/CCObject.h"

#include <map>
#include <string>

namespace engine::extension {

class CCNodeLoader;

class CCNodeLoaderLibrary : public CCObject {
public:
    CCNodeLoaderLibrary() = default;
    ~CCNodeLoaderLibrary() override;

    static CCNodeLoaderLibrary* library();
    static CCNodeLoaderLibrary* newDefaultLibrary();
    static CCNodeLoaderLibrary* sharedLibrary();
    // Gives up the shared library (safe when there is none): it is released, so readers
    // that still hold it keep it; the next sharedLibrary builds a new one. Both names are
    // the same operation.
    static void destroyInstance();
    static void purgeSharedLibrary() { destroyInstance(); }

    void registerDefaultLoaders();
    void registerCCNodeLoader(const char* className, CCNodeLoader* loader) { registerLoader(className, loader); }
    void registerLoader(const char* className, CCNodeLoader* loader);
    CCNodeLoader* getLoader(const char* className) const;
    void purge(bool releaseLoaders);
    size_t count() const { return m_loaders.size(); }

private:
    std::map<std::string, CCNodeLoader*> m_loaders;  // each retained
};

}  // namespace engine::extension
