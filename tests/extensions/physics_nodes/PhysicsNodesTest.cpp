// Physics sprite (position and rotation through the body, the transform built from it, the
// node's own fields before a body is set) and the debug node's picture of a space, read back
// from the framebuffer.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/math/GL/matrix.h"
#include "engine/shaders/ccGLStateCache.h"
#include "extensions/physics_nodes/CCPhysicsDebugNode.h"
#include "extensions/physics_nodes/CCPhysicsSprite.h"

#include "tests/support/GLTestSupport.h"

#include <chipmunk/chipmunk_structs.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using namespace engine::extension;
using testsupport::readPixel;
using testsupport::RGBA;

namespace {

// Sprites take their shader program when made, so these tests have a GL context too.
class PhysicsSpriteTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        CCPoolManager::sharedPoolManager()->push();
        space = cpSpaceNew();
        cpSpaceSetSleepTimeThreshold(space, 1.0);
        body = cpSpaceAddBody(space, cpBodyNew(1.0, 1.0));
        sprite = CCPhysicsSprite::create();
        ASSERT_NE(sprite, nullptr);
        sprite->setTextureRect(CCRect(0, 0, 20, 10));
    }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        cpSpaceRemoveBody(space, body);
        cpBodyFree(body);
        cpSpaceFree(space);
        CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }
    cpSpace* space = nullptr;
    cpBody* body = nullptr;
    CCPhysicsSprite* sprite = nullptr;
};

} // namespace

TEST_F(PhysicsSpriteTest, PositionGoesThroughTheBodyAndWakesIt)
{
    sprite->setCPBody(body);
    cpBodySleep(body);
    ASSERT_TRUE(cpBodyIsSleeping(body));
    sprite->setPosition(CCPoint(12.5f, -3.0f));
    EXPECT_FALSE(cpBodyIsSleeping(body));
    EXPECT_DOUBLE_EQ(cpBodyGetPosition(body).x, 12.5);
    EXPECT_DOUBLE_EQ(cpBodyGetPosition(body).y, -3.0);

    // The body moves on its own; every read follows it.
    cpBodySetPosition(body, cpv(40.25, 7.75));
    EXPECT_TRUE(sprite->getPosition().equals(CCPoint(40.25f, 7.75f)));
    float x = 0, y = 0;
    sprite->getPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 40.25f);
    EXPECT_FLOAT_EQ(y, 7.75f);
    cpBodySetPosition(body, cpv(1, 2));
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 1.0f);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 2.0f);
}

TEST_F(PhysicsSpriteTest, RotationIsTheBodysAngleNegatedInDegrees)
{
    sprite->setCPBody(body);
    sprite->setRotation(90.0f);
    EXPECT_NEAR(cpBodyGetAngle(body), -1.5708, 1e-4);
    EXPECT_NEAR(sprite->getRotation(), 90.0f, 1e-4f);

    // The transform: body at (100, 50) turned 90 degrees clockwise, anchor at the centre.
    cpBodySetPosition(body, cpv(100, 50));
    const CCAffineTransform t = sprite->nodeToParentTransform();
    EXPECT_NEAR(t.a, 0.0f, 1e-6f);
    EXPECT_NEAR(t.b, -1.0f, 1e-6f);
    EXPECT_NEAR(t.c, 1.0f, 1e-6f);
    EXPECT_NEAR(t.d, 0.0f, 1e-6f);
    EXPECT_NEAR(t.tx, 95.0f, 1e-4f);
    EXPECT_NEAR(t.ty, 60.0f, 1e-4f);
}

TEST_F(PhysicsSpriteTest, IgnoringTheBodyRotationUsesTheNodesOwn)
{
    sprite->setCPBody(body);
    cpBodySetAngle(body, 0.25);
    sprite->setIgnoreBodyRotation(true);
    sprite->setRotation(30.0f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 30.0f);
    EXPECT_DOUBLE_EQ(cpBodyGetAngle(body), 0.25);
    const CCAffineTransform t = sprite->nodeToParentTransform();
    EXPECT_NEAR(t.a, std::cos(-30.0 * M_PI / 180.0), 1e-6);
    EXPECT_NEAR(t.b, std::sin(-30.0 * M_PI / 180.0), 1e-6);
}

TEST_F(PhysicsSpriteTest, WithoutABodyTheNodesOwnFieldsAnswer)
{
    sprite->setPosition(CCPoint(5, 6));
    sprite->setRotation(45.0f);
    EXPECT_TRUE(sprite->getPosition().equals(CCPoint(5, 6)));
    EXPECT_FLOAT_EQ(sprite->getRotation(), 45.0f);
    const CCAffineTransform t = sprite->nodeToParentTransform();
    EXPECT_NEAR(t.a, std::cos(-M_PI / 4), 1e-5);
    EXPECT_TRUE(sprite->isDirty());
}

