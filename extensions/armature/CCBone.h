#pragma once
// One joint of an armature: its tween writes the animated transform record each frame, which
// the bone combines with its own node transform and its parent bone into a transform relative
// to the armature, and keeps its display in step with.

#include "engine/CCAffineTransform.h"
#include "engine/CCNodeRGBA.h"
#include "engine/ccTypes.h"

#include <string>

namespace engine {
class CCArray;
}

namespace engine::extension {

class CCArmature;
class CCBaseData;
class CCBoneData;
class CCDisplayData;
class CCDisplayManager;
class CCFrameData;
class CCTween;

class CCBone : public CCNodeRGBA {
public:
    static CCBone* create();
    static CCBone* create(const char* name);
    CCBone() = default;
    ~CCBone() override;

    virtual bool init(const char* name);
    virtual void setTransformDirty(bool dirty) { m_boneTransformDirty = dirty; }
    virtual bool isTransformDirty() const { return m_boneTransformDirty; }
    virtual void setBlendFunc(const ccBlendFunc& blendFunc);
    virtual ccBlendFunc getBlendFunc() const { return m_blendFunc; }
    virtual void setBlendDirty(bool dirty) { m_blendDirty = dirty; }
    virtual bool isBlendDirty() const { return m_blendDirty; }
    virtual CCAffineTransform getNodeToArmatureTransform() const { return m_worldTransform; }
    virtual CCArray* getColliderBodyList();
    virtual CCBoneData* getBoneData() const { return m_boneData; }
    virtual void setBoneData(CCBoneData* boneData);
    virtual CCArmature* getArmature() const { return m_armature; }
    virtual void setArmature(CCArmature* armature);
    virtual CCArmature* getChildArmature() const { return m_childArmature; }
    virtual void setChildArmature(CCArmature* armature);
    virtual CCDisplayManager* getDisplayManager() const { return m_displayManager; }
    virtual void setDisplayManager(CCDisplayManager* manager) { m_displayManager = manager; }
    virtual bool isIgnoreMovementBoneData() const { return m_ignoreMovementBoneData; }
    virtual void setIgnoreMovementBoneData(bool ignore) { m_ignoreMovementBoneData = ignore; }
    virtual void applyParentTransform(CCBone* parent);
    virtual CCFrameData* getTweenData() const { return m_tweenData; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    virtual CCBaseData* getWorldInfo() const { return m_worldInfo; }

    bool init() override { return init(nullptr); }
    void update(float dt) override;
    void setZOrder(int zOrder) override;
    CCAffineTransform nodeToWorldTransform() override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;

    // The bone tree, kept in the node child array (children are never added as nodes).
    void addChildBone(CCBone* child);
    void removeChildBone(CCBone* child, bool recursion);
    // The node forms stay reachable beside the bone-tree form.
    using CCNode::removeFromParent;
    void removeFromParent(bool recursion);
    CCBone* getParentBone() const { return m_parentBone; }
    void setParentBone(CCBone* parent) { m_parentBone = parent; }

    void updateZOrder();
    void updateColor();

    // Forwarded to the display manager.
    void changeDisplayWithIndex(int index, bool force);
    void changeDisplayByIndex(int index, bool force) { changeDisplayWithIndex(index, force); }
    void changeDisplayWithName(const char* name, bool force);
    void changeDisplayByName(const char* name, bool force) { changeDisplayWithName(name, force); }
    void addDisplay(CCDisplayData* displayData, int index);
    void addDisplay(CCNode* display, int index);
    CCNode* getDisplayRenderNode();
    int getDisplayRenderNodeType();

    CCTween* getTween() const { return m_tween; }
    CCBone* getArmatureParentBone() const { return m_armatureParentBone; }
    float getDataVersion() const { return m_dataVersion; }

protected:
    CCBoneData* m_boneData = nullptr;  // retained
    CCArmature* m_armature = nullptr;
    CCArmature* m_childArmature = nullptr;  // retained
    CCDisplayManager* m_displayManager = nullptr;  // owned
    bool m_ignoreMovementBoneData = false;
    CCTween* m_tween = nullptr;  // owned
    CCFrameData* m_tweenData = nullptr;  // owned
    std::string m_name;
    CCBone* m_parentBone = nullptr;
    bool m_boneTransformDirty = true;
    CCAffineTransform m_worldTransform = CCAffineTransformIdentity;
    CCBaseData* m_worldInfo = nullptr;  // owned
    CCBone* m_armatureParentBone = nullptr;
    float m_dataVersion = 0.0f;
    ccBlendFunc m_blendFunc{1, 0x0303};
    bool m_blendDirty = false;
};

}  // namespace engine::extension
