#include "engine/CCNode.h"

#include "engine/CCArray.h"
#include "engine/CCCamera.h"
#include "engine/CCComponentContainer.h"
#include "engine/CCDirector.h"
#include "engine/actions/CCAction.h"
#include "engine/actions/CCActionManager.h"
#include "engine/effects/CCGridBase.h"
#include "engine/math/GL/matrix.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <cmath>

namespace engine {

namespace {

// Shared by every node; each addChild and reorderChild takes the current value.
unsigned int s_globalOrderOfArrival = 1;


// How many children ahead of the one it visits the walk asks for a child's memory.
constexpr unsigned int kCCNodeVisitAhead = 8;

inline CCNode* childAt(CCArray* children, unsigned int i)
{
    return static_cast<CCNode*>(children->objectAtIndex(i));
}

// Calls visit for each child in order, up to the first null entry. The count is read again
// at every step, since a child's call may add or remove children.
template <class Visit>
void forEachChild(CCArray* children, Visit visit)
{
    if (!children)
        return;
    for (unsigned int i = 0; i < children->count(); ++i) {
        CCNode* child = childAt(children, i);
        if (!child)
            break;
        visit(child);
    }
}

} // namespace

unsigned int CCNode::currentOrderOfArrival()
{
    return s_globalOrderOfArrival;
}

CCNode::CCNode()
    : m_additionalTransform(CCAffineTransformMakeIdentity())
{
    m_scheduler = CCDirector::sharedDirector()->getScheduler();
    if (m_scheduler)
        m_scheduler->retain();
    m_actionManager = CCDirector::sharedDirector()->getActionManager();
    if (m_actionManager)
        m_actionManager->retain();
    // No script engine is installed, so the script type stays 0.
    m_componentContainer = new CCComponentContainer(this);
}

CCNode::~CCNode()
{
    unregisterScriptHandler();
    m_updateScriptHandler = 0;

    // Components go first: detaching them ends the node's update entry, which needs the
    // scheduler still held.
    removeAllComponents();
    delete m_componentContainer;
    m_componentContainer = nullptr;

    if (m_actionManager)
        m_actionManager->release();
    if (m_scheduler)
        m_scheduler->release();
    delete m_camera;
    if (m_grid)
        m_grid->release();
    if (m_userObject)
        m_userObject->release();
    if (m_shaderProgram)
        m_shaderProgram->release();

    if (m_children) {
        // Children outlive their parent only as orphans: no exit or cleanup is sent.
        for (unsigned int i = 0; i < m_children->count(); ++i) {
            CCNode* child = childAt(m_children, i);
            if (child)
                child->m_parent = nullptr;
        }
        m_children->release();
    }
}

CCNode* CCNode::create()
{
    CCNode* node = new CCNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool CCNode::init()
{
    return true;
}

void CCNode::update(float dt)
{
    if (m_componentContainer && !m_componentContainer->isEmpty())
        m_componentContainer->visit(dt);
}

// ---------------------------------------------------------------------------------------
// Properties

void CCNode::setZOrder(int zOrder)
{
    storeZOrder(zOrder);
    if (m_parent)
        m_parent->reorderChild(this, zOrder);
}

void CCNode::storeZOrder(int zOrder) { m_zOrder = zOrder; }
int CCNode::getZOrder() const { return m_zOrder; }
void CCNode::setVertexZ(float vertexZ) { m_vertexZ = vertexZ; }
float CCNode::getVertexZ() const { return m_vertexZ; }

void CCNode::setScaleX(float scaleX)
{
    m_scaleX = scaleX;
    m_transformDirty = m_inverseDirty = true;
}

float CCNode::getScaleX() const { return m_scaleX; }

void CCNode::setScaleY(float scaleY)
{
    m_scaleY = scaleY;
    m_transformDirty = m_inverseDirty = true;
}

float CCNode::getScaleY() const { return m_scaleY; }

void CCNode::setScale(float scale)
{
    m_scaleX = m_scaleY = scale;
    m_transformDirty = m_inverseDirty = true;
}

float CCNode::getScale() const { return m_scaleX; }

void CCNode::setScale(float scaleX, float scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_transformDirty = m_inverseDirty = true;
}

void CCNode::setPosition(const CCPoint& position)
{
    m_position = position;
    m_transformDirty = m_inverseDirty = true;
}

const CCPoint& CCNode::getPosition() const { return m_position; }

void CCNode::setPosition(float x, float y)
{
    setPosition(CCPoint(x, y));
}

void CCNode::getPosition(float* x, float* y) const
{
    *x = m_position.x;
    *y = m_position.y;
}

void CCNode::setPositionX(float x) { setPosition(CCPoint(x, m_position.y)); }
float CCNode::getPositionX() const { return m_position.x; }
void CCNode::setPositionY(float y) { setPosition(CCPoint(m_position.x, y)); }
float CCNode::getPositionY() const { return m_position.y; }

void CCNode::setSkewX(float skewX)
{
    m_skewX = skewX;
    m_transformDirty = m_inverseDirty = true;
}

float CCNode::getSkewX() const { return m_skewX; }

void CCNode::setSkewY(float skewY)
{
    m_skewY = skewY;
    m_transformDirty = m_inverseDirty = true;
}

float CCNode::getSkewY() const { return m_skewY; }

void CCNode::setAnchorPoint(const CCPoint& anchorPoint)
{
    if (anchorPoint.equals(m_anchorPoint))
        return;
    m_anchorPoint = anchorPoint;
    m_anchorPointInPoints = CCPoint(m_contentSize.width * anchorPoint.x, m_contentSize.height * anchorPoint.y);
    m_transformDirty = m_inverseDirty = true;
}

const CCPoint& CCNode::getAnchorPoint() const { return m_anchorPoint; }
const CCPoint& CCNode::getAnchorPointInPoints() const { return m_anchorPointInPoints; }

void CCNode::setContentSize(const CCSize& contentSize)
{
    if (contentSize.equals(m_contentSize))
        return;
    m_contentSize = contentSize;
    m_anchorPointInPoints = CCPoint(m_contentSize.width * m_anchorPoint.x, m_contentSize.height * m_anchorPoint.y);
    m_transformDirty = m_inverseDirty = true;
}

const CCSize& CCNode::getContentSize() const { return m_contentSize; }
void CCNode::setVisible(bool visible) { m_visible = visible; }
bool CCNode::isVisible() const { return m_visible; }

void CCNode::setRotation(float rotation)
{
    m_rotationX = m_rotationY = rotation;
    m_transformDirty = m_inverseDirty = true;
}

float CCNode::getRotation() const { return m_rotationX; }

void CCNode::setRotationX(float rotationX)
{
    m_rotationX = rotationX;
    m_transformDirty = m_inverseDirty = true;
}

float CCNode::getRotationX() const { return m_rotationX; }

void CCNode::setRotationY(float rotationY)
{
    m_rotationY = rotationY;
    m_transformDirty = m_inverseDirty = true;
}

float CCNode::getRotationY() const { return m_rotationY; }
void CCNode::setOrderOfArrival(unsigned int orderOfArrival) { m_orderOfArrival = orderOfArrival; }
unsigned int CCNode::getOrderOfArrival() const { return m_orderOfArrival; }
void CCNode::setGLServerState(int glServerState) { m_glServerState = glServerState; }
int CCNode::getGLServerState() const { return m_glServerState; }

void CCNode::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore == m_ignoreAnchorPointForPosition)
        return;
    m_ignoreAnchorPointForPosition = ignore;
    m_transformDirty = m_inverseDirty = true;
}

