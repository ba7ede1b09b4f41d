// The texture atlas: quad bookkeeping, the 16-bit index limit, the upload and its failure,
// and the atlas node's cells and colour.

#include "tests/engine/sprites/SpriteTestFixture.h"

#include "engine/base_nodes/CCAtlasNode.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/textures/CCTextureAtlas.h"

using namespace engine;
using namespace spritetest;

namespace {

// A quad covering (x, y, w, h) in screen pixels, sampling the whole texture, opaque white.
ccV3F_C4B_T2F_Quad quadAt(float x, float y, float w, float h)
{
    const ccColor4B white{255, 255, 255, 255};
    ccV3F_C4B_T2F_Quad q{};
    q.bl = {{x, y, 0}, white, {0, 1}};
    q.br = {{x + w, y, 0}, white, {1, 1}};
    q.tl = {{x, y + h, 0}, white, {0, 0}};
    q.tr = {{x + w, y + h, 0}, white, {1, 0}};
    return q;
}

// A quad told apart from others by its first x.
ccV3F_C4B_T2F_Quad marked(float mark)
{
    return quadAt(mark, 0, 1, 1);
}

class TextureAtlasTest : public SpriteTest {
protected:
    CCTextureAtlas* atlas(unsigned int capacity)
    {
        return CCTextureAtlas::create(straightTexture(Pixels(2, 2, kWhite)), capacity);
    }
    static std::vector<float> marks(CCTextureAtlas* a)
    {
        std::vector<float> out;
        for (unsigned int i = 0; i < a->getTotalQuads(); ++i)
            out.push_back(a->getQuads()[i].bl.vertices.x);
        return out;
    }
    // Draws the atlas's quads with the standard program and answers the frame.
    std::vector<uint8_t> drawAtlas(CCTextureAtlas* a)
    {
        clear();
        CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
        program->use();
        program->setUniformsForBuiltins();
        ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        a->drawQuads();
        return gl().readPixels();
    }
};

} // namespace

TEST_F(TextureAtlasTest, IndexPatternRunsTwoTrianglesPerQuad)
{
    CCTextureAtlas* a = atlas(3);
    ASSERT_NE(a, nullptr);
    const std::vector<GLushort> expected = {0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5, 8, 9, 10, 11, 10, 9};
    EXPECT_EQ(std::vector<GLushort>(a->getIndices(), a->getIndices() + 18), expected);
}

TEST_F(TextureAtlasTest, QuadBookkeeping)
{
    CCTextureAtlas* a = atlas(8);
    ccV3F_C4B_T2F_Quad q = marked(5);
    a->updateQuad(&q, 5);
    EXPECT_EQ(a->getTotalQuads(), 6u) << "updating past the total extends it";

    a->removeAllQuads();
    for (float m : {10.f, 11.f, 12.f}) {
        q = marked(m);
        a->insertQuad(&q, a->getTotalQuads());
    }
    EXPECT_EQ(marks(a), (std::vector<float>{10, 11, 12})) << "inserting at the end moves nothing";
    q = marked(9);
    a->insertQuad(&q, 0);
    EXPECT_EQ(marks(a), (std::vector<float>{9, 10, 11, 12})) << "inserting at 0 shifts all up";
    a->removeQuadAtIndex(1);
    EXPECT_EQ(marks(a), (std::vector<float>{9, 11, 12}));
    a->removeQuadAtIndex(2);
    EXPECT_EQ(marks(a), (std::vector<float>{9, 11})) << "removing the last moves nothing";

    ASSERT_TRUE(a->resizeCapacity(1));
    EXPECT_EQ(a->getCapacity(), 1u);
    EXPECT_EQ(a->getTotalQuads(), 1u) << "shrinking cuts the total";
    EXPECT_EQ(marks(a), (std::vector<float>{9}));
    ASSERT_TRUE(a->resizeCapacity(4));
    EXPECT_EQ(a->getQuads()[3].bl.vertices.x, 0.0f) << "added room is zeroed";
    EXPECT_EQ(a->getIndices()[3 * 6 + 5], 13) << "indices rewritten for the new capacity";
}

TEST_F(TextureAtlasTest, WritesOutsideTheCapacityAreRefused)
{
    CCTextureAtlas* a = atlas(2);
    ccV3F_C4B_T2F_Quad q = marked(1);
    a->updateQuad(&q, 2);
    EXPECT_EQ(a->getTotalQuads(), 0u);
    a->insertQuad(&q, 0);
    a->insertQuad(&q, 0);
    a->insertQuad(&q, 0);  // full
    EXPECT_EQ(a->getTotalQuads(), 2u);
    a->removeQuadAtIndex(0xFFFFFFFFu);
    EXPECT_EQ(a->getTotalQuads(), 2u) << "an index that holds no quad removes nothing";
}

