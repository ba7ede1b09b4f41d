#include "Classes/ui/FrameAnime.h"

#include "Classes/util/RetainedSlot.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"

FrameAnime* FrameAnime::create()
{
    auto* node = new FrameAnime();
    node->init();
    node->autorelease();
    return node;
}

FrameAnime::~FrameAnime()
{
    replaceRetained<engine::CCSprite>(m_sprite, nullptr);
    replaceRetained<engine::CCObject>(m_animation, nullptr);
}

void FrameAnime::setSprite(engine::CCSprite* sprite, int layerIndex)
{
    replaceRetained(m_sprite, sprite);
    m_layerIndex = layerIndex;
}

void FrameAnime::setAnimation(engine::CCObject* animation)
{
    replaceRetained(m_animation, animation);
}

void FrameAnime::finish()
{
    if (!m_name.empty())
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(m_name.c_str());
    if (m_sprite)
        m_sprite->removeFromParentAndCleanup(true);
}