bool CCNode::isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

int CCNode::getTag() const { return m_tag; }
void CCNode::setTag(int tag) { m_tag = tag; }
void* CCNode::getUserData() const { return m_userData; }
void CCNode::setUserData(void* userData) { m_userData = userData; }
CCObject* CCNode::getUserObject() const { return m_userObject; }

void CCNode::setUserObject(CCObject* userObject)
{
    if (userObject)
        userObject->retain();
    if (m_userObject)
        m_userObject->release();
    m_userObject = userObject;
}

CCGLProgram* CCNode::getShaderProgram() const { return m_shaderProgram; }

void CCNode::setShaderProgram(CCGLProgram* shaderProgram)
{
    if (shaderProgram)
        shaderProgram->retain();
    if (m_shaderProgram)
        m_shaderProgram->release();
    m_shaderProgram = shaderProgram;
}

CCGridBase* CCNode::getGrid() const { return m_grid; }

void CCNode::setGrid(CCGridBase* grid)
{
    if (grid)
        grid->retain();
    if (m_grid)
        m_grid->release();
    m_grid = grid;
}

CCCamera* CCNode::getCamera()
{
    if (!m_camera)
        m_camera = new CCCamera();
    return m_camera;
}

bool CCNode::isRunning() const { return m_running; }

