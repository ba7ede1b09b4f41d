#include "Classes/data/movie/CCManaFrameCache.h"

namespace engine {

CCManaFrameCache* CCManaFrameCache::create(const std::string& path, int frameCount)
{
    if (frameCount <= 0) return nullptr;
    CCManaFrameCache* cache = new CCManaFrameCache();
    cache->init();
    cache->autorelease();
    const crimana::PlayerHn player = crimana::createPlayer();
    if (player == 0) return nullptr;
    cache->m_player = player;
    crimana::setFramePoolCount(player, frameCount);
    crimana::setLoop(player, false);
    if (!crimana::setFile(player, 0, path)) return nullptr;
    crimana::decodeHeader(player);
    crimana::start(player);
    // One step of this player at a time, each long enough for the next frame to fall due; a
    // movie that ends or fails stops the loop. Stepping the whole kit would move every other
    // playing movie along.
    for (int steps = 0; static_cast<int>(cache->m_frames.size()) < frameCount && steps < frameCount * 4 + 8; ++steps) {
        crimana::executePlayer(player, 1000);
        crimana::FrameInfo frame;
        if (crimana::getFrame(player, &frame)) {
            cache->m_frames.push_back(frame);
            crimana::releaseFrame(player, nullptr);
        }
        const crimana::Status status = crimana::getStatus(player);
        if (status == crimana::kError || status == crimana::kPlayEnd) break;
    }
    if (!crimana::getMovieInfo(player, &cache->m_info) || cache->m_frames.empty()) return nullptr;
    return cache;
}

CCManaFrameCache::~CCManaFrameCache()
{
    m_frames.clear();
    if (m_player != 0) {
        crimana::stop(m_player);
        crimana::destroyPlayer(m_player);
    }
}

}  // namespace engine
