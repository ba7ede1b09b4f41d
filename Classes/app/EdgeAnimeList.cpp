#include "Classes/app/EdgeAnimeList.h"

#include "Classes/app/EdgeAnimeCgs.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/textures/CCTexture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

namespace {
EdgeAnimeList* g_edgeAnimeList = nullptr;
bool g_edgeAnimeRealTime = false;

bool isQuarterTurn(int r)
{
    return r == 90 || r == -90 || r == 270 || r == -270;
}

bool isHalfTurn(int r)
{
    return r == 180 || r == -180;
}

constexpr const char* kRunnerTexture = "edge/plumet_01/plumet_01.png";
constexpr const char* kRunnerCgg = "edge/plumet_01/plumet_cgg_01.csv";
constexpr const char* kRunnerRun = "edge/plumet_01/plumet_cgs_run_01.csv";
constexpr int kRunnerAnimationId = 1;
constexpr int kRunnerLayer = 82;
constexpr float kRunnerScale = 0.7f;
constexpr int kRunnerZOrder = 10;
}  // namespace

EdgeAnime* EdgeAnime::create()
{
    auto* anime = new EdgeAnime();
    anime->autorelease();
    return anime;
}

EdgeAnime::EdgeAnime() : m_textures(new engine::CCArray()), m_partSprites(new engine::CCArray()) {}

EdgeAnime::~EdgeAnime()
{
    clearPartSprites();
    m_partSprites->release();
    m_textures->release();
    for (auto& entry : m_sequences)
        entry.second->release();
    if (m_cgg)
        m_cgg->release();
    if (m_parentNode)
        m_parentNode->release();
}

void EdgeAnime::setRealTime(bool on)
{
    g_edgeAnimeRealTime = on;
}

bool EdgeAnime::addTexture(const std::string& path)
{
    engine::CCTexture2D* texture = nullptr;
    // The name reaches the file manager only when it stays inside the resource root.
    if (isSafeWritableRelativePath(path)) {
        if (FileManager::shared()->existsInArchive(path))
            texture = FileManager::shared()->loadTexture(path);
    } else {
        LogSink::write("EdgeAnime: refused texture name");
    }
    addTexture(texture, path);
    return texture != nullptr;
}

void EdgeAnime::addTexture(engine::CCTexture2D* texture, const std::string& name)
{
    if (texture) {
        m_textures->addObject(texture);
    } else {
        auto* empty = new engine::CCObject();
        m_textures->addObject(empty);
        empty->release();
    }
    m_textureNames.push_back(name);
}

unsigned int EdgeAnime::getTextureCount() const
{
    return m_textures->count();
}

void EdgeAnime::setCgg(EdgeAnimeCgg* cgg)
{
    if (cgg == m_cgg)
        return;
    clearPartSprites();
    if (cgg)
        cgg->retain();
    if (m_cgg)
        m_cgg->release();
    m_cgg = cgg;
}

void EdgeAnime::setParentNode(engine::CCNode* parent)
{
    if (parent == m_parentNode)
        return;
    if (parent)
        parent->retain();
    if (m_parentNode)
        m_parentNode->release();
    m_parentNode = parent;
}

void EdgeAnime::addPartSprite(engine::CCNode* sprite)
{
    if (!sprite || m_partSprites->containsObject(sprite))
        return;
    m_partSprites->addObject(sprite);
    sprite->setVisible(m_displayed);
    if (m_parentNode) {
        if (sprite->getParent() != m_parentNode) {
            sprite->removeFromParentAndCleanup(false);
            m_parentNode->addChild(sprite, m_layerZOrder);
        }
    } else if (m_layerIndex >= 0 && !sprite->getParent()) {
        GameLayer::shared()->addChildToLayer(m_layerIndex, m_layerZOrder, sprite);
    }
}

void EdgeAnime::setDisplayed(bool displayed)
{
    m_displayed = displayed;
    engine::CCObject* object = nullptr;
    CCARRAY_FOREACH(m_partSprites, object)
    {
        static_cast<engine::CCNode*>(object)->setVisible(displayed);
    }
}

unsigned int EdgeAnime::getPartSpriteCount() const
{
    return m_partSprites->count();
}

engine::CCNode* EdgeAnime::getPartSprite(unsigned int index) const
{
    return index < m_partSprites->count() ? static_cast<engine::CCNode*>(m_partSprites->objectAtIndex(index)) : nullptr;
}

void EdgeAnime::clearPartSprites()
{
    for (unsigned int i = 0; i < m_partSprites->count(); ++i)
        static_cast<engine::CCNode*>(m_partSprites->objectAtIndex(i))->removeFromParentAndCleanup(true);
    m_partSprites->removeAllObjects();
    m_shownGroup = -1;
}