namespace {

// A 64 x 64 context, one pixel a point, and a space whose colours the tests look for.
class PhysicsDebugNodeTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        CCPoolManager::sharedPoolManager()->push();
        CCDirector::sharedDirector();
        ccGLInvalidateStateCache();
        kmMat4 projection;
        kmMat4OrthographicProjection(&projection, 0, kWidth, 0, kHeight, -1, 1);
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadMatrix(&projection);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        space = cpSpaceNew();
        cpSpaceSetSleepTimeThreshold(space, 1.0);
    }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        // The space is locked while it iterates: collect first, then take apart.
        std::vector<cpConstraint*> constraints;
        std::vector<cpShape*> shapes;
        cpSpaceEachConstraint(space, [](cpConstraint* c, void* out) { static_cast<std::vector<cpConstraint*>*>(out)->push_back(c); }, &constraints);
        cpSpaceEachShape(space, [](cpShape* sh, void* out) { static_cast<std::vector<cpShape*>*>(out)->push_back(sh); }, &shapes);
        for (cpConstraint* c : constraints) {
            cpSpaceRemoveConstraint(space, c);
            cpConstraintFree(c);
        }
        for (cpShape* sh : shapes) {
            cpSpaceRemoveShape(space, sh);
            cpShapeFree(sh);
        }
        for (cpBody* b : bodies) {
            cpSpaceRemoveBody(space, b);
            cpBodyFree(b);
        }
        cpSpaceFree(space);
        CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }
    // An 8 x 8 box on a new body at (x, y).
    cpBody* box(float x, float y)
    {
        cpBody* b = cpSpaceAddBody(space, cpBodyNew(1.0, 1.0));
        cpBodySetPosition(b, cpv(x, y));
        cpSpaceAddShape(space, cpBoxShapeNew(b, 8, 8, 0));
        bodies.push_back(b);
        return b;
    }
    cpSpace* space = nullptr;
    std::vector<cpBody*> bodies;
};

bool isGrey(const RGBA& p) { return p.r > 0 && p.r == p.g && p.g == p.b; }

} // namespace

TEST_F(PhysicsDebugNodeTest, SleepingIdleAndActiveBodiesAndJointsEachHaveTheirColour)
{
    cpBody* sleeping = box(10, 10);
    cpBody* idle = box(30, 10);
    box(50, 10);  // active
    cpBodySleep(sleeping);
    idle->sleeping.idleTime = 5.0;  // resting longer than the space's threshold, not yet asleep
    cpBody* end = cpSpaceAddBody(space, cpBodyNew(1.0, 1.0));
    bodies.push_back(end);
    cpBodySetPosition(end, cpv(50, 45));
    cpSpaceAddConstraint(space, cpPinJointNew(cpSpaceGetStaticBody(space), end, cpv(10, 45), cpv(0, 0)));

    CCPhysicsDebugNode* node = CCPhysicsDebugNode::create(space);
    node->visit();

    const RGBA asleep = readPixel(10, 10);
    const RGBA resting = readPixel(30, 10);
    const RGBA active = readPixel(50, 10);
    EXPECT_TRUE(isGrey(asleep)) << asleep;
    EXPECT_TRUE(isGrey(resting)) << resting;
    EXPECT_LT(resting.r, asleep.r);
    EXPECT_TRUE(active.r > 0 && active.g == 0 && active.b == 0) << active;
    for (int x : {10, 30, 50}) {
        const RGBA joint = readPixel(x, 45);
        EXPECT_TRUE(joint.g > 0 && joint.r == 0 && joint.b == 0) << x << " " << joint;
    }
    EXPECT_EQ(readPixel(20, 25).a, 0);
    EXPECT_EQ(readPixel(60, 60).a, 0);

    // The picture is rebuilt every frame: nothing stays collected after drawing.
    glClear(GL_COLOR_BUFFER_BIT);
    node->setSpace(nullptr);
    node->visit();
    EXPECT_EQ(readPixel(50, 10).a, 0);
    EXPECT_EQ(readPixel(10, 45).a, 0);
}

TEST_F(PhysicsDebugNodeTest, AShapeOfUnknownKindIsSkipped)
{
    cpBody* b = box(30, 30);
    ASSERT_NE(b, nullptr);
    cpShape* real = nullptr;
    cpSpaceEachShape(space, [](cpShape* sh, void* out) { *static_cast<cpShape**>(out) = sh; }, &real);
    ASSERT_NE(real, nullptr);
    // A copy of the box whose class claims a kind the node does not draw.
    cpShapeClass strange = *real->klass;
    strange.type = CP_NUM_SHAPES;
    cpShape fake = *real;
    fake.klass = &strange;
    CCPhysicsDebugNode* node = CCPhysicsDebugNode::create(space);
    node->drawShape(&fake);
    node->setSpace(nullptr);
    CCDrawNode* asDrawNode = node;
    asDrawNode->CCDrawNode::draw();
    EXPECT_EQ(readPixel(30, 30).a, 0);
}