void CCNode::registerScriptHandler(int handler)
{
    unregisterScriptHandler();
    m_scriptHandler = handler;
}

void CCNode::unregisterScriptHandler()
{
    // With no script engine there is nobody to hand the id back to.
    m_scriptHandler = 0;
}

void CCNode::setScaleMultiplier(float multiplier)
{
    const float scaleX = getScaleX();
    const float scaleY = getScaleY();
    m_scaleMultiplier = multiplier;
    // Through the virtual setter so that subclasses mark their own dirty state too.
    setScale(scaleX, scaleY);
}

float CCNode::getScaleMultiplier() const { return m_scaleMultiplier; }

void CCNode::setAdditionalTransform(const CCAffineTransform& additionalTransform)
{
    m_additionalTransform = additionalTransform;
    m_transformDirty = m_inverseDirty = m_additionalTransformDirty = true;
}

// ---------------------------------------------------------------------------------------
// Children

void CCNode::addChild(CCNode* child)
{
    addChild(child, child->m_zOrder, child->m_tag);
}

void CCNode::addChild(CCNode* child, int zOrder)
{
    addChild(child, zOrder, child->m_tag);
}

void CCNode::addChild(CCNode* child, int zOrder, int tag)
{
    if (!m_children) {
        m_children = new CCArray(4);
    }
    m_reorderChildDirty = true;
    m_children->addObject(child);
    child->storeZOrder(zOrder);
    child->m_tag = tag;
    child->setParent(this);
    child->setOrderOfArrival(s_globalOrderOfArrival++);

    if (m_running) {
        child->onEnter();
        child->onEnterTransitionFinished();
    }
}

CCNode* CCNode::getChildByTag(int tag)
{
    if (!m_children)
        return nullptr;
    for (unsigned int i = 0; i < m_children->count(); ++i) {
        CCNode* child = childAt(m_children, i);
        if (child && child->m_tag == tag)
            return child;
    }
    return nullptr;
}

CCArray* CCNode::getChildren() const { return m_children; }
unsigned int CCNode::getChildrenCount() const { return m_children ? m_children->count() : 0; }
void CCNode::setParent(CCNode* parent) { m_parent = parent; }
CCNode* CCNode::getParent() const { return m_parent; }

void CCNode::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void CCNode::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void CCNode::removeChild(CCNode* child)
{
    removeChild(child, true);
}

void CCNode::detachChild(CCNode* child, bool doCleanup)
{
    if (m_running) {
        child->onExitTransitionStarted();
        child->onExit();
    }
    if (doCleanup)
        child->cleanup();
    child->setParent(nullptr);
}

void CCNode::removeChild(CCNode* child, bool cleanup)
{
    if (!m_children || !m_children->containsObject(child))
        return;
    detachChild(child, cleanup);
    m_children->removeObject(child);
}

void CCNode::removeChildByTag(int tag)
{
    removeChildByTag(tag, true);
}