void EdgeAnime::setLayerZOrder(int z)
{
    if (z == m_layerZOrder)
        return;
    m_layerZOrder = z;
    m_needsReattach = true;
}

void EdgeAnime::reattachSprites()
{
    if (!m_needsReattach)
        return;
    m_needsReattach = false;
    for (unsigned int i = 0; i < m_partSprites->count(); ++i) {
        engine::CCNode* sprite = static_cast<engine::CCNode*>(m_partSprites->objectAtIndex(i));
        engine::CCNode* parent = m_parentNode ? m_parentNode : sprite->getParent();
        if (!parent)
            continue;
        // Taken off without cleanup: the part keeps its running actions across the move.
        parent->retain();
        sprite->removeFromParentAndCleanup(false);
        parent->addChild(sprite, m_layerZOrder);
        parent->release();
    }
}

void EdgeAnime::detachSprites()
{
    if (!m_parentNode || !m_parentNode->isVisible())
        return;
    for (unsigned int i = 0; i < m_partSprites->count(); ++i) {
        engine::CCNode* sprite = static_cast<engine::CCNode*>(m_partSprites->objectAtIndex(i));
        if (sprite->getParent() == m_parentNode)
            m_parentNode->removeChild(sprite, true);
    }
}

bool EdgeAnime::setCgs(int id, EdgeAnimeCgs* cgs, int loopMode)
{
    if (!cgs)
        return false;
    cgs->setLoopMode(loopMode);
    cgs->retain();
    EdgeAnimeCgs*& slot = m_sequences[id];
    if (slot) {
        if (slot == m_currentCgs)
            m_currentCgs = cgs;
        slot->release();
    }
    slot = cgs;
    if (!m_currentCgs) {
        m_currentCgs = cgs;
        m_currentId = id;
        m_frameIndex = 0;
    }
    return true;
}

void EdgeAnime::playAnimation(int id, bool restart, int startFrame)
{
    EdgeAnimeCgs* cgs = getCgs(id);
    if (!cgs || (!restart && cgs == m_currentCgs && id == m_currentId))
        return;
    m_currentCgs = cgs;
    m_currentId = id;
    m_frameIndex = startFrame < 0 ? 0 : startFrame;
    m_timer = 0.0f;
    m_loopCounter = 0;
    m_completed = false;
}

engine::CCAction* EdgeAnime::runAction(engine::CCAction* action)
{
    if (!m_parentNode || !action)
        return nullptr;
    return m_parentNode->runAction(action);
}

EdgeAnimeCgs* EdgeAnime::getCgs(int id) const
{
    const auto found = m_sequences.find(id);
    return found == m_sequences.end() ? nullptr : found->second;
}

void EdgeAnime::setBlendOverride(int blend)
{
    m_hasBlendOverride = true;
    m_blendOverride = blend;
}

void EdgeAnime::update(float dt)
{
    if (m_delay > 0.0f) {
        m_delay -= 1.0f;
        m_delayRunning = true;
        setDisplayed(false);
        return;
    }
    if (m_delayRunning) {
        m_delayRunning = false;
        setDisplayed(true);
    }
    if (!m_currentCgs) {
        m_completed = true;
        return;
    }
    // Past the end of a sequence (the last loop of mode 4, mode 2 without a next one) nothing
    // new is shown and the last parts stay where they are.
    const EdgeAnimeCgsFrame* frame = m_currentCgs->getFrame(m_frameIndex);
    if (!frame)
        return;
    showFrame(*frame, false);
    if (!m_paused)
        m_timer += g_edgeAnimeRealTime ? std::min(dt * 60.0f, 4.0f) : 1.0f;
    if (m_timer >= static_cast<float>(frame->getDuration()) * m_speedFactor) {
        m_timer = 0.0f;
        ++m_frameIndex;
        if (m_frameIndex >= static_cast<int>(m_currentCgs->getFrames().size()))
            endSequence();
    }
}

void EdgeAnime::endSequence()
{
    ++m_loopCounter;
    const int last = static_cast<int>(m_currentCgs->getFrames().size()) - 1;
    switch (m_currentCgs->getLoopMode()) {
    case 0:
        m_frameIndex = 0;
        m_completed = true;
        break;
    case 1:
        m_frameIndex = last;
        m_completed = true;
        break;
    case 2: {
        EdgeAnimeCgs* next = getCgs(m_currentCgs->getNextId());
        if (next && next != m_currentCgs)
            playAnimation(m_currentCgs->getNextId(), true, 0);
        break;
    }
    case 3:
        m_playing = false;
        break;
    case 4:
        if (m_loopCounter < m_currentCgs->getLoopCount()) {
            m_frameIndex = 0;
        } else {
            m_frameIndex = -1;
            m_completed = true;
        }
        break;
    default:
        break;
    }
}

