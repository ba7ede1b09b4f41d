#pragma once
// A frame range of a frame cache played at a fixed frame duration, once or looping. The frame
// records point into the cache, which the animator keeps.

#include "Classes/data/movie/CCManaFrameCache.h"

#include "engine/CCObject.h"

#include <vector>

namespace engine {

class CCManaAnimator : public CCObject {
public:
    // Frames first to last of the cache (counting down when first > last); autoreleased; null
    // for a range outside the cache or a duration not above 0.
    static CCManaAnimator* create(CCManaFrameCache* cache, int first, int last, bool loop, float frameDuration);
    ~CCManaAnimator() override;

    int getFrameCount() const { return static_cast<int>(m_frames.size()); }
    const crimana::FrameInfo& getFrame(int index) const { return m_frames[static_cast<std::size_t>(index)]; }
    float getFrameDuration() const { return m_frameDuration; }
    bool isLooping() const { return m_loop; }
    bool hasAlpha() const { return m_hasAlpha; }
    const crimana::MovieHeader& getMovieInfo() const { return m_cache->getMovieInfo(); }

private:
    CCManaAnimator() = default;

    CCManaFrameCache* m_cache = nullptr;
    std::vector<crimana::FrameInfo> m_frames;
    float m_frameDuration = 0.0f;
    bool m_loop = false;
    bool m_hasAlpha = false;
};

}  // namespace engine
