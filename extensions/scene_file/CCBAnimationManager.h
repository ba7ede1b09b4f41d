#pragma once

// The timelines of one scene document: its sequences, the keyframed properties of every
// animated node per sequence and each node's base values. Running a sequence turns the
// keyframes into actions on the nodes, runs the callback and sound channels, and when the
// sequence's length has passed reports completion and starts the chained sequence.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCAction;
class CCActionInterval;
class CCArray;
class CCDictionary;
class CCNode;
class CCString;
}

namespace engine::extension {

class CCBKeyframe;
class CCBSequence;
class CCBSequenceProperty;

class CCBAnimationManagerDelegate {
public:
    virtual ~CCBAnimationManagerDelegate() = default;
    virtual void animationSequenceCompleted(const char* name) = 0;
};

class CCBAnimationManager : public CCObject {
public:
    CCBAnimationManager();
    ~CCBAnimationManager() override;
    virtual bool init();

    CCArray* getSequences() const { return m_sequences; }
    int getAutoPlaySequenceId() const { return m_autoPlaySequenceId; }
    void setAutoPlaySequenceId(int id) { m_autoPlaySequenceId = id; }
    CCNode* getRootNode() const { return m_rootNode; }
    void setRootNode(CCNode* node) { m_rootNode = node; }
    void setRootContainerSize(const CCSize& size) { m_rootContainerSize = size; }
    const CCSize& getRootContainerSize() const { return m_rootContainerSize; }
    CCSize getContainerSize(CCNode* node) const;
    CCBAnimationManagerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(CCBAnimationManagerDelegate* delegate);
    const char* getRunningSequenceName() const;
    const char* getLastCompletedSequenceName() const { return m_lastCompletedSequenceName.c_str(); }
    CCArray* getKeyframeCallbacks() const { return m_keyframeCallbacks; }
    CCDictionary* getKeyframeCallFuncs() const { return m_keyframeCallFuncs; }
    void setDocumentControllerName(const std::string& name) { m_documentControllerName = name; }
    const std::string& getDocumentControllerName() const { return m_documentControllerName; }
    bool isDeferredBinding() const { return m_deferredBinding; }
    void setDeferredBinding(bool on) { m_deferredBinding = on; }
    CCObject* getOwner() const { return m_owner; }
    void setOwner(CCObject* owner) { m_owner = owner; }

    void addDocumentOutletName(const std::string& name);
    void addDocumentOutletNode(CCNode* node);
    void addDocumentCallbackName(const std::string& name);
    void addDocumentCallbackNode(CCNode* node);
    void addDocumentCallbackControlEvents(int events);
    CCArray* getDocumentOutletNames() const { return m_documentOutletNames; }
    CCArray* getDocumentOutletNodes() const { return m_documentOutletNodes; }
    CCArray* getDocumentCallbackNames() const { return m_documentCallbackNames; }
    CCArray* getDocumentCallbackNodes() const { return m_documentCallbackNodes; }
    CCArray* getDocumentCallbackControlEvents() const { return m_documentCallbackControlEvents; }

    void addNode(CCNode* node, CCDictionary* sequences);
    void setBaseValue(CCObject* value, CCNode* node, const char* propName);
    CCObject* getBaseValue(CCNode* node, const char* propName) const;
    void moveAnimationsFromNode(CCNode* fromNode, CCNode* toNode);
    // Forgets the root node, the animated nodes and their base values: a document that could
    // not be read in full leaves no node behind that a later run would touch.
    void forgetNodes();

    // An id that names no sequence runs nothing.
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
    void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration);
    void runAnimationsForSequenceNamed(const char* name);
    void runSequence(int sequenceId, float tweenDuration) { runAnimationsForSequenceIdTweenDuration(sequenceId, tweenDuration); }
    void runSequenceNamed(const char* name, float tweenDuration) { runAnimationsForSequenceNamedTweenDuration(name, tweenDuration); }
    void runSequenceNamed(const char* name) { runAnimationsForSequenceNamed(name); }

    int getSequenceId(const char* name) const;
    CCBSequence* getSequence(int sequenceId) const;

    void sequenceCompleted();

    // The pieces of running a sequence, open for tests and for loaders.
    CCAction* buildPropertyAction(CCBKeyframe* startKeyframe, CCBKeyframe* endKeyframe, const char* propName,
                                  CCNode* node);
    CCActionInterval* applyEasing(CCActionInterval* action, int easingType, float easingOpt);
    void setAnimatedProperty(const char* propName, CCNode* node, CCObject* value, float tweenDuration);
    CCObject* buildCallbackChannelAction(CCBSequenceProperty* channel);
    CCObject* buildSoundChannelAction(CCBSequenceProperty* channel);

private:
    void setFirstFrame(CCNode* node, CCBSequenceProperty* property, float tweenDuration);
    void runPropertyAction(CCNode* node, CCBSequenceProperty* property, float tweenDuration);
    // The position or scale kind stored as third element of the base value; -1 without one.
    int baseKind(CCNode* node, const char* propName) const;

    CCArray* m_sequences = nullptr;         // owned
    CCDictionary* m_nodeSequences = nullptr;  // owned; node address -> id -> name -> property
    CCDictionary* m_baseValues = nullptr;     // owned; node address -> name -> value
    int m_autoPlaySequenceId = 0;
    CCNode* m_rootNode = nullptr;  // not retained
    CCSize m_rootContainerSize;
    CCBAnimationManagerDelegate* m_delegate = nullptr;
    CCBSequence* m_runningSequence = nullptr;  // not retained
    CCArray* m_documentOutletNames = nullptr;
    CCArray* m_documentOutletNodes = nullptr;
    CCArray* m_documentCallbackNames = nullptr;
    CCArray* m_documentCallbackNodes = nullptr;
    CCArray* m_documentCallbackControlEvents = nullptr;
    CCArray* m_keyframeCallbacks = nullptr;
    CCDictionary* m_keyframeCallFuncs = nullptr;
    std::string m_documentControllerName;
    std::string m_lastCompletedSequenceName;
    bool m_deferredBinding = false;
    CCObject* m_owner = nullptr;  // not retained
};

}  // namespace engine::extension
