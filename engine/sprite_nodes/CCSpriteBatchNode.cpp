#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include "engine/effects/CCGridBase.h"

#include "engine/CCArray.h"
#include "engine/math/GL/matrix.h"
#include "engine/platform/CCCommon.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureAtlas.h"
#include "engine/textures/CCTextureCache.h"

#include <new>

namespace engine {

namespace {

constexpr const char* kGrayScaleVertexShader = "GrayScaleSprite.vert";
constexpr const char* kGrayScaleFragmentShader = "GrayScaleSprite.frag";

} // namespace

CCSpriteBatchNode::CCSpriteBatchNode() = default;

CCSpriteBatchNode::~CCSpriteBatchNode()
{
    if (m_pobDescendants) {
        // Sprites held elsewhere outlive the batch: they must not keep pointing into it.
        for (CCObject* item : *m_pobDescendants)
            static_cast<CCSprite*>(item)->setBatchNode(nullptr);
        m_pobDescendants->release();
    }
    if (m_pobTextureAtlas)
        m_pobTextureAtlas->release();
    if (m_pOverflowNode) {
        m_pOverflowNode->removeAllChildrenWithCleanup(true);
        m_pOverflowNode->release();
    }
}

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    auto* node = new (std::nothrow) CCSpriteBatchNode();
    if (node && node->initWithTexture(texture, capacity)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

CCSpriteBatchNode* CCSpriteBatchNode::create(const char* fileImage, unsigned int capacity)
{
    auto* node = new (std::nothrow) CCSpriteBatchNode();
    if (node && node->initWithFile(fileImage, capacity)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool CCSpriteBatchNode::init()
{
    auto* texture = new CCTexture2D();
    texture->autorelease();
    return initWithTexture(texture, 0);
}

bool CCSpriteBatchNode::initWithFile(const char* fileImage, unsigned int capacity)
{
    CCTexture2D* texture = fileImage ? CCTextureCache::sharedTextureCache()->addImage(fileImage) : nullptr;
    if (!texture) {
        logMessage("sprite batch node: cannot load %s", fileImage ? fileImage : "(null)");
        return false;
    }
    return initWithTexture(texture, capacity);
}

bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    m_blendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    if (capacity == 0)
        capacity = kDefaultCapacity;
    m_pobTextureAtlas = new CCTextureAtlas();
    if (!m_pobTextureAtlas->initWithTexture(texture, capacity))
        return false;
    updateBlendFunc();

    if (m_children)
        m_children->release();
    m_children = new CCArray(capacity);
    if (m_pobDescendants)
        m_pobDescendants->release();
    m_pobDescendants = new CCArray(capacity);

    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

void CCSpriteBatchNode::updateBlendFunc()
{
    CCTexture2D* texture = m_pobTextureAtlas->getTexture();
    if (!texture || !texture->hasPremultipliedAlpha())
        m_blendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
}

CCTexture2D* CCSpriteBatchNode::getTexture()
{
    return m_pobTextureAtlas ? m_pobTextureAtlas->getTexture() : nullptr;
}

void CCSpriteBatchNode::setTexture(CCTexture2D* texture)
{
    if (!m_pobTextureAtlas)
        return;
    m_pobTextureAtlas->setTexture(texture);
    updateBlendFunc();
}

// ---- Children -----------------------------------------------------------------------------

void CCSpriteBatchNode::addChild(CCNode* child)
{
    CCNode::addChild(child);
}

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder)
{
    CCNode::addChild(child, zOrder);
}

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder, int tag)
{
    tryAddChild(child, zOrder, tag);
}

bool CCSpriteBatchNode::tryAddChild(CCNode* child, int zOrder, int tag)
{
    auto* sprite = dynamic_cast<CCSprite*>(child);
    if (!sprite) {
        logMessage("sprite batch node: only sprites can be children; child not added");
        return false;
    }
    CCTexture2D* own = getTexture();
    CCTexture2D* theirs = sprite->getTexture();
    if (!own || !theirs) {
        logMessage("sprite batch node: %s has no texture; sprite not added", own ? "the sprite" : "the batch node");
        return false;
    }
    if (own->getName() != theirs->getName()) {
        if (!m_pOverflowNode)
            createOverflowNode();
        m_pOverflowNode->addChild(child, zOrder, tag);
        return true;
    }
    // Room is made before the sprite becomes a child: one that cannot get a quad is not
    // taken at all, rather than sitting in the tree undrawn.
    if (m_pobTextureAtlas->getTotalQuads() >= m_pobTextureAtlas->getCapacity() && !increaseAtlasCapacity())
        return false;
    CCNode::addChild(child, zOrder, tag);
    appendChild(sprite);
    return true;
}

bool CCSpriteBatchNode::increaseAtlasCapacity()
{
    const unsigned int capacity = m_pobTextureAtlas->getCapacity();
    const unsigned int quantity = (capacity * 4 + 4) / 3;
    if (!m_pobTextureAtlas->resizeCapacity(quantity)) {
        logMessage("sprite batch node: the atlas cannot grow past %u quads; sprite not added", capacity);
        return false;
    }
    return true;
}

void CCSpriteBatchNode::appendChild(CCSprite* sprite)
{
    m_reorderChildDirty = true;
    // An atlas that cannot grow would have the quad written past its end: the sprite (and
    // its subtree) stays out of the batch instead.
    if (m_pobTextureAtlas->getTotalQuads() >= m_pobTextureAtlas->getCapacity() && !increaseAtlasCapacity())
        return;
    sprite->setBatchNode(this);
    sprite->setDirty(true);

    m_pobDescendants->addObject(sprite);
    const unsigned int index = m_pobDescendants->count() - 1;
    sprite->setAtlasIndex(index);
    m_pobTextureAtlas->insertQuad(&sprite->getQuad(), index);

    if (CCArray* children = sprite->getChildren()) {
        for (CCObject* item : *children) {
            if (auto* child = dynamic_cast<CCSprite*>(item))
                appendChild(child);
        }
    }
}

void CCSpriteBatchNode::removeSpriteFromAtlas(CCSprite* sprite)
{
    if (!sprite)
        return;
    m_pobTextureAtlas->removeQuadAtIndex(sprite->getAtlasIndex());
    sprite->setBatchNode(nullptr);

    const unsigned int index = m_pobDescendants->indexOfObject(sprite);
    if (index != CC_INVALID_INDEX) {
        m_pobDescendants->removeObjectAtIndex(index);
        const unsigned int count = m_pobDescendants->count();
        for (unsigned int i = index; i < count; ++i) {
            auto* after = static_cast<CCSprite*>(m_pobDescendants->objectAtIndex(i));
            after->setAtlasIndex(after->getAtlasIndex() - 1);
        }
    }

    if (CCArray* children = sprite->getChildren()) {
        for (CCObject* item : *children) {
            if (auto* child = dynamic_cast<CCSprite*>(item))
                removeSpriteFromAtlas(child);
        }
    }
}

void CCSpriteBatchNode::removeChild(CCNode* child, bool cleanup)
{
    if (!child)
        return;
    if (m_children && m_children->containsObject(child)) {
        if (auto* sprite = dynamic_cast<CCSprite*>(child))
            removeSpriteFromAtlas(sprite);
        CCNode::removeChild(child, cleanup);
    } else if (m_pOverflowNode) {
        m_pOverflowNode->removeChild(child, cleanup);
    }
}

void CCSpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup)
{
    for (CCObject* item : *m_pobDescendants)
        static_cast<CCSprite*>(item)->setBatchNode(nullptr);
    CCNode::removeAllChildrenWithCleanup(cleanup);
    m_pobDescendants->removeAllObjects();
    m_pobTextureAtlas->removeAllQuads();
    if (m_pOverflowNode)
        m_pOverflowNode->removeAllChildrenWithCleanup(cleanup);
}

void CCSpriteBatchNode::insertQuadFromSprite(CCSprite* sprite, unsigned int index)
{
    if (!sprite)
        return;
    while (index >= m_pobTextureAtlas->getCapacity() ||
           m_pobTextureAtlas->getCapacity() == m_pobTextureAtlas->getTotalQuads()) {
        if (!increaseAtlasCapacity())
            return;
    }
    sprite->setBatchNode(this);
    sprite->setAtlasIndex(index);
    m_pobTextureAtlas->insertQuad(&sprite->getQuad(), index);
    sprite->setDirty(true);
    sprite->updateTransform();
}

void CCSpriteBatchNode::reorderChild(CCNode* child, int zOrder)
{
    if (!child || zOrder == child->getZOrder())
        return;
    CCNode::reorderChild(child, zOrder);
}

// ---- Ordering -----------------------------------------------------------------------------

void CCSpriteBatchNode::sortAllChildren()
{
    if (!m_reorderChildDirty)
        return;
    const unsigned int n = m_children ? m_children->count() : 0;
    CCObject** items = n > 0 ? m_children->data->arr : nullptr;
    for (unsigned int i = 1; i < n; ++i) {
        auto* item = static_cast<CCNode*>(items[i]);
        int j = static_cast<int>(i) - 1;
        while (j >= 0) {
            auto* other = static_cast<CCNode*>(items[j]);
            if (item->getZOrder() < other->getZOrder() ||
                (item->getZOrder() == other->getZOrder() && item->getOrderOfArrival() < other->getOrderOfArrival())) {
                items[j + 1] = other;
                --j;
            } else {
                break;
            }
        }
        items[j + 1] = item;
    }
    if (n > 0) {
        for (unsigned int i = 0; i < n; ++i)
            static_cast<CCNode*>(items[i])->sortAllChildren();
        int index = 0;
        for (unsigned int i = 0; i < n; ++i) {
            auto* sprite = static_cast<CCSprite*>(items[i]);
            if (sprite->getBatchNode() == this)
                updateAtlasIndex(sprite, &index);
        }
    }
    m_reorderChildDirty = false;
}

void CCSpriteBatchNode::updateAtlasIndex(CCSprite* sprite, int* curIndex)
{
    auto takeIndex = [this, sprite, curIndex]() {
        const auto oldIndex = static_cast<int>(sprite->getAtlasIndex());
        sprite->setAtlasIndex(static_cast<unsigned int>(*curIndex));
        sprite->setOrderOfArrival(0);
        if (oldIndex != *curIndex)
            swap(oldIndex, *curIndex);
        ++*curIndex;
    };

    CCArray* children = sprite->getChildren();
    const unsigned int count = children ? children->count() : 0;
    if (count == 0) {
        takeIndex();
        return;
    }
    bool needNewIndex = true;
    if (static_cast<CCNode*>(children->objectAtIndex(0))->getZOrder() >= 0) {
        takeIndex();
        needNewIndex = false;
    }
    for (CCObject* item : *children) {
        auto* child = static_cast<CCSprite*>(item);
        if (needNewIndex && child->getZOrder() >= 0) {
            takeIndex();
            needNewIndex = false;
        }
        // A child left out of the batch (its atlas could not grow) has no place to take.
        if (child->getBatchNode() == this)
            updateAtlasIndex(child, curIndex);
    }
    if (needNewIndex)
        takeIndex();
}

void CCSpriteBatchNode::swap(int oldIndex, int newIndex)
{
    CCObject** items = m_pobDescendants->data->arr;
    ccV3F_C4B_T2F_Quad* quads = m_pobTextureAtlas->getQuads();

    CCObject* tempItem = items[oldIndex];
    const ccV3F_C4B_T2F_Quad tempQuad = quads[oldIndex];
    static_cast<CCSprite*>(items[newIndex])->setAtlasIndex(static_cast<unsigned int>(oldIndex));
    items[oldIndex] = items[newIndex];
    quads[oldIndex] = quads[newIndex];
    items[newIndex] = tempItem;
    quads[newIndex] = tempQuad;
}

// ---- Drawing ------------------------------------------------------------------------------

void CCSpriteBatchNode::visit()
{
    if (!m_visible)
        return;
    kmGLPushMatrix();
    // The grid's capture starts from the identity, so the ancestors' transforms come back.
    const bool gridActive = m_grid && m_grid->isActive();
    if (gridActive) {
        m_grid->beforeDraw();
        transformAncestors();
    }
    sortAllChildren();
    transform();
    draw();
    if (gridActive)
        m_grid->afterDraw(this);
    kmGLPopMatrix();
    setOrderOfArrival(0);
}

void CCSpriteBatchNode::draw()
{
    if (m_pobTextureAtlas->getTotalQuads() == 0)
        return;
    setUpDraw();
    if (m_children) {
        for (CCObject* item : *m_children)
            static_cast<CCNode*>(item)->updateTransform();
    }
    ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    m_pobTextureAtlas->drawQuads();
}

// ---- Overflow node ------------------------------------------------------------------------

void CCSpriteBatchNode::createOverflowNode()
{
    m_pOverflowNode = CCNode::create();
    m_pOverflowNode->setPosition(getPosition());
    m_pOverflowNode->retain();
    attachOverflowNode(m_parent);
}

void CCSpriteBatchNode::attachOverflowNode(CCNode* parent)
{
    // Without a parent there is nowhere to put it yet; entering one attaches it.
    if (!parent || !m_pOverflowNode)
        return;
    CCArray* siblings = parent->getChildren();
    if (siblings && siblings->containsObject(m_pOverflowNode))
        return;
    parent->addChild(m_pOverflowNode, getZOrder());
    m_pOverflowNode->setOrderOfArrival(getOrderOfArrival());
}

void CCSpriteBatchNode::onEnter()
{
    attachOverflowNode(m_parent);
    CCNode::onEnter();
}

void CCSpriteBatchNode::onExit()
{
    CCNode::onExit();
}

void CCSpriteBatchNode::setParent(CCNode* parent)
{
    if (m_pOverflowNode) {
        if (parent)
            attachOverflowNode(parent);
        else
            m_pOverflowNode->removeFromParentAndCleanup(false);
    }
    CCNode::setParent(parent);
}

// ---- Gray scale ---------------------------------------------------------------------------

CCGLProgram* CCSpriteBatchNode::createGrayScaleProgram()
{
    auto* program = new CCGLProgram();
    if (!program->initWithVertexShaderFilename(kGrayScaleVertexShader, kGrayScaleFragmentShader)) {
        program->release();
        logMessage("sprite batch node: the gray-scale shaders cannot be built");
        return nullptr;
    }
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    if (!program->link()) {
        program->release();
        logMessage("sprite batch node: the gray-scale program does not link");
        return nullptr;
    }
    program->updateUniforms();
    program->autorelease();
    return program;
}

bool CCSpriteBatchNode::enableGrayScale()
{
    CCGLProgram* program = createGrayScaleProgram();
    if (!program)
        return false;
    setShaderProgram(program);
    return true;
}

void CCSpriteBatchNode::disableGrayScale()
{
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
}

} // namespace engine
