#pragma once
// The element of the scene graph: a 2D transform, z-ordered retained children, a weak
// parent, and the scheduler and action manager through which it runs its timers and
// actions. The director draws a frame
// by visiting the running scene depth first in z order.

#include "engine/CCAffineTransform.h"
#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/CCScheduler.h"

namespace engine {

class CCAction;
class CCActionManager;
class CCArray;
class CCCamera;
class CCComponent;
class CCComponentContainer;
class CCGLProgram;
class CCGridBase;

class CCTouch;

class CCNode : public CCObject {
public:
    CCNode();
    ~CCNode() override;

    static CCNode* create();

    void update(float dt) override;
    virtual bool init();

    virtual void setZOrder(int zOrder);
    virtual void storeZOrder(int zOrder);
    virtual int getZOrder() const;
    virtual void setVertexZ(float vertexZ);
    virtual float getVertexZ() const;
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const;
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const;
    virtual void setScale(float scale);
    virtual float getScale() const;
    virtual void setScale(float scaleX, float scaleY);
    virtual void setPosition(const CCPoint& position);
    virtual const CCPoint& getPosition() const;
    virtual void setPosition(float x, float y);
    virtual void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x);
    virtual float getPositionX() const;
    virtual void setPositionY(float y);
    virtual float getPositionY() const;
    virtual void setSkewX(float skewX);
    virtual float getSkewX() const;
    virtual void setSkewY(float skewY);
    virtual float getSkewY() const;
    virtual void setAnchorPoint(const CCPoint& anchorPoint);
    virtual const CCPoint& getAnchorPoint() const;
    virtual const CCPoint& getAnchorPointInPoints() const;
    virtual void setContentSize(const CCSize& contentSize);
    virtual const CCSize& getContentSize() const;
    virtual void setVisible(bool visible);
    virtual bool isVisible() const;
    virtual void setRotation(float rotation);
    virtual float getRotation() const;
    virtual void setRotationX(float rotationX);
    virtual float getRotationX() const;
    virtual void setRotationY(float rotationY);
    virtual float getRotationY() const;
    virtual void setOrderOfArrival(unsigned int orderOfArrival);
    virtual unsigned int getOrderOfArrival() const;
    virtual void setGLServerState(int glServerState);
    virtual int getGLServerState() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const;

