#include "Classes/app/LoadingRunnerAnime.h"

#include "Classes/app/EdgeAnimeCgs.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"

#include "engine/CCNode.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/textures/CCTexture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>

namespace {
constexpr int kLoadingRunnerZOrder = 10;
constexpr float kLoadingRunnerFrameTime = 1.0f / 60.0f;
}  // namespace

LoadingRunnerAnime::LoadingRunnerAnime() : m_node(engine::CCNode::create())
{
    m_node->retain();
    m_node->setScale(kScale);
    // The parts stand on the runner's own node, which carries its place and scale.
    setParentNode(m_node);
}

LoadingRunnerAnime::~LoadingRunnerAnime()
{
    m_node->removeFromParentAndCleanup(true);
    setParentNode(nullptr);
    m_node->release();
    if (m_texture)
        m_texture->release();
    if (m_layout)
        m_layout->release();
}

LoadingRunnerAnime* LoadingRunnerAnime::create()
{
    LoadingRunnerAnime* runner = new LoadingRunnerAnime();
    runner->autorelease();
    return runner;
}

bool LoadingRunnerAnime::setUp(const std::string& texturePath, const std::string& layoutPath,
                               const std::string& runPath)
{
    FileManager* files = FileManager::shared();
    if (!files->existsInArchive(texturePath))
        return false;
    EdgeAnimeCgg* layout = EdgeAnimeCgg::loadFromFile(layoutPath);
    EdgeAnimeCgs* run = EdgeAnimeCgs::loadFromFile(runPath);
    engine::CCTexture2D* texture = layout && run ? files->loadTexture(texturePath) : nullptr;
    if (!texture)
        return false;
    texture->retain();
    if (m_texture)
        m_texture->release();
    m_texture = texture;
    layout->retain();
    if (m_layout)
        m_layout->release();
    m_layout = layout;
    setCgs(kRunAnimationId, run, 0);
    playAnimation(kRunAnimationId, true, 0);
    m_frameTime = 0.0f;
    m_shownGroup = -1;
    showCurrentFrame();
    return true;
}

void LoadingRunnerAnime::advance(float dt)
{
    m_elapsed += dt;
    EdgeAnimeCgs* run = getCurrentCgs();
    if (!run || run->getFrames().empty() || !m_layout)
        return;
    m_frameTime += dt / kLoadingRunnerFrameTime;
    int index = getFrameIndex();
    bool moved = false;
    for (;;) {
        const EdgeAnimeCgsFrame* frame = run->getFrame(index);
        // A frame lasts at least one step: a sequence of empty durations still moves on.
        const float duration = frame ? static_cast<float>(std::max(frame->getDuration(), 1)) : 1.0f;
        if (m_frameTime < duration)
            break;
        m_frameTime -= duration;
        index = index + 1 < static_cast<int>(run->getFrames().size()) ? index + 1 : 0;
        moved = true;
    }
    if (moved) {
        setCurrentFrame(index);
        showCurrentFrame();
    }
}

void LoadingRunnerAnime::showCurrentFrame()
{
    clearPartSprites();
    EdgeAnimeCgs* run = getCurrentCgs();
    const EdgeAnimeCgsFrame* frame = run ? run->getFrame(getFrameIndex()) : nullptr;
    const std::vector<EdgeAnimeCggPart>* group = frame && m_layout ? m_layout->getGroup(frame->getCellGroup()) : nullptr;
    if (!group || !m_texture)
        return;
    m_shownGroup = frame->getCellGroup();
    for (const EdgeAnimeCggPart& part : *group) {
        // The runner's one texture: parts naming another have nothing to be cut from.
        if (part.textureIndex != 0)
            continue;
        engine::CCSprite* sprite = engine::CCSprite::createWithTexture(
            m_texture, engine::CCRect(part.textureX, part.textureY, part.width, part.height));
        if (!sprite)
            continue;
        sprite->setFlipX(part.flipX);
        sprite->setFlipY(part.flipY);
        if (part.blend == 1)
            sprite->setBlendFunc({GL_ONE, GL_ONE});
        sprite->setOpacity(static_cast<uint8_t>(std::clamp(static_cast<int>(part.opacityPercent * 2.55f), 0, 255)));
        // The part is placed by its centre: a quarter turn swaps its width and height.
        float x = part.x;
        float y = part.y;
        const int turn = static_cast<int>(part.rotation);
        if (turn == 0 || turn == 180 || turn == -180) {
            x += part.width / 2;
            y += part.height / 2;
        } else if (turn == 90 || turn == -90 || turn == 270 || turn == -270) {
            x += part.height / 2;
            y += part.width / 2;
        }
        sprite->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
        sprite->setPosition(engine::CCPoint(x + frame->getOffsetX(), y + frame->getOffsetY()));
        sprite->setRotation(-part.rotation);
        addPartSprite(sprite);
    }
}

LoadingRunnerAnime* createLoadingRunnerAnime()
{
    LoadingRunnerAnime* runner = LoadingRunnerAnime::create();
    runner->setUp(LoadingRunnerAnime::kTexturePath, LoadingRunnerAnime::kLayoutPath, LoadingRunnerAnime::kRunPath);
    return runner;
}

void showLoadingRunner(LoadingRunnerAnime* runner, int layerIndex)
{
    if (!runner)
        return;
    engine::CCNode* node = runner->getSprite();
    // Left of the middle of the window; a little higher on the short screen.
    const int height = getWinHeight();
    node->setPosition(engine::CCPoint(static_cast<float>(getWindowWidth()) / 2 - 120,
                                      static_cast<float>(height) / 2 + (height == 960 ? 30 : 0)));
    if (!node->getParent())
        GameLayer::shared()->addChildToLayer(layerIndex, kLoadingRunnerZOrder, node);
    EdgeAnimeList::shared()->add(runner);
    runner->advance(kLoadingRunnerFrameTime);
}

void hideLoadingRunner(LoadingRunnerAnime* runner)
{
    if (!runner)
        return;
    runner->getSprite()->removeFromParentAndCleanup(true);
    EdgeAnimeList::shared()->remove(runner);
}
