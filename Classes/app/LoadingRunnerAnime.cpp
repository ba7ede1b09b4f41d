#include "Classes/app/LoadingRunnerAnime.h"

#include "Classes/ui/GameLayer.h"

#include "engine/CCNode.h"

namespace {
// The runner sits at the lower right of the screen, above the other waiting nodes.
constexpr float kLoadingRunnerX = 280.0f;
constexpr float kLoadingRunnerY = 40.0f;
constexpr int kLoadingRunnerZOrder = 10;
}  // namespace

LoadingRunnerAnime::LoadingRunnerAnime() : m_node(engine::CCNode::create())
{
    m_node->retain();
    m_node->setPosition(engine::CCPoint(kLoadingRunnerX, kLoadingRunnerY));
}

LoadingRunnerAnime::~LoadingRunnerAnime()
{
    m_node->removeFromParentAndCleanup(true);
    m_node->release();
}

LoadingRunnerAnime* LoadingRunnerAnime::create()
{
    LoadingRunnerAnime* runner = new LoadingRunnerAnime();
    runner->autorelease();
    return runner;
}

LoadingRunnerAnime* createLoadingRunnerAnime()
{
    return LoadingRunnerAnime::create();
}

void showLoadingRunner(LoadingRunnerAnime* runner, int layerIndex)
{
    if (!runner)
        return;
    engine::CCNode* node = runner->getSprite();
    if (!node->getParent())
        GameLayer::shared()->addChildToLayer(layerIndex, kLoadingRunnerZOrder, node);
    EdgeAnimeList::shared()->add(runner);
}

void hideLoadingRunner(LoadingRunnerAnime* runner)
{
    if (!runner)
        return;
    runner->getSprite()->removeFromParentAndCleanup(true);
    EdgeAnimeList::shared()->remove(runner);
}
