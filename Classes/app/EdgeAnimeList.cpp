#include "Classes/app/EdgeAnimeList.h"

#include "Classes/app/EdgeAnimeCgs.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"

#include <vector>

namespace {
EdgeAnimeList* g_edgeAnimeList = nullptr;
}

EdgeAnime::EdgeAnime() : m_partSprites(new engine::CCArray()) {}

EdgeAnime::~EdgeAnime()
{
    m_partSprites->release();
    for (auto& entry : m_sequences)
        entry.second->release();
    if (m_parentNode)
        m_parentNode->release();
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
    if (!m_displayed)
        sprite->setVisible(false);
    if (m_parentNode && sprite->getParent() != m_parentNode) {
        sprite->removeFromParentAndCleanup(false);
        m_parentNode->addChild(sprite, m_layerZOrder);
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

void EdgeAnime::clearPartSprites()
{
    for (unsigned int i = 0; i < m_partSprites->count(); ++i)
        static_cast<engine::CCNode*>(m_partSprites->objectAtIndex(i))->removeFromParentAndCleanup(true);
    m_partSprites->removeAllObjects();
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
    if (!m_needsReattach || !m_parentNode)
        return;
    m_needsReattach = false;
    for (unsigned int i = 0; i < m_partSprites->count(); ++i) {
        engine::CCNode* sprite = static_cast<engine::CCNode*>(m_partSprites->objectAtIndex(i));
        // Taken off without cleanup: the part keeps its running actions across the move.
        sprite->removeFromParentAndCleanup(false);
        m_parentNode->addChild(sprite, m_layerZOrder);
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

bool EdgeAnime::setCgs(int id, EdgeAnimeCgs* cgs, int endMode)
{
    if (!cgs)
        return false;
    cgs->setEndMode(endMode);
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
    setCurrentFrame(startFrame < 0 ? 0 : startFrame);
}

void EdgeAnime::setCurrentFrame(int frame)
{
    m_currentFrame = static_cast<float>(frame);
    m_frameIndex = frame;
}

engine::CCAction* EdgeAnime::runAction(engine::CCAction* action)
{
    engine::CCNode* target = getSprite() ? getSprite() : m_parentNode;
    if (!target || !action)
        return nullptr;
    return target->runAction(action);
}

EdgeAnimeCgs* EdgeAnime::getCgs(int id) const
{
    const auto found = m_sequences.find(id);
    return found == m_sequences.end() ? nullptr : found->second;
}

bool EdgeAnime::loadUnitMotion(int unitImageId, EdgeAnime* anime, int motion, int playMode, int loopCount)
{
    if (!anime)
        return false;
    EdgeAnimeCgs* cgs = EdgeAnimeCgs::loadFromFile(getUnitMotionFileName(unitImageId, motion));
    if (!cgs)
        return false;
    if (loopCount > 0)
        cgs->setLoopCount(loopCount);
    return anime->setCgs(motion, cgs, playMode);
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

void EdgeAnimeList::removeAll()
{
    for (unsigned int i = 0; i < m_list->count(); ++i)
        if (engine::CCNode* sprite = static_cast<EdgeAnime*>(m_list->objectAtIndex(i))->getSprite())
            sprite->removeFromParentAndCleanup(true);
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
        anime->advance(dt);
        anime->release();
    }
}

unsigned int EdgeAnimeList::count() const
{
    return m_list->count();
}
