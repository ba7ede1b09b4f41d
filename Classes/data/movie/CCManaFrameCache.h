#pragma once
// A movie decoded ahead into memory: every frame's planes, taken from the kit at once, for
// animators that show frame ranges of it at their own pace.

#include "platform/cri_mana/CriMana.h"

#include "engine/CCNode.h"

#include <string>
#include <vector>

namespace engine {

class CCManaFrameCache : public CCNode {
public:
    // Decodes up to `frameCount` frames of the movie file (a plain path) synchronously;
    // autoreleased; null when the movie does not decode.
    static CCManaFrameCache* create(const std::string& path, int frameCount);
    ~CCManaFrameCache() override;

    int getFrameCount() const { return static_cast<int>(m_frames.size()); }
    const crimana::FrameInfo& getFrame(int index) const { return m_frames[static_cast<std::size_t>(index)]; }
    const crimana::MovieHeader& getMovieInfo() const { return m_info; }

private:
    CCManaFrameCache() = default;

    crimana::PlayerHn m_player = 0;
    std::vector<crimana::FrameInfo> m_frames;
    crimana::MovieHeader m_info;
};

}  // namespace engine
