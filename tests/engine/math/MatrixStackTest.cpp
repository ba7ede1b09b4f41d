// the matrix stacks.
#include <cstring>

#include <gtest/gtest.h>

#include "engine/math/kmMath.h"

namespace {

kmMat4 stackIdentity()
{
    kmMat4 m;
    kmMat4Identity(&m);
    return m;
}

kmMat4 numbered(float base)
{
    kmMat4 m;
    for (int i = 0; i < 16; ++i) {
        m.mat[i] = base + static_cast<float>(i);
    }
    return m;
}

bool sameStackBits(const kmMat4& a, const kmMat4& b)
{
    return std::memcmp(a.mat, b.mat, sizeof(a.mat)) == 0;
}

// Value equality (-0 equals +0).
bool sameValues(const kmMat4& a, const kmMat4& b)
{
    for (int i = 0; i < 16; ++i) {
        if (!(a.mat[i] == b.mat[i])) {
            return false;
        }
    }
    return true;
}

kmMat4 top(kmGLEnum mode)
{
    kmMat4 m;
    kmGLGetMatrix(mode, &m);
    return m;
}

// Every test starts and ends with the process-wide stacks released.
class kmGLTest : public ::testing::Test
{
protected:
    void SetUp() override { kmGLFreeAll(); }
    void TearDown() override { kmGLFreeAll(); }
};

using kmGLDeathTest = kmGLTest;

} // namespace

// ---- km_mat4_stack ----------------------------------------------------------

TEST(km_mat4_stack, InitializePushPopRelease)
{
    km_mat4_stack s;
    km_mat4_stack_initialize(&s);
    EXPECT_EQ(s.capacity, 30);
    EXPECT_EQ(s.item_count, 0);
    EXPECT_EQ(s.top, nullptr);
    ASSERT_NE(s.stack, nullptr);

    const kmMat4 a = numbered(0);
    const kmMat4 b = numbered(100);
    km_mat4_stack_push(&s, &a);
    EXPECT_EQ(s.item_count, 1);
    EXPECT_EQ(s.top, &s.stack[0]);
    EXPECT_TRUE(sameStackBits(*s.top, a));
    km_mat4_stack_push(&s, &b);
    EXPECT_EQ(s.item_count, 2);
    EXPECT_EQ(s.top, &s.stack[1]);
    EXPECT_TRUE(sameStackBits(*s.top, b));

    km_mat4_stack_pop(&s);
    EXPECT_EQ(s.item_count, 1);
    EXPECT_EQ(s.top, &s.stack[0]);
    EXPECT_TRUE(sameStackBits(*s.top, a));

    km_mat4_stack_release(&s);
    EXPECT_EQ(s.capacity, 0);
    EXPECT_EQ(s.item_count, 0);
    EXPECT_EQ(s.top, nullptr);
}

TEST(km_mat4_stack, GrowsByFiftyWhenTheCountReachesTheCapacity)
{
    km_mat4_stack s;
    km_mat4_stack_initialize(&s);
    const kmMat4 base = stackIdentity();
    km_mat4_stack_push(&s, &base);  // the base matrix
    for (int i = 1; i <= 28; ++i) {
        const kmMat4 m = numbered(static_cast<float>(i * 100));
        km_mat4_stack_push(&s, &m);
    }
    EXPECT_EQ(s.item_count, 29);
    EXPECT_EQ(s.capacity, 30);
    const kmMat4* before = s.stack;

    // The 29th push on top of the base.
    const kmMat4 last = numbered(2900);
    km_mat4_stack_push(&s, &last);
    EXPECT_EQ(s.item_count, 30);
    EXPECT_EQ(s.capacity, 80);
    EXPECT_NE(s.stack, before);
    EXPECT_EQ(s.top, &s.stack[29]);
    EXPECT_TRUE(sameStackBits(*s.top, last));
    // The matrices already on the stack are unchanged.
    EXPECT_TRUE(sameStackBits(s.stack[0], base));
    for (int i = 1; i <= 28; ++i) {
        EXPECT_TRUE(sameStackBits(s.stack[i], numbered(static_cast<float>(i * 100)))) << i;
    }

    // Popping back walks the same matrices.
    for (int i = 29; i >= 1; --i) {
        km_mat4_stack_pop(&s);
        EXPECT_EQ(s.item_count, i);
    }
    EXPECT_TRUE(sameStackBits(*s.top, base));

    // 49 more pushes past 30 grow again, to 130, at a count of 80.
    for (int i = 0; i < 79; ++i) {
        km_mat4_stack_push(&s, &base);
    }
    EXPECT_EQ(s.item_count, 80);
    EXPECT_EQ(s.capacity, 130);
    km_mat4_stack_release(&s);
}

TEST(km_mat4_stack, PushOfAMatrixHeldByTheStackItself)
{
    km_mat4_stack s;
    km_mat4_stack_initialize(&s);
    const kmMat4 a = numbered(7);
    for (int i = 0; i < 29; ++i) {
        km_mat4_stack_push(&s, &a);
    }
    // Pushing the current top (which lives in the storage that is about to move).
    km_mat4_stack_push(&s, s.top);
    EXPECT_EQ(s.capacity, 80);
    EXPECT_TRUE(sameStackBits(*s.top, a));
    km_mat4_stack_release(&s);
}

