#pragma once
// Lets several armatures share texture atlases, so that consecutive armatures on one texture
// draw with one draw call.

#include "engine/CCDictionary.h"
#include "engine/CCNode.h"

namespace engine {
class CCTexture2D;
class CCTextureAtlas;
}  // namespace engine

namespace engine::extension {

class CCArmature;

class CCBatchNode : public CCNode {
public:
    static CCBatchNode* create();
    CCBatchNode() = default;
    ~CCBatchNode() override;

    virtual CCTextureAtlas* getTextureAtlasWithTexture(CCTexture2D* texture);

    bool init() override;
    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeChild(CCNode* child) override { CCNode::removeChild(child); }
    void draw() override;
    void visit() override;

private:
    // Points every skin of the armature's bones at the atlas `owner` gives for its texture.
    static void moveSkinsTo(CCArmature* armature, bool toBatch, CCBatchNode* batch);

    CCTextureAtlas* m_atlas = nullptr;
    CCDictionary* m_textureAtlasDic = nullptr;  // retained
};

}  // namespace engine::extension