void EdgeAnime::showFrame(const EdgeAnimeCgsFrame& frame, bool force)
{
    if (!m_cgg)
        return;
    if (m_hasBlendOverride)
        m_cgg->setAllBlend(m_blendOverride);
    if (m_normalBlend)
        m_cgg->setAllBlend(0);
    const int index = frame.getCellGroup();
    const bool rebuild = force || index != m_shownGroup;
    if (rebuild) {
        clearPartSprites();
        m_shownGroup = index;
    }
    // A layout the sheet does not have shows nothing.
    EdgeAnimeCggGroup* group = m_cgg->getGroup(index);
    if (!group)
        return;
    const float dx = frame.getOffsetX() * getScaleX() * (m_flipX ? -1.0f : 1.0f);
    const float dy = frame.getOffsetY() * getScaleY() * (m_flipY ? -1.0f : 1.0f);
    for (unsigned int i = 0; i < group->getPartCount(); ++i) {
        EdgeAnimeCggPart* part = group->getPart(i);
        engine::CCSprite* sprite = placePart(part);
        if (!sprite)
            continue;
        sprite->setPosition(sprite->getPositionX() + dx, sprite->getPositionY() + dy);
        const int percent = m_opacity == 255 ? 100 : m_opacity * 100 / 255;
        sprite->setOpacity(static_cast<std::uint8_t>(std::clamp(part->getOpacityByte() * percent / 100, 0, 255)));
        if (rebuild)
            addPartSprite(sprite);
    }
    if (rebuild || m_grayScale != m_grayApplied)
        applyGrayScale();
}

engine::CCSprite* EdgeAnime::placePart(EdgeAnimeCggPart* part)
{
    engine::CCSprite* sprite = part->getSprite();
    if (!sprite) {
        const int index = part->getTextureIndex();
        if (index < 0 || static_cast<unsigned int>(index) >= m_textures->count())
            return nullptr;
        auto* texture = dynamic_cast<engine::CCTexture2D*>(m_textures->objectAtIndex(static_cast<unsigned int>(index)));
        if (!texture)
            return nullptr;
        engine::CCRect rect(part->getSourceX(), part->getSourceY(), part->getWidth(), part->getHeight());
        // An SD texture drawn in HD mode: its rectangle is in HD points.
        if (DisplayResolutionManager::shared()->isHD() &&
            m_textureNames[static_cast<std::size_t>(index)].find("_HD") == std::string::npos) {
            const float scale = engine::CCDirector::sharedDirector()->getContentScaleFactor();
            if (scale > 0.0f)
                rect = engine::CCRect(rect.origin.x / scale, rect.origin.y / scale, rect.size.width / scale,
                                      rect.size.height / scale);
        }
        sprite = engine::CCSprite::createWithTexture(texture, rect);
        if (!sprite)
            return nullptr;
        if (part->getBlend() == 1)
            sprite->setBlendFunc({GL_ONE, GL_ONE});
        part->setSprite(sprite);
    }
    const float sx = getScaleX();
    const float sy = getScaleY();
    sprite->setFlipX(m_flipX != part->isFlipX());
    sprite->setFlipY(m_flipY != part->isFlipY());
    sprite->setScaleX(sx);
    sprite->setScaleY(sy);
    const float w = part->getWidth();
    const float h = part->getHeight();
    float x = part->getX();
    float y = part->getY();
    int r = static_cast<int>(part->getRotation());
    if (m_flipX) {
        x = -x - w;
        if (isQuarterTurn(r)) {
            r = -r;
            x -= h - w;
        }
    }
    if (m_flipY) {
        y = -y - h;
        if (isHalfTurn(r)) {
            r = -r;
            y -= w - h;
        }
    }
    part->setOpacityByte(static_cast<int>(static_cast<float>(part->getOpacityPercent()) * 2.55f));
    sprite->setOpacity(static_cast<std::uint8_t>(std::clamp(part->getOpacityByte(), 0, 255)));
    // Parts turn about their centre: a quarter turn swaps the half sizes.
    if (r == 0 || isHalfTurn(r)) {
        x += w / 2;
        y += h / 2;
    } else if (isQuarterTurn(r)) {
        x += h / 2;
        y += w / 2;
    }
    sprite->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    sprite->setPosition(x * sx + getPositionX(), y * sy + getPositionY());
    sprite->setRotation(getRotation() - static_cast<float>(r));
    return sprite;
}

void EdgeAnime::applyGrayScale()
{
    m_grayApplied = m_grayScale;
    if (m_partSprites->count() == 0)
        return;
    engine::CCGLProgram* program =
        m_grayScale ? engine::CCSpriteBatchNode::createGrayScaleProgram()
                    : engine::CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    if (!program)
        return;
    for (unsigned int i = 0; i < m_partSprites->count(); ++i)
        static_cast<engine::CCNode*>(m_partSprites->objectAtIndex(i))->setShaderProgram(program);
}