TEST(km_mat4_stackDeathTest, PoppingAnEmptyStackIsFatal)
{
    km_mat4_stack s;
    km_mat4_stack_initialize(&s);
    EXPECT_DEATH(km_mat4_stack_pop(&s),
                 "Assertion failed: \\(stack->item_count && \"Cannot pop an empty stack\"\\), function "
                 "km_mat4_stack_pop, file engine/math/src/GL/mat4stack, line 63\\.");
    km_mat4_stack_release(&s);
}

// ---- kmGL current-stack operations -----------------------------------------

TEST_F(kmGLTest, EveryStackStartsWithOneIdentity)
{
    const kmMat4 id = stackIdentity();
    EXPECT_TRUE(sameStackBits(top(KM_GL_MODELVIEW), id));
    EXPECT_TRUE(sameStackBits(top(KM_GL_PROJECTION), id));
    EXPECT_TRUE(sameStackBits(top(KM_GL_TEXTURE), id));
}

TEST_F(kmGLTest, ModelViewIsCurrentAfterInitialisation)
{
    const kmMat4 m = numbered(1);
    kmGLMultMatrix(&m);  // initialises, then multiplies the model-view top
    EXPECT_TRUE(sameStackBits(top(KM_GL_MODELVIEW), m));
    EXPECT_TRUE(sameStackBits(top(KM_GL_PROJECTION), stackIdentity()));
}

TEST_F(kmGLTest, PushLoadIdentityPopRestoresTheProjection)
{
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, 0, 960, 0, 640, -1024, 1024);
    kmGLMultMatrix(&ortho);
    const kmMat4 before = top(KM_GL_PROJECTION);
    EXPECT_TRUE(sameValues(before, ortho));  // identity x ortho turns ortho's -0 into +0

    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    EXPECT_TRUE(sameStackBits(top(KM_GL_PROJECTION), stackIdentity()));
    kmGLPopMatrix();
    EXPECT_TRUE(sameStackBits(top(KM_GL_PROJECTION), before));
    // The other stacks were not touched.
    EXPECT_TRUE(sameStackBits(top(KM_GL_MODELVIEW), stackIdentity()));
}

TEST_F(kmGLTest, PushCopiesTheTopAndPopRestoresIt)
{
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLTranslatef(1, 2, 3);
    const kmMat4 outer = top(KM_GL_MODELVIEW);
    kmGLPushMatrix();
    EXPECT_TRUE(sameStackBits(top(KM_GL_MODELVIEW), outer));  // a copy of the top
    kmGLTranslatef(10, 0, 0);
    const kmMat4 inner = top(KM_GL_MODELVIEW);
    EXPECT_EQ(inner.mat[12], 11.0f);
    EXPECT_EQ(inner.mat[13], 2.0f);
    EXPECT_EQ(inner.mat[14], 3.0f);
    kmGLPopMatrix();
    EXPECT_TRUE(sameStackBits(top(KM_GL_MODELVIEW), outer));
}

TEST_F(kmGLTest, MultMatrixPostMultipliesTheTop)
{
    kmMat4 a = numbered(1);
    kmMat4 b = numbered(-3);
    kmGLMatrixMode(KM_GL_TEXTURE);
    kmGLMultMatrix(&a);
    kmGLMultMatrix(&b);
    kmMat4 expected;
    kmMat4Multiply(&expected, &a, &b);
    EXPECT_TRUE(sameStackBits(top(KM_GL_TEXTURE), expected));
}

TEST_F(kmGLTest, MultAffineEqualsMultMatrixWithTheLiftedTransform)
{
    struct Affine {
        float a, b, c, d, tx, ty, z;
    };
    // Identity, a turn with a move, a skewed scale with depth, a mirror.
    const Affine cases[] = {{1, 0, 0, 1, 0, 0, 0},
                            {0.6f, 0.8f, -0.8f, 0.6f, 12.5f, -3.25f, 0},
                            {2, 0.5f, -1.5f, 3, 100, 200, -7},
                            {-1, 0, 0, 1, 0.125f, 0, 2}};
    for (const Affine& t : cases) {
        kmGLFreeAll();
        const kmMat4 start = numbered(-6.5f);
        kmGLLoadMatrix(&start);
        kmGLMultAffine(t.a, t.b, t.c, t.d, t.tx, t.ty, t.z);
        const kmMat4 got = top(KM_GL_MODELVIEW);

        kmMat4 lifted = stackIdentity();
        lifted.mat[0] = t.a, lifted.mat[1] = t.b, lifted.mat[4] = t.c, lifted.mat[5] = t.d;
        lifted.mat[12] = t.tx, lifted.mat[13] = t.ty, lifted.mat[14] = t.z;
        kmGLLoadMatrix(&start);
        kmGLMultMatrix(&lifted);
        EXPECT_TRUE(sameValues(got, top(KM_GL_MODELVIEW))) << "a=" << t.a << " tx=" << t.tx << " z=" << t.z;

        // The same product pushed above the matrix it is made from, which stays below it.
        kmGLLoadMatrix(&start);
        kmGLPushMultAffine(t.a, t.b, t.c, t.d, t.tx, t.ty, t.z);
        EXPECT_TRUE(sameStackBits(top(KM_GL_MODELVIEW), got)) << "a=" << t.a << " tx=" << t.tx << " z=" << t.z;
        kmGLPopMatrix();
        EXPECT_TRUE(sameStackBits(top(KM_GL_MODELVIEW), start));
    }
}