void CCNode::removeChildByTag(int tag, bool cleanup)
{
    if (CCNode* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void CCNode::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void CCNode::removeAllChildrenWithCleanup(bool cleanup)
{
    if (!m_children || m_children->count() == 0)
        return;
    forEachChild(m_children, [this, cleanup](CCNode* child) { detachChild(child, cleanup); });
    m_children->removeAllObjects();
}

void CCNode::reorderChild(CCNode* child, int zOrder)
{
    m_reorderChildDirty = true;
    child->setOrderOfArrival(s_globalOrderOfArrival++);
    child->storeZOrder(zOrder);
}

void CCNode::sortAllChildren()
{
    if (!m_reorderChildDirty)
        return;
    // Insertion sort in place: the array is almost sorted between frames, and the
    // elements only move, so no reference count changes.
    CCObject** items = m_children->data->arr;
    const unsigned int n = m_children->count();
    for (unsigned int i = 1; i < n; ++i) {
        CCNode* item = static_cast<CCNode*>(items[i]);
        int j = static_cast<int>(i) - 1;
        while (j >= 0) {
            CCNode* other = static_cast<CCNode*>(items[j]);
            if (item->m_zOrder < other->m_zOrder ||
                (item->m_zOrder == other->m_zOrder && item->m_orderOfArrival < other->m_orderOfArrival)) {
                items[j + 1] = other;
                --j;
            } else {
                break;
            }
        }
        items[j + 1] = item;
    }
    m_reorderChildDirty = false;
}

// ---------------------------------------------------------------------------------------
// Life cycle

void CCNode::onEnter()
{
    m_running = true;
    forEachChild(m_children, [](CCNode* child) {
        if (!child->isRunning())
            child->onEnter();
    });
    resumeSchedulerAndActions();
}

void CCNode::onEnterTransitionFinished()
{
    forEachChild(m_children, [](CCNode* child) { child->onEnterTransitionFinished(); });
}

void CCNode::onExitTransitionStarted()
{
    forEachChild(m_children, [](CCNode* child) { child->onExitTransitionStarted(); });
}

void CCNode::onExit()
{
    pauseSchedulerAndActions();
    m_running = false;
    forEachChild(m_children, [](CCNode* child) { child->onExit(); });
}

void CCNode::cleanup()
{
    stopAllActions();
    unscheduleAllSelectors();
    forEachChild(m_children, [](CCNode* child) { child->cleanup(); });
}

// ---------------------------------------------------------------------------------------
// Drawing

void CCNode::draw() {}

CCGLProgram* CCNode::setUpDraw()
{
    ccGLEnable(getGLServerState());
    CCGLProgram* program = getShaderProgram();
    if (program) {
        program->use();
        program->setUniformsForBuiltins();
    }
    return program;
}

// Always inlined: GCC takes a function whose only effect is prefetching for one without
// effects and drops the calls to it, prefetches and all.
__attribute__((always_inline)) inline void CCNode::prefetchChildForVisit(unsigned int index) const
{
    // In stages, each reading only what an earlier stage (two turns before) fetched: the
    // child's own lines, then the way to its children (their array object, the array's
    // header, its block of pointers), so that its visit finds its first children's pointers
    // at hand. Leaves, most nodes of a tree, stop after the first stage.
    const unsigned int count = m_children->count();
    if (index < count) {
        if (const CCNode* child = childAt(m_children, index)) {
            // What visit reads or writes of a node without a grid lies together at its start
            // (its class, flags, z order, order of arrival, transform and children); these
            // addresses lie less than a cache line apart, so they cover every line of it.
            __builtin_prefetch(child);
            __builtin_prefetch(&child->m_transform);
            __builtin_prefetch(&child->m_camera);
        }
    }
    if (index >= 2 && index - 2 < count) {
        const CCNode* child = childAt(m_children, index - 2);
        if (child && child->m_children)
            __builtin_prefetch(&child->m_children->data);
    }
    if (index >= 4 && index - 4 < count) {
        const CCNode* child = childAt(m_children, index - 4);
        if (child && child->m_children)
            __builtin_prefetch(child->m_children->data);
    }
    if (index >= 6 && index - 6 < count) {
        const CCNode* child = childAt(m_children, index - 6);
        if (child && child->m_children)
            __builtin_prefetch(child->m_children->data->arr);
    }
}

void CCNode::visit()
{
    if (!m_visible)
        return;
    // The grid's capture starts from the identity; the ancestors' transforms come back so
    // that the picture lands where the node would have drawn.
    const bool gridActive = m_grid && m_grid->isActive();
    if (gridActive) {
        kmGLPushMatrix();
        m_grid->beforeDraw();
        transformAncestors();
        transform();
    } else {
        // What kmGLPushMatrix and transform() give, with the push and the multiplication in
        // one pass over the matrix.
        const CCAffineTransform t = nodeToParentTransform();
        kmGLPushMultAffine(t.a, t.b, t.c, t.d, t.tx, t.ty, m_vertexZ);
        if (m_camera)
            locateCamera();
    }

    if (m_children && m_children->count() > 0) {
        sortAllChildren();
        // Siblings lie apart on the heap and each visit reads several cache lines of its
        // node, so the walk asks for the next siblings' memory while it visits this one,
        // instead of waiting for each line in turn.
        for (unsigned int k = 0; k < kCCNodeVisitAhead; ++k)
            prefetchChildForVisit(k);
        unsigned int i = 0;
        for (; i < m_children->count(); ++i) {
            CCNode* child = childAt(m_children, i);
            if (!child || child->m_zOrder >= 0)
                break;
            prefetchChildForVisit(i + kCCNodeVisitAhead);
            child->visit();
        }
        draw();
        // The count is read again: a child may add siblings while it is visited.
        for (; i < m_children->count(); ++i) {
            CCNode* child = childAt(m_children, i);
            prefetchChildForVisit(i + kCCNodeVisitAhead);
            if (child)
                child->visit();
        }
    } else {
        draw();
    }

    m_orderOfArrival = 0;
    if (gridActive)
        m_grid->afterDraw(this);
    kmGLPopMatrix();
}

void CCNode::updateTransform()
{
    forEachChild(m_children, [](CCNode* child) { child->updateTransform(); });
}

void CCNode::transform()
{
    const CCAffineTransform t = nodeToParentTransform();
    kmGLMultAffine(t.a, t.b, t.c, t.d, t.tx, t.ty, m_vertexZ);

    if (m_camera && !(m_grid && m_grid->isActive()))
        locateCamera();
}

void CCNode::locateCamera()
{
    if (m_anchorPointInPoints.x != 0.0f || m_anchorPointInPoints.y != 0.0f) {
        kmGLTranslatef(m_anchorPointInPoints.x, m_anchorPointInPoints.y, 0.0f);
        m_camera->locate();
        kmGLTranslatef(-m_anchorPointInPoints.x, -m_anchorPointInPoints.y, 0.0f);
    } else {
        m_camera->locate();
    }
}

void CCNode::transformAncestors()
{
    if (m_parent) {
        m_parent->transformAncestors();
        m_parent->transform();
    }
}

CCRect CCNode::getBoundingBox()
{
    CCRect rect(0.0f, 0.0f, m_contentSize.width, m_contentSize.height);
    return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

CCAffineTransform CCNode::nodeToParentTransform()
{
    if (m_transformDirty) {
        const float m = m_scaleMultiplier;
        float x = m_position.x;
        float y = m_position.y;
        if (m_ignoreAnchorPointForPosition) {
            x += m_anchorPointInPoints.x;
            y += m_anchorPointInPoints.y;
        }

        float cx = 1.0f, sx = 0.0f, cy = 1.0f, sy = 0.0f;
        if (m_rotationX != 0.0f || m_rotationY != 0.0f) {
            const float radiansX = -m_rotationX * kCCDegreesToRadians;
            const float radiansY = -m_rotationY * kCCDegreesToRadians;
            cx = std::cos(radiansX);
            sx = std::sin(radiansX);
            cy = std::cos(radiansY);
            sy = std::sin(radiansY);
        }

        const bool needsSkew = m_skewX != 0.0f || m_skewY != 0.0f;
        const float ax = m_anchorPointInPoints.x;
        const float ay = m_anchorPointInPoints.y;
        const bool hasAnchor = !m_anchorPointInPoints.equals(CCPointZero);

        // Without skew the anchor offset folds into the translation.
        if (!needsSkew && hasAnchor) {
            x += sx * ay * m_scaleY * m - cy * ax * m_scaleX * m;
            y += -sy * ax * m_scaleX * m - cx * ay * m_scaleY * m;
        }

        m_transform = CCAffineTransformMake(cy * m_scaleX * m, sy * m_scaleX * m, -sx * m_scaleY * m,
                                            cx * m_scaleY * m, x, y);

        if (needsSkew) {
            CCAffineTransform skew = CCAffineTransformMake(1.0f, std::tan(m_skewY * kCCDegreesToRadians),
                                                           std::tan(m_skewX * kCCDegreesToRadians), 1.0f, 0.0f, 0.0f);
            m_transform = CCAffineTransformConcat(skew, m_transform);
            if (hasAnchor)
                m_transform = CCAffineTransformTranslate(m_transform, -ax, -ay);
        }

        if (m_additionalTransformDirty) {
            m_transform = CCAffineTransformConcat(m_transform, m_additionalTransform);
            m_additionalTransformDirty = false;
        }
        m_transformDirty = false;
    }
    return m_transform;
}

CCAffineTransform CCNode::parentToNodeTransform()
{
    if (m_inverseDirty) {
        m_inverse = CCAffineTransformInvert(nodeToParentTransform());
        m_inverseDirty = false;
    }
    return m_inverse;
}

CCAffineTransform CCNode::nodeToWorldTransform()
{
    CCAffineTransform t = nodeToParentTransform();
    for (CCNode* p = getParent(); p; p = p->getParent())
        t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    return t;
}

CCAffineTransform CCNode::worldToNodeTransform()
{
    return CCAffineTransformInvert(nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint)
{
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint)
{
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch)
{
    return convertToNodeSpace(touch->getLocation());
}

// ---------------------------------------------------------------------------------------
// Scheduler

void CCNode::setScheduler(CCScheduler* scheduler)
{
    if (scheduler == m_scheduler)
        return;
    if (m_scheduler)
        m_scheduler->unscheduleAllForTarget(this);
    if (scheduler)
        scheduler->retain();
    if (m_scheduler)
        m_scheduler->release();
    m_scheduler = scheduler;
}

CCScheduler* CCNode::getScheduler() const { return m_scheduler; }

void CCNode::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void CCNode::scheduleUpdateWithPriority(int priority)
{
    m_scheduler->scheduleUpdateForTarget(this, priority, !m_running);
}

void CCNode::unscheduleUpdate()
{
    m_scheduler->unscheduleUpdateForTarget(this);
    m_updateScriptHandler = 0;
}

void CCNode::schedule(SEL_SCHEDULE selector)
{
    schedule(selector, 0.0f, kCCRepeatForever, 0.0f);
}

void CCNode::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, kCCRepeatForever, 0.0f);
}

void CCNode::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    m_scheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_running);
}