    virtual void addChild(CCNode* child);
    virtual void addChild(CCNode* child, int zOrder);
    virtual void addChild(CCNode* child, int zOrder, int tag);
    virtual CCNode* getChildByTag(int tag);
    virtual CCArray* getChildren() const;
    virtual unsigned int getChildrenCount() const;
    virtual void setParent(CCNode* parent);
    virtual CCNode* getParent() const;
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(CCNode* child);
    virtual void removeChild(CCNode* child, bool cleanup);
    virtual void removeChildByTag(int tag);
    virtual void removeChildByTag(int tag, bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(CCNode* child, int zOrder);
    virtual void sortAllChildren();
    // The grid effect: while it is active the node's drawing is captured and drawn through
    // it. Retained.
    virtual CCGridBase* getGrid() const;
    virtual void setGrid(CCGridBase* grid);

    virtual int getTag() const;
    virtual void setTag(int tag);
    virtual void* getUserData() const;
    virtual void setUserData(void* userData);
    virtual CCObject* getUserObject() const;
    virtual void setUserObject(CCObject* userObject);
    // The program drawing subclasses draw with; retained.
    virtual CCGLProgram* getShaderProgram() const;
    virtual void setShaderProgram(CCGLProgram* shaderProgram);
    virtual CCCamera* getCamera();
    virtual bool isRunning() const;
    virtual void registerScriptHandler(int handler);
    virtual void unregisterScriptHandler();

    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExit();
    virtual void onExitTransitionStarted();
    virtual void cleanup();
    virtual void draw();
    virtual void visit();
    virtual CCRect getBoundingBox();

    // A different manager first takes every action of this node out of the current one.
    virtual void setActionManager(CCActionManager* actionManager);
    virtual CCActionManager* getActionManager() const;
    virtual void setScheduler(CCScheduler* scheduler);
    virtual CCScheduler* getScheduler() const;
    virtual void updateTransform();
    virtual CCAffineTransform nodeToParentTransform();
    virtual CCAffineTransform parentToNodeTransform();
    virtual CCAffineTransform nodeToWorldTransform();
    virtual CCAffineTransform worldToNodeTransform();

    virtual bool addComponent(CCComponent* component);
    virtual bool removeComponent(const char* name);
    virtual bool removeComponent(CCComponent* component);
    virtual void removeAllComponents();
    virtual void setScaleMultiplier(float multiplier);
    virtual float getScaleMultiplier() const;

    // Not virtual.
    void setAdditionalTransform(const CCAffineTransform& additionalTransform);
    void transform();
    void transformAncestors();
    CCPoint convertToNodeSpace(const CCPoint& worldPoint);
    CCPoint convertToWorldSpace(const CCPoint& nodePoint);
    // The touch's location in GL coordinates, in this node's space.
    CCPoint convertTouchToNodeSpace(CCTouch* touch);

    // Timers run through the node's scheduler; they are registered paused while the
    // node is not running and start with onEnter.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Actions run through the node's action manager; like timers they are added paused
    // while the node is not running. Answers the action.
    CCAction* runAction(CCAction* action);
    void stopAllActions();
    void stopAction(CCAction* action);
    CCAction* getActionByTag(int tag);
    unsigned int getRunningActionCount();

    // The process-wide arrival counter that stamps children as they are added or
    // re-ordered (the tie-break of equal z orders).
    static unsigned int currentOrderOfArrival();

protected:
    // Asks for the memory visit reads of the child at the index, if there is one.
    void prefetchChildForVisit(unsigned int index) const;
    // The GL set-up with which a drawing node's draw begins: its server state, and its
    // program in use with the built-in uniforms set. Answers the program, null when it has none.
    CCGLProgram* setUpDraw();

    // What a visit of a clean node reads and writes comes first, right after the object's
    // counters: about 100 bytes, two or three cache lines instead of one line for each field
    // scattered over the node. The other fields follow in their usual order.
    bool m_visible = true;
    bool m_transformDirty = true;
    bool m_inverseDirty = true;
    bool m_additionalTransformDirty = false;
    bool m_reorderChildDirty = false;
    int m_zOrder = 0;
    unsigned int m_orderOfArrival = 0;
    float m_vertexZ = 0.0f;
    CCAffineTransform m_transform;
    CCArray* m_children = nullptr;  // retained
    CCGridBase* m_grid = nullptr;  // retained
    CCCamera* m_camera = nullptr;  // owned

    float m_rotationX = 0.0f;
    float m_rotationY = 0.0f;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    CCPoint m_position;
    float m_skewX = 0.0f;
    float m_skewY = 0.0f;
    CCPoint m_anchorPointInPoints;
    CCPoint m_anchorPoint;
    CCSize m_contentSize;
    CCAffineTransform m_additionalTransform;
    CCAffineTransform m_inverse;
    CCNode* m_parent = nullptr;     // not retained
    int m_tag = -1;
    void* m_userData = nullptr;
    CCObject* m_userObject = nullptr;  // retained
    CCGLProgram* m_shaderProgram = nullptr;  // retained
    int m_glServerState = 0;
    CCScheduler* m_scheduler = nullptr;  // retained
    CCActionManager* m_actionManager = nullptr;  // retained
    bool m_running = false;
    bool m_ignoreAnchorPointForPosition = false;
    int m_scriptHandler = 0;
    int m_updateScriptHandler = 0;
    int m_scriptType = 0;
    CCComponentContainer* m_componentContainer = nullptr;  // owned
    float m_scaleMultiplier = 1.0f;

private:
    void detachChild(CCNode* child, bool cleanup);
    // The camera's view, about the anchor point; the node has a camera.
    void locateCamera();
};

} // namespace engine
