#include "Classes/data/movie/CCManaAnimator.h"

#include <cstdlib>

namespace engine {

CCManaAnimator* CCManaAnimator::create(CCManaFrameCache* cache, int first, int last, bool loop, float frameDuration)
{
    if (cache == nullptr || frameDuration <= 0.0f) return nullptr;
    const int count = cache->getFrameCount();
    if (first < 0 || last < 0 || first >= count || last >= count) return nullptr;
    CCManaAnimator* animator = new CCManaAnimator();
    animator->m_cache = cache;
    cache->retain();
    const int step = first <= last ? 1 : -1;
    for (int i = first;; i += step) {
        animator->m_frames.push_back(cache->getFrame(i));
        if (i == last) break;
    }
    animator->m_frameDuration = frameDuration;
    animator->m_loop = loop;
    animator->m_hasAlpha = cache->getMovieInfo().hasAlpha;
    animator->autorelease();
    return animator;
}

CCManaAnimator::~CCManaAnimator()
{
    if (m_cache != nullptr) m_cache->release();
}

}  // namespace engine
