#include "extensions/physics_nodes/CCPhysicsSprite.h"

#include <cmath>

namespace engine::extension {

namespace {

// Degrees to radians with the node's clockwise-positive rotation: −π/180.
constexpr float kPhysicsSpriteDegreesToBodyRadians = -0.017453292f;
constexpr float kPhysicsSpriteBodyRadiansToDegrees = -57.29578f;

template <typename Init>
CCPhysicsSprite* physicsSpriteMade(Init init)
{
    CCPhysicsSprite* sprite = new CCPhysicsSprite();
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

} // namespace

CCPhysicsSprite* CCPhysicsSprite::create()
{
    return physicsSpriteMade([](CCPhysicsSprite* s) { return s->init(); });
}

CCPhysicsSprite* CCPhysicsSprite::create(const char* fileName)
{
    return physicsSpriteMade([&](CCPhysicsSprite* s) { return s->initWithFile(fileName); });
}

CCPhysicsSprite* CCPhysicsSprite::create(const char* fileName, const CCRect& rect)
{
    return physicsSpriteMade([&](CCPhysicsSprite* s) { return s->initWithFile(fileName, rect); });
}

CCPhysicsSprite* CCPhysicsSprite::createWithTexture(CCTexture2D* texture)
{
    return physicsSpriteMade([&](CCPhysicsSprite* s) { return s->initWithTexture(texture); });
}

CCPhysicsSprite* CCPhysicsSprite::createWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return physicsSpriteMade([&](CCPhysicsSprite* s) { return s->initWithTexture(texture, rect); });
}

CCPhysicsSprite* CCPhysicsSprite::createWithSpriteFrame(CCSpriteFrame* frame)
{
    return physicsSpriteMade([&](CCPhysicsSprite* s) { return s->initWithSpriteFrame(frame); });
}

CCPhysicsSprite* CCPhysicsSprite::createWithSpriteFrameName(const char* frameName)
{
    return physicsSpriteMade([&](CCPhysicsSprite* s) { return s->initWithSpriteFrameName(frameName); });
}

void CCPhysicsSprite::syncPositionFromBody() const
{
    if (!m_body)
        return;
    const cpVect p = cpBodyGetPosition(m_body);
    const_cast<CCPhysicsSprite*>(this)->m_position = CCPoint(static_cast<float>(p.x), static_cast<float>(p.y));
}

void CCPhysicsSprite::setPosition(const CCPoint& position)
{
    if (!m_body) {
        CCSprite::setPosition(position);
        return;
    }
    // Chipmunk's setter also wakes the body.
    cpBodySetPosition(m_body, cpv(position.x, position.y));
}

const CCPoint& CCPhysicsSprite::getPosition() const
{
    syncPositionFromBody();
    return CCSprite::getPosition();
}

void CCPhysicsSprite::getPosition(float* x, float* y) const
{
    syncPositionFromBody();
    CCSprite::getPosition(x, y);
}

float CCPhysicsSprite::getPositionX() const
{
    syncPositionFromBody();
    return CCSprite::getPositionX();
}

float CCPhysicsSprite::getPositionY() const
{
    syncPositionFromBody();
    return CCSprite::getPositionY();
}

void CCPhysicsSprite::setRotation(float rotation)
{
    if (m_ignoreBodyRotation || !m_body) {
        CCSprite::setRotation(rotation);
        return;
    }
    cpBodySetAngle(m_body, rotation * kPhysicsSpriteDegreesToBodyRadians);
}

float CCPhysicsSprite::getRotation() const
{
    if (m_ignoreBodyRotation || !m_body)
        return CCSprite::getRotation();
    return static_cast<float>(cpBodyGetAngle(m_body) * kPhysicsSpriteBodyRadiansToDegrees);
}

CCAffineTransform CCPhysicsSprite::nodeToParentTransform()
{
    if (!m_body)
        return CCSprite::nodeToParentTransform();
    double c = 0.0;
    double s = 0.0;
    if (!m_ignoreBodyRotation) {
        const cpVect rot = cpBodyGetRotation(m_body);
        c = rot.x;
        s = rot.y;
    } else {
        const double radians = static_cast<double>(m_rotationX) * static_cast<double>(kPhysicsSpriteDegreesToBodyRadians);
        c = std::cos(radians);
        s = std::sin(radians);
    }
    const double ax = m_anchorPointInPoints.x;
    const double ay = m_anchorPointInPoints.y;
    const double sx = m_scaleX;
    const double sy = m_scaleY;
    const cpVect p = cpBodyGetPosition(m_body);
    float x = static_cast<float>(p.x + c * -ax * sx - s * -ay * sy);
    float y = static_cast<float>(p.y + s * -ax * sx + c * -ay * sy);
    if (m_ignoreAnchorPointForPosition) {
        x += m_anchorPointInPoints.x;
        y += m_anchorPointInPoints.y;
    }
    m_transform = CCAffineTransformMake(static_cast<float>(c * sx), static_cast<float>(s * sx),
                                        static_cast<float>(-s * sy), static_cast<float>(c * sy), x, y);
    return m_transform;
}

} // namespace engine::extension
