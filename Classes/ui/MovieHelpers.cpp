#include "Classes/ui/MovieHelpers.h"

#include "Classes/app/BmDataList.h"
#include "Classes/data/movie/CCMana.h"
#include "Classes/data/movie/CCManaSprite.h"
#include "Classes/data/movie/CCManaSpriteBatchNode.h"
#include "Classes/data/movie/CCManaTexture.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/ui/GameLayer.h"

#include "engine/CCDirector.h"

#include <cstdint>

namespace {

// The movie texture whose player answers for the node; null when the node has none.
engine::CCManaTexture* movieHelpersPlayerTexture(engine::CCNode* node)
{
    engine::CCManaSpriteBatchNode* batch = nullptr;
    if (auto* sprite = dynamic_cast<engine::CCManaSprite*>(node)) {
        if (sprite->getMode() == engine::CCManaSprite::kModeTexture) return sprite->getManaTexture();
        if (sprite->getMode() != engine::CCManaSprite::kModeLinked) return nullptr;
        batch = dynamic_cast<engine::CCManaSpriteBatchNode*>(sprite->getParent());
    } else {
        batch = dynamic_cast<engine::CCManaSpriteBatchNode*>(node);
        // A batch node answers only while it draws a sprite.
        if (batch != nullptr && batch->getChildrenCount() == 0) return nullptr;
    }
    return batch != nullptr ? batch->getManaTexture() : nullptr;
}

} // namespace

int getMovieStatus(engine::CCNode* movieNode)
{
    engine::CCManaTexture* texture = movieHelpersPlayerTexture(movieNode);
    if (texture == nullptr || !texture->holdsMovie()) return kMovieError;
    return texture->getStatus();
}

float getMoviePlaybackTimeMs(engine::CCNode* movieNode)
{
    engine::CCManaTexture* texture = movieHelpersPlayerTexture(movieNode);
    std::uint64_t count = 0;
    std::uint64_t unit = 0;
    if (texture == nullptr || !texture->getTime(&count, &unit) || unit == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(count) / static_cast<double>(unit) * 1000.0);
}

void updateMovies(float dt)
{
    engine::CCMana::shared()->step(dt);
}

engine::CCManaSprite* createMovieSprite(const std::string& path, int layerIndex)
{
    engine::CCManaSprite* sprite = engine::CCManaSprite::createWithFile(path);
    if (sprite == nullptr) return nullptr;
    const int level = UserConfigInfo::shared()->getOption2();
    sprite->getManaTexture()->setVolume(static_cast<float>(level) / 10.0f);
    sprite->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    const engine::CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    sprite->setPosition(engine::CCPoint(size.width / 2.0f, 36.0f + size.height / 2.0f));
    GameLayer::shared()->addChildToLayer(layerIndex, 0, sprite);
    return sprite;
}

bool isEffectFinished(const EffectHolder& holder)
{
    if (holder.effect != nullptr) return holder.effect->isFinished();
    return !holder.playing;
}
