#pragma once
// The process-wide registry of named animations, filled by code or from animation
// property lists of format versions 1 and 2.

#include "engine/CCObject.h"

namespace engine {

class CCAnimation;
class CCDictionary;

class CCAnimationCache : public CCObject {
public:
    static CCAnimationCache* sharedAnimationCache();
    static void purgeSharedAnimationCache();

    ~CCAnimationCache() override;

    // Stores (retains) the animation under the name, replacing one of that name.
    void addAnimation(CCAnimation* animation, const char* name);
    CCAnimation* animationByName(const char* name);

    // Reads the animations of the property list at the file's full path.
    void addAnimationsWithFile(const char* plist);
    // `plist`, when given, is the file the dictionary came from: the sprite sheets it
    // names are looked up beside it and must stay inside the resource and data roots.
    void addAnimationsWithDictionary(CCDictionary* dictionary, const char* plist);

private:
    CCAnimationCache() = default;
    bool init();
    void parseVersion1(CCDictionary* animations);
    void parseVersion2(CCDictionary* animations);

    CCDictionary* m_pAnimations = nullptr;  // owned
};

} // namespace engine
