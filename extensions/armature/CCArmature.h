#pragma once
// The scene-graph node of a skeletal animation: a tree of bones built from a named armature
// definition, driven by one animation player, and drawn in one pass that batches the bones'
// sprite quads per texture.

#include "engine/CCBlendProtocol.h"
#include "engine/CCDictionary.h"
#include "engine/CCNodeRGBA.h"

#include <string>
#include <unordered_set>

namespace engine {
class CCArray;
class CCTexture2D;
class CCTextureAtlas;
}  // namespace engine

namespace engine::extension {

class CCArmatureAnimation;
class CCArmatureData;
class CCBatchNode;
class CCBone;

class CCArmature : public CCNodeRGBA, public CCBlendProtocol {
public:
    // Bone trees deeper than this (counted from a top bone) and armatures shown inside
    // armatures deeper than kMaxNestingDepth are left out: files may nest without end, and
    // building, updating and drawing them recurses.
    static constexpr int kMaxBoneDepth = 128;
    static constexpr int kMaxNestingDepth = 8;

    static CCArmature* create();
    static CCArmature* create(const char* name);
    static CCArmature* create(const char* name, CCBone* parentBone);
    CCArmature() = default;
    ~CCArmature() override;

    // Fails when the data manager holds no armature or no animation of the name.
    virtual bool init(const char* name);
    virtual bool init(const char* name, CCBone* parentBone);
    virtual void addBone(CCBone* bone, const char* parentName);
    virtual CCBone* getBone(const char* name) const;
    virtual void changeBoneParent(CCBone* bone, const char* parentName);
    virtual void removeBone(CCBone* bone, bool recursion);
    virtual void updateOffsetPoint();
    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }
    virtual void setAnimation(CCArmatureAnimation* animation) { m_animation = animation; }
    virtual CCArmatureAnimation* getAnimation() const { return m_animation; }
    virtual CCTextureAtlas* getTextureAtlasWithTexture(CCTexture2D* texture);
    virtual void drawContour();
    virtual CCArmatureData* getArmatureData() const { return m_armatureData; }
    virtual void setArmatureData(CCArmatureData* data) { m_armatureData = data; }
    virtual CCBatchNode* getBatchNode() const { return m_batchNode; }
    virtual void setBatchNode(CCBatchNode* batchNode) { m_batchNode = batchNode; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    virtual CCTextureAtlas* getTextureAtlas() const { return m_textureAtlas; }
    virtual void setTextureAtlas(CCTextureAtlas* atlas) { m_textureAtlas = atlas; }
    virtual CCBone* getParentBone() const { return m_parentBone; }
    virtual void setParentBone(CCBone* parentBone);
    virtual float getVersion() const { return m_version; }
    virtual void setVersion(float version) { m_version = version; }
    virtual bool getArmatureTransformDirty() const { return m_armatureTransformDirty; }

    bool init() override { return init(nullptr); }
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;
    void visit() override;
    CCRect getBoundingBox() override;
    CCAffineTransform nodeToParentTransform() override;

    CCDictionary* getBoneDic() const { return m_boneDic; }
    CCArray* getTopBoneList() const { return m_topBoneList; }
    const CCPoint& getOffsetPoint() const { return m_offsetPoint; }

protected:
    // Null, with a log line, for a bone whose parents loop or nest deeper than kMaxBoneDepth.
    CCBone* createBone(const char* boneName);
    // The GL set-up the armature's own quads draw with.
    void setUpArmatureDraw();

    CCArmatureData* m_armatureData = nullptr;
    CCBatchNode* m_batchNode = nullptr;
    std::string m_name;
    CCTextureAtlas* m_textureAtlas = nullptr;
    CCBone* m_parentBone = nullptr;
    float m_version = 0.0f;
    bool m_armatureTransformDirty = true;
    CCDictionary* m_boneDic = nullptr;  // owned
    CCArray* m_topBoneList = nullptr;   // owned
    ccBlendFunc m_blendFunc{1, 0x0303};
    CCPoint m_offsetPoint;
    CCArmatureAnimation* m_animation = nullptr;  // owned
    CCDictionary* m_textureAtlasDic = nullptr;   // owned
    // Bones createBone left out, so that their descendants are left out without a new walk.
    std::unordered_set<std::string> m_refusedBones;
};

// Draws the quads collected so far and empties the atlas for the next run.
void armatureFlushAtlas(CCTextureAtlas* atlas);
// The atlas stored for the texture's GL name, made with room for 4 quads when missing.
CCTextureAtlas* armatureAtlasInDictionary(CCDictionary* atlases, CCTexture2D* texture);
// A visit that draws the node's children through its own draw instead of visiting them.
void armatureVisitDrawOnly(CCNode* node);

}  // namespace engine::extension
