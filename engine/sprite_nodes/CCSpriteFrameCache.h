#pragma once
// The process-wide registry of sprite frames by name, filled from sprite-sheet property
// lists (frame formats 0 to 3). A sheet file is read once until the frames are all dropped.

#include "engine/CCObject.h"

#include <set>
#include <string>

namespace engine {

class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;

class CCSpriteFrameCache : public CCObject {
public:
    static CCSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    ~CCSpriteFrameCache() override;

    // Reads the sheet and loads the texture it names (relative to the sheet, and kept
    // inside the resource and data roots), or the sheet's name with ".png" when it names
    // none. Nothing is registered when the file or the texture cannot be read.
    void addSpriteFramesWithFile(const char* plist);
    // The frames of the sheet on the given texture.
    void addSpriteFramesWithFile(const char* plist, CCTexture2D* texture);
    // The frames of the sheet on the texture cache's texture for the file name.
    void addSpriteFramesWithFile(const char* plist, const char* textureFileName);
    void addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* texture);

    // The frame of the name, or of the frame name an alias leads to; null when none.
    CCSpriteFrame* getSpriteFrameByName(const char* name);

    void removeAllSpriteFrames();
    // Drops the frames the sheet names; their aliases stay.
    void removeSpriteFramesFromFile(const char* plist);

    bool isLoaded(const std::string& plist) const { return m_loadedFileNames.count(plist) != 0; }

private:
    CCSpriteFrameCache();
    bool init();
    void removeSpriteFramesFromDictionary(CCDictionary* dictionary);

    CCDictionary* m_pSpriteFrames = nullptr;       // owned
    CCDictionary* m_pSpriteFramesAliases = nullptr;  // owned
    std::set<std::string> m_loadedFileNames;
};

} // namespace engine
