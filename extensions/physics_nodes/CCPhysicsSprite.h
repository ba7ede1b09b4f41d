#pragma once
// A sprite whose position and rotation are those of a chipmunk body: reading them reads the
// body, writing them moves the body, and the node-to-parent transform is built from the body
// every time it is asked for. Until a body is set the sprite behaves as a plain sprite.

#include "engine/sprite_nodes/CCSprite.h"

#include <chipmunk/chipmunk.h>

namespace engine::extension {

class CCPhysicsSprite : public CCSprite {
public:
    static CCPhysicsSprite* create();
    static CCPhysicsSprite* create(const char* fileName);
    static CCPhysicsSprite* create(const char* fileName, const CCRect& rect);
    static CCPhysicsSprite* createWithTexture(CCTexture2D* texture);
    static CCPhysicsSprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCPhysicsSprite* createWithSpriteFrame(CCSpriteFrame* frame);
    static CCPhysicsSprite* createWithSpriteFrameName(const char* frameName);

    void setPosition(const CCPoint& position) override;
    const CCPoint& getPosition() const override;
    void getPosition(float* x, float* y) const override;
    float getPositionX() const override;
    float getPositionY() const override;
    void setRotation(float rotation) override;
    float getRotation() const override;
    CCAffineTransform nodeToParentTransform() override;
    // The body may have moved: counts as changed on every frame.
    bool isDirty() override { return true; }

    cpBody* getCPBody() const { return m_body; }
    // The body is not owned; it must outlive the sprite or be unset first.
    void setCPBody(cpBody* body) { m_body = body; }
    bool isIgnoreBodyRotation() const { return m_ignoreBodyRotation; }
    void setIgnoreBodyRotation(bool ignore) { m_ignoreBodyRotation = ignore; }

private:
    // Copies the body's position into the node's position field.
    void syncPositionFromBody() const;

    bool m_ignoreBodyRotation = false;
    cpBody* m_body = nullptr;  // not owned
};

} // namespace engine::extension