TEST_F(kmGLTest, TranslatefPostMultipliesATranslation)
{
    kmMat4 scale = stackIdentity();
    scale.mat[0] = 2;
    scale.mat[5] = 3;
    kmGLMultMatrix(&scale);
    kmGLTranslatef(5, 7, 1);
    // top = scale x translation: the translation is scaled.
    const kmMat4 m = top(KM_GL_MODELVIEW);
    EXPECT_EQ(m.mat[12], 10.0f);
    EXPECT_EQ(m.mat[13], 21.0f);
    EXPECT_EQ(m.mat[14], 1.0f);
}

TEST_F(kmGLTest, LoadMatrixReplacesTheTop)
{
    const kmMat4 m = numbered(5);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadMatrix(&m);
    EXPECT_TRUE(sameStackBits(top(KM_GL_PROJECTION), m));
}

TEST_F(kmGLTest, GetMatrixWithAnUnknownModeLeavesTheOutputUntouched)
{
    kmMat4 out = numbered(42);
    const kmMat4 before = out;
    kmGLGetMatrix(0x1703, &out);
    EXPECT_TRUE(sameStackBits(out, before));
}

TEST_F(kmGLTest, DeepPushesGrowTheStackAndKeepTheMatrices)
{
    // A push then a move, or both at once: past two growths of the stack either way.
    for (const bool fused : {false, true}) {
        kmGLFreeAll();
        kmGLMatrixMode(KM_GL_MODELVIEW);
        for (int i = 1; i <= 100; ++i) {
            if (fused) {
                kmGLPushMultAffine(1, 0, 0, 1, 1, 0, 0);
            } else {
                kmGLPushMatrix();
                kmGLTranslatef(1, 0, 0);
            }
            ASSERT_EQ(top(KM_GL_MODELVIEW).mat[12], static_cast<float>(i)) << fused;
        }
        for (int i = 99; i >= 0; --i) {
            kmGLPopMatrix();
            ASSERT_EQ(top(KM_GL_MODELVIEW).mat[12], static_cast<float>(i)) << fused;
        }
        EXPECT_TRUE(sameStackBits(top(KM_GL_MODELVIEW), stackIdentity()));
    }
}

TEST_F(kmGLTest, FreeAllStartsAgainFromIdentities)
{
    kmGLMatrixMode(KM_GL_PROJECTION);
    const kmMat4 m = numbered(3);
    kmGLMultMatrix(&m);
    kmGLPushMatrix();
    kmGLFreeAll();
    // The next operation initialises again, with model-view current.
    EXPECT_TRUE(sameStackBits(top(KM_GL_PROJECTION), stackIdentity()));
    kmGLMultMatrix(&m);
    EXPECT_TRUE(sameStackBits(top(KM_GL_MODELVIEW), m));
    EXPECT_TRUE(sameStackBits(top(KM_GL_PROJECTION), stackIdentity()));
}

TEST_F(kmGLDeathTest, InvalidMatrixModeIsFatal)
{
    EXPECT_DEATH(kmGLMatrixMode(0x1703),
                 "Assertion failed: \\(0 && \"Invalid matrix mode specified\"\\), function kmGLMatrixMode, "
                 "file engine/math/src/GL/matrix, line 84\\.");
}

TEST_F(kmGLDeathTest, PopBeforeAnyMatrixCallIsFatal)
{
    EXPECT_DEATH(kmGLPopMatrix(),
                 "Assertion failed: \\(initialized && \"Cannot Pop empty matrix stack\"\\), function kmGLPopMatrix, "
                 "file engine/math/src/GL/matrix, line 102\\.");
}

TEST_F(kmGLDeathTest, PopAfterFreeAllIsFatal)
{
    kmGLLoadIdentity();
    kmGLFreeAll();
    EXPECT_DEATH(kmGLPopMatrix(), "Cannot Pop empty matrix stack");
}

TEST_F(kmGLDeathTest, PoppingPastTheBottomIsFatal)
{
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    kmGLPopMatrix();  // back to the base matrix
    kmGLPopMatrix();  // the base itself (a contract violation, but not checked)
    // Past the bottom: the stack-level assertion stops the process.
    EXPECT_DEATH(kmGLPopMatrix(),
                 "Assertion failed: \\(stack->item_count && \"Cannot pop an empty stack\"\\), function "
                 "km_mat4_stack_pop, file engine/math/src/GL/mat4stack, line 63\\.");
}
