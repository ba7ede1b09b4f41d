#pragma once
// The sprite a bone shows for an image. It is never in the scene graph: the armature writes
// its quad straight into a texture atlas while drawing. Its transform is the image's fixed
// placement on the bone times the bone's transform in the armature.

#include "engine/sprite_nodes/CCSprite.h"
#include "extensions/armature/datas/CCDatas.h"

#include <string>

namespace engine::extension {

class CCArmature;
class CCBone;

class CCSkin : public CCSprite {
public:
    static CCSkin* create();
    static CCSkin* create(const char* fileName);
    static CCSkin* createWithSpriteFrameName(const char* frameName);
    CCSkin() = default;
    ~CCSkin() override = default;

    virtual const CCBaseData& getSkinData() const { return m_skinData; }
    virtual void setSkinData(const CCBaseData& data);
    virtual CCBone* getBone() const { return m_bone; }
    virtual void setBone(CCBone* bone);
    virtual std::string getDisplayName() const { return m_displayName; }

    bool initWithSpriteFrameName(const char* frameName) override;
    bool initWithFile(const char* fileName) override;
    using CCSprite::initWithFile;
    void updateTransform() override;
    CCAffineTransform nodeToWorldTransform() override;

    void updateArmatureTransform();
    const CCAffineTransform& getSkinTransform() const { return m_skinTransform; }

protected:
    CCBaseData m_skinData;
    CCBone* m_bone = nullptr;
    CCArmature* m_armature = nullptr;
    CCAffineTransform m_skinTransform = CCAffineTransformIdentity;
    std::string m_displayName;
};

}  // namespace engine::extension