void CCNode::unschedule(SEL_SCHEDULE selector)
{
    if (!selector)
        return;
    m_scheduler->unscheduleSelector(selector, this);
}

void CCNode::unscheduleAllSelectors()
{
    m_scheduler->unscheduleAllForTarget(this);
}

void CCNode::pauseSchedulerAndActions()
{
    m_scheduler->pauseTarget(this);
    m_actionManager->pauseTarget(this);
}

void CCNode::resumeSchedulerAndActions()
{
    m_scheduler->resumeTarget(this);
    m_actionManager->resumeTarget(this);
}

// ---------------------------------------------------------------------------------------
// Actions

void CCNode::setActionManager(CCActionManager* actionManager)
{
    if (actionManager == m_actionManager)
        return;
    if (m_actionManager)
        m_actionManager->removeAllActionsFromTarget(this);
    if (actionManager)
        actionManager->retain();
    if (m_actionManager)
        m_actionManager->release();
    m_actionManager = actionManager;
}

CCActionManager* CCNode::getActionManager() const { return m_actionManager; }

CCAction* CCNode::runAction(CCAction* action)
{
    m_actionManager->addAction(action, this, !m_running);
    return action;
}

void CCNode::stopAllActions()
{
    m_actionManager->removeAllActionsFromTarget(this);
}

void CCNode::stopAction(CCAction* action)
{
    m_actionManager->removeAction(action);
}

CCAction* CCNode::getActionByTag(int tag)
{
    return m_actionManager->getActionByTag(tag, this);
}

unsigned int CCNode::getRunningActionCount()
{
    return m_actionManager->numberOfRunningActionsInTarget(this);
}

// ---------------------------------------------------------------------------------------
// Components

bool CCNode::addComponent(CCComponent* component)
{
    return m_componentContainer->add(component);
}

bool CCNode::removeComponent(const char* name)
{
    return m_componentContainer->remove(name);
}

bool CCNode::removeComponent(CCComponent* component)
{
    return m_componentContainer->remove(component);
}

void CCNode::removeAllComponents()
{
    m_componentContainer->removeAll();
}

} // namespace engine