TEST_F(TextureAtlasTest, MoreQuadsThanSixteenBitIndicesAddressAreRefused)
{
    EXPECT_EQ(atlas(CCTextureAtlas::kMaxQuads + 1), nullptr);

    CCTextureAtlas* a = atlas(CCTextureAtlas::kMaxQuads);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getIndices()[CCTextureAtlas::kMaxQuads * 6 - 1], 65533) << "the last quad still fits";
    a->increaseTotalQuadsWith(CCTextureAtlas::kMaxQuads);
    EXPECT_FALSE(a->resizeCapacity(CCTextureAtlas::kMaxQuads + 1));
    EXPECT_EQ(a->getCapacity(), CCTextureAtlas::kMaxQuads) << "a refused resize leaves the atlas as it was";
    EXPECT_EQ(a->getTotalQuads(), CCTextureAtlas::kMaxQuads);
}

TEST_F(TextureAtlasTest, AllQuadsDrawInOneIndexedCall)
{
    CCTextureAtlas* a = atlas(4);
    ccV3F_C4B_T2F_Quad left = quadAt(0, 0, 16, 16);
    ccV3F_C4B_T2F_Quad right = quadAt(32, 32, 16, 16);
    a->updateQuad(&left, 0);
    a->updateQuad(&right, 1);

    testsupport::GLCallCounter::reset();
    const auto frame = drawAtlas(a);
    EXPECT_EQ(testsupport::GLCallCounter::count("glDrawElements"), 1);
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_EQ(at(frame, 8, 8), kWhite);
    EXPECT_EQ(at(frame, 40, 40), kWhite);
    EXPECT_EQ(at(frame, 24, 24), kBlack);
    EXPECT_FALSE(a->isDirty());

    // Unchanged quads are not uploaded again.
    testsupport::GLCallCounter::reset();
    drawAtlas(a);
    EXPECT_EQ(testsupport::GLCallCounter::count("glMapBufferOES"), 0);
}

TEST_F(TextureAtlasTest, DrawingNothingBindsAndCountsNothing)
{
    CCTextureAtlas* a = atlas(2);
    testsupport::GLCallCounter::reset();
    a->drawNumberOfQuads(0, 0);
    EXPECT_EQ(testsupport::GLCallCounter::count("glBindTexture"), 0);
    EXPECT_EQ(testsupport::GLCallCounter::count("glDrawElements"), 0);
    EXPECT_EQ(g_uNumberOfDraws, 0u);
}

TEST_F(TextureAtlasTest, BufferThatGLDoesNotMapSkipsTheDrawAndRetries)
{
    CCTextureAtlas* a = atlas(2);
    ccV3F_C4B_T2F_Quad q = quadAt(0, 0, 32, 32);
    a->updateQuad(&q, 0);

    testsupport::GLCallCounter::setMapBufferFails(true);
    testsupport::GLCallCounter::reset();
    auto frame = drawAtlas(a);
    EXPECT_EQ(testsupport::GLCallCounter::count("glMapBufferOES"), 1);
    EXPECT_EQ(testsupport::GLCallCounter::count("glDrawElements"), 0) << "nothing drawn from an unwritten buffer";
    EXPECT_EQ(g_uNumberOfDraws, 0u);
    EXPECT_TRUE(a->isDirty()) << "the quads still wait for their upload";
    EXPECT_EQ(at(frame, 16, 16), kBlack);

    testsupport::GLCallCounter::setMapBufferFails(false);
    frame = drawAtlas(a);
    EXPECT_EQ(at(frame, 16, 16), kWhite);
    EXPECT_FALSE(a->isDirty());
}

TEST_F(TextureAtlasTest, AtlasNodeCountsCellsOfItsTexture)
{
    struct Case {
        unsigned int cell;
        unsigned int perRow;
        unsigned int perColumn;
    };
    CCTexture2D* texture = straightTexture(Pixels(256, 64, kWhite));
    for (const Case& c : {Case{16, 16, 4}, Case{30, 8, 2}}) {
        CCAtlasNode* node = CCAtlasNode::create(texture, c.cell, c.cell, 4);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getItemsPerRow(), c.perRow) << c.cell;
        EXPECT_EQ(node->getItemsPerColumn(), c.perColumn) << c.cell;
    }
}

TEST_F(TextureAtlasTest, AtlasNodeColourIsPremultipliedByOpacityWhenAsked)
{
    CCAtlasNode* node = CCAtlasNode::create(straightTexture(Pixels(2, 2, kWhite)), 2, 2, 1);
    node->setOpacityModifyRGB(true);
    node->setOpacity(128);
    node->setColor(ccColor3B{255, 255, 255});
    EXPECT_EQ(node->getDisplayedColor(), (ccColor3B{128, 128, 128}));
    EXPECT_EQ(node->getColor(), (ccColor3B{255, 255, 255}));
}

TEST_F(TextureAtlasTest, AtlasNodeTintsItsQuadsWithOneUniform)
{
    CCAtlasNode* node = CCAtlasNode::create(straightTexture(Pixels(2, 2, kWhite)), 2, 2, 1);
    ccV3F_C4B_T2F_Quad q = quadAt(0, 0, 32, 32);
    node->getTextureAtlas()->updateQuad(&q, 0);
    node->setColor(ccColor3B{255, 0, 0});
    const auto frame = render(node);
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 16, 16), kRed, 1));
    EXPECT_EQ(g_uNumberOfDraws, 1u);
}