bool EdgeAnime::loadUnitMotion(int unitImageId, EdgeAnime* anime, int motion, int playMode, int loopCount)
{
    if (!anime)
        return false;
    EdgeAnimeCgs* cgs = EdgeAnimeCgs::createFromFile(getUnitMotionFileName(unitImageId, motion));
    if (!cgs)
        return false;
    if (loopCount > 0)
        cgs->setLoopCount(loopCount);
    return anime->setCgs(motion, cgs, playMode);
}

EdgeAnimeCache::EdgeAnimeCache() : m_sheets(new engine::CCDictionary()) {}

EdgeAnimeCache::~EdgeAnimeCache()
{
    m_sheets->release();
}

void EdgeAnimeCache::setObject(const std::string& name, engine::CCObject* sheet)
{
    if (sheet)
        m_sheets->setObjectForKey(sheet, name);
    else
        m_sheets->removeObjectForKey(name);
}

engine::CCObject* EdgeAnimeCache::getObject(const std::string& name) const
{
    return m_sheets->objectForKey(name);
}

unsigned int EdgeAnimeCache::count() const
{
    return m_sheets->count();
}

void EdgeAnimeCache::clear()
{
    m_sheets->removeAllObjects();
}

EdgeAnimeList* EdgeAnimeList::shared()
{
    if (!g_edgeAnimeList)
        g_edgeAnimeList = new EdgeAnimeList();
    return g_edgeAnimeList;
}

void EdgeAnimeList::purgeShared()
{
    if (g_edgeAnimeList)
        g_edgeAnimeList->release();
    g_edgeAnimeList = nullptr;
}

EdgeAnimeList::EdgeAnimeList() : m_list(new engine::CCArray()) {}

EdgeAnimeList::~EdgeAnimeList()
{
    m_list->release();
}

void EdgeAnimeList::add(EdgeAnime* anime)
{
    if (anime && !m_list->containsObject(anime))
        m_list->addObject(anime);
}

void EdgeAnimeList::remove(EdgeAnime* anime)
{
    if (anime)
        m_list->removeObject(anime);
}

void EdgeAnimeList::pauseAll()
{
    for (unsigned int i = 0; i < m_list->count(); ++i)
        static_cast<EdgeAnime*>(m_list->objectAtIndex(i))->setPaused(true);
}

void EdgeAnimeList::removeAll()
{
    for (unsigned int i = 0; i < m_list->count(); ++i)
        static_cast<EdgeAnime*>(m_list->objectAtIndex(i))->clearPartSprites();
    m_list->removeAllObjects();
}

void EdgeAnimeList::update(float dt)
{
    // An animation may drop itself while it advances: walk a retained snapshot.
    std::vector<EdgeAnime*> running;
    for (unsigned int i = 0; i < m_list->count(); ++i) {
        EdgeAnime* anime = static_cast<EdgeAnime*>(m_list->objectAtIndex(i));
        anime->retain();
        running.push_back(anime);
    }
    for (EdgeAnime* anime : running) {
        anime->reattachSprites();
        anime->update(dt);
        if (!anime->isPlaying()) {
            anime->setDisplayed(false);
            m_list->removeObject(anime);
        }
        anime->release();
    }
}

unsigned int EdgeAnimeList::count() const
{
    return m_list->count();
}

EdgeAnime* createLoadingRunnerAnime()
{
    EdgeAnime* runner = EdgeAnime::create();
    runner->addTexture(kRunnerTexture);
    EdgeAnimeCgg* cgg = EdgeAnimeCgg::create(nullptr);
    cgg->loadFile(kRunnerCgg);
    runner->setCgg(cgg);
    runner->setCgs(kRunnerAnimationId, EdgeAnimeCgs::createFromFile(kRunnerRun), 0);
    runner->setLayerIndex(kRunnerLayer);
    runner->setScale(kRunnerScale);
    runner->playAnimation(kRunnerAnimationId, true, 0);
    return runner;
}

void showLoadingRunner(EdgeAnime* runner)
{
    if (!runner)
        return;
    EdgeAnimeList::shared()->add(runner);
    runner->setLayerZOrder(kRunnerZOrder);
    const int height = getWinHeight();
    runner->setPosition(static_cast<float>(getWindowWidth()) / 2 - 120,
                        static_cast<float>(height) / 2 + (height == 960 ? 30 : 0));
    runner->update(1.0f / 60.0f);
}

void hideLoadingRunner(EdgeAnime* runner)
{
    if (!runner)
        return;
    runner->clearPartSprites();
    EdgeAnimeList::shared()->remove(runner);
}
