// Batch nodes: one draw call for the whole subtree, the same pixels as unbatched sprites,
// quad order following z order, the overflow node and the gray-scale switch.

#include "tests/engine/sprites/SpriteTestFixture.h"

#include "engine/CCArray.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/textures/CCTextureAtlas.h"


using namespace engine;
using namespace spritetest;

namespace {

class SpriteBatchNodeTest : public SpriteTest {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        Pixels p(4, 4, kWhite);
        p.fill(0, 0, 2, 2, kRed);
        p.fill(2, 2, 2, 2, kBlue);
        texture = straightTexture(p);
    }

    // Thirty sprites over the frame, each with its own place, scale, turn, colour and opacity.
    void addThirty(CCNode* parent)
    {
        for (int i = 0; i < 30; ++i) {
            CCSprite* sprite = CCSprite::createWithTexture(texture);
            sprite->setPosition(CCPoint(float(4 + (i % 6) * 10), float(4 + (i / 6) * 12)));
            sprite->setScale(i % 3 == 0 ? 2.0f : 1.0f);
            sprite->setRotation(float((i % 4) * 90));
            sprite->setColor(ccColor3B{255, uint8_t(i * 8), uint8_t(255 - i * 8)});
            sprite->setOpacity(uint8_t(255 - i * 4));
            sprite->setFlipX(i % 5 == 0);
            parent->addChild(sprite, i % 7);
        }
    }

    // The atlas-x of every quad in quad order, and each descendant's atlas index.
    static std::vector<CCSprite*> descendants(CCSpriteBatchNode* batch)
    {
        std::vector<CCSprite*> out;
        for (CCObject* o : *batch->getDescendants())
            out.push_back(static_cast<CCSprite*>(o));
        return out;
    }

    CCTexture2D* texture = nullptr;
};

} // namespace

TEST_F(SpriteBatchNodeTest, ThirtySpritesTakeOneDrawCallAndMatchUnbatchedPixels)
{
    CCNode* plain = CCNode::create();
    addThirty(plain);
    const auto unbatched = render(plain);
    EXPECT_EQ(g_uNumberOfDraws, 30u);

    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    addThirty(batch);
    g_uNumberOfDraws = 0;
    testsupport::GLCallCounter::reset();
    const auto batched = render(batch);
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_EQ(testsupport::GLCallCounter::count("glDrawElements"), 1);
    EXPECT_EQ(testsupport::GLCallCounter::count("glDrawArrays"), 0);

    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differing += !testsupport::pixelNear(at(batched, x, y), at(unbatched, x, y), 2);
    EXPECT_EQ(differing, 0);
}

TEST_F(SpriteBatchNodeTest, AtlasGrowsByAThirdWhenFull)
{
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29u);
    for (int i = 0; i < 30; ++i)
        batch->addChild(CCSprite::createWithTexture(texture));
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 40u);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 30u);
}

TEST_F(SpriteBatchNodeTest, QuadsFollowZOrderOfParentsAndChildren)
{
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    CCSprite* parent = CCSprite::createWithTexture(texture);
    CCSprite* below = CCSprite::createWithTexture(texture);
    CCSprite* above = CCSprite::createWithTexture(texture);
    parent->addChild(below, -1);
    parent->addChild(above, 1);
    parent->setPosition(CCPoint(10, 10));
    below->setPosition(CCPoint(20, 0));
    above->setPosition(CCPoint(30, 0));
    batch->addChild(parent);
    EXPECT_EQ(descendants(batch), (std::vector<CCSprite*>{parent, below, above})) << "parent before children";

    render(batch);
    EXPECT_EQ(descendants(batch), (std::vector<CCSprite*>{below, parent, above}));
    EXPECT_EQ(below->getAtlasIndex(), 0u);
    EXPECT_EQ(parent->getAtlasIndex(), 1u);
    EXPECT_EQ(above->getAtlasIndex(), 2u);
    // The quads moved with their sprites: each lies where its sprite is.
    const ccV3F_C4B_T2F_Quad* quads = batch->getTextureAtlas()->getQuads();
    for (CCSprite* s : {below, parent, above})
        EXPECT_FLOAT_EQ(quads[s->getAtlasIndex()].bl.vertices.x, s->getQuad().bl.vertices.x);

    // Reordering a child re-sorts at the next visit.
    parent->reorderChild(above, -2);
    render(batch);
    EXPECT_EQ(descendants(batch), (std::vector<CCSprite*>{above, below, parent}));
}

TEST_F(SpriteBatchNodeTest, ParentWithOnlyNegativeChildrenComesLast)
{
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    CCSprite* parent = CCSprite::createWithTexture(texture);
    CCSprite* a = CCSprite::createWithTexture(texture);
    CCSprite* b = CCSprite::createWithTexture(texture);
    parent->addChild(a, -2);
    parent->addChild(b, -1);
    batch->addChild(parent);
    render(batch);
    EXPECT_EQ(descendants(batch), (std::vector<CCSprite*>{a, b, parent}));
}

TEST_F(SpriteBatchNodeTest, RemovingASpriteClosesTheGap)
{
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    std::vector<CCSprite*> sprites;
    for (int i = 0; i < 10; ++i) {
        sprites.push_back(CCSprite::createWithTexture(texture));
        batch->addChild(sprites.back());
    }
    CCSprite* child = CCSprite::createWithTexture(texture);
    sprites[3]->addChild(child);  // appended at the end of the atlas
    ASSERT_EQ(batch->getTextureAtlas()->getTotalQuads(), 11u);

    sprites[3]->retain();
    batch->removeChild(sprites[3], true);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 9u) << "its child leaves with it";
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(sprites[size_t(i)]->getAtlasIndex(), unsigned(i - 1));
    EXPECT_EQ(sprites[3]->getBatchNode(), nullptr);
    EXPECT_EQ(child->getBatchNode(), nullptr);
    EXPECT_EQ(sprites[3]->getAtlasIndex(), CCSprite::kIndexNotInitialized);
    sprites[3]->release();
}

TEST_F(SpriteBatchNodeTest, InvisibleSpriteAndItsChildrenWriteEmptyQuads)
{
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    CCSprite* parent = CCSprite::createWithTexture(texture);
    CCSprite* child = CCSprite::createWithTexture(texture);
    parent->addChild(child);
    batch->addChild(parent);
    parent->setPosition(CCPoint(32, 32));
    parent->setScale(8);
    EXPECT_FALSE(at(render(batch), 32, 32) == kBlack);

    parent->setVisible(false);
    const auto pixels = render(batch);
    const ccV3F_C4B_T2F_Quad* quads = batch->getTextureAtlas()->getQuads();
    for (CCSprite* s : {parent, child}) {
        const ccV3F_C4B_T2F_Quad& q = quads[s->getAtlasIndex()];
        EXPECT_EQ(q.tr.vertices.x, 0.0f);
        EXPECT_EQ(q.tr.vertices.y, 0.0f);
    }
    EXPECT_EQ(at(pixels, 32, 32), kBlack);
}

TEST_F(SpriteBatchNodeTest, ForeignTexturesGoToTheOverflowNode)
{
    CCNode* scene = CCNode::create();
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    batch->setPosition(CCPoint(5, 6));
    scene->addChild(batch, 3);
    CCSprite* foreign = CCSprite::createWithTexture(straightTexture(Pixels(2, 2, kGreen)));
    batch->addChild(foreign);

    CCNode* overflow = batch->getOverflowNode();
    ASSERT_NE(overflow, nullptr);
    EXPECT_EQ(foreign->getParent(), overflow);
    EXPECT_EQ(overflow->getParent(), scene);
    EXPECT_EQ(overflow->getZOrder(), 3);
    EXPECT_TRUE(overflow->getPosition().equals(CCPoint(5, 6)));
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0u);

    batch->removeChild(foreign, true);
    EXPECT_EQ(overflow->getChildrenCount(), 0u);

    // The overflow node follows the batch node between parents.
    CCNode* other = CCNode::create();
    batch->retain();
    batch->removeFromParentAndCleanup(false);
    EXPECT_EQ(overflow->getParent(), nullptr);
    other->addChild(batch);
    EXPECT_EQ(overflow->getParent(), other);
    batch->release();
}

TEST_F(SpriteBatchNodeTest, SpritesOutlivingTheirBatchNodeDrawOnTheirOwn)
{
    auto* batch = new CCSpriteBatchNode();
    ASSERT_TRUE(batch->initWithTexture(texture, 0));
    CCSprite* kept = CCSprite::createWithTexture(texture);
    batch->addChild(kept);
    kept->retain();
    batch->release();  // gone, while the sprite is still held
    EXPECT_EQ(kept->getBatchNode(), nullptr);
    kept->setOpacity(100);
    kept->setPosition(CCPoint(32, 32));
    kept->setScale(4);
    EXPECT_FALSE(at(render(kept), 32, 32) == kBlack);
    kept->release();
}

TEST_F(SpriteBatchNodeTest, ChildrenWithoutTextureAreIgnoredAndTheCallerIsTold)
{
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    batch->addChild(CCNode::create());
    EXPECT_EQ(batch->getChildrenCount(), 0u);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(batch->tryAddChild(CCNode::create(), 0, 1));
    auto* bare = new CCSpriteBatchNode();
    ASSERT_TRUE(bare->initWithTexture(nullptr, 0));
    EXPECT_FALSE(bare->tryAddChild(CCSprite::createWithTexture(texture), 0, 3)) << "a batch node without one";
    bare->release();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("only sprites"), std::string::npos) << log;
    EXPECT_NE(log.find("the batch node has no texture"), std::string::npos) << log;
    EXPECT_EQ(batch->getChildrenCount(), 0u);

    EXPECT_TRUE(batch->tryAddChild(CCSprite::createWithTexture(texture), 0, 4));
    EXPECT_TRUE(batch->tryAddChild(CCSprite::createWithTexture(straightTexture(Pixels(2, 2, kGreen))), 0, 5))
        << "taken by the overflow node";
}

TEST_F(SpriteBatchNodeTest, AtlasThatCannotGrowRefusesTheSprite)
{
    // An atlas already at the most quads 16-bit indices can address.
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, CCTextureAtlas::kMaxQuads);
    CCSprite* first = CCSprite::createWithTexture(texture);
    first->setPosition(CCPoint(32, 32));
    first->setScale(8);
    batch->addChild(first);
    batch->getTextureAtlas()->increaseTotalQuadsWith(CCTextureAtlas::kMaxQuads);

    CCSprite* refused = CCSprite::createWithTexture(texture);
    EXPECT_FALSE(batch->tryAddChild(refused, 0, 0));
    EXPECT_EQ(refused->getParent(), nullptr);
    EXPECT_EQ(refused->getBatchNode(), nullptr);
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), CCTextureAtlas::kMaxQuads);

    // A batched sprite's own child is left out of the batch the same way.
    CCSprite* grandchild = CCSprite::createWithTexture(texture);
    first->addChild(grandchild);
    EXPECT_EQ(grandchild->getBatchNode(), nullptr);
    EXPECT_EQ(batch->getDescendants()->count(), 1u);

    const auto pixels = render(batch);
    EXPECT_FALSE(at(pixels, 32, 32) == kBlack) << "the batch still draws";
    EXPECT_EQ(g_uNumberOfDraws, 1u);
}

TEST_F(SpriteBatchNodeTest, GrayScaleSwitchUsesTheShippedShaders)
{
    // The shader files are found through the file utilities in the program's own resources.
    CCFileUtils::sharedFileUtils()->addSearchPath(RESOURCES_DIR);

    Pixels p(2, 2, kRed);
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(straightTexture(p), 0);
    CCSprite* sprite = CCSprite::createWithTexture(batch->getTexture());
    sprite->setPosition(CCPoint(32, 32));
    sprite->setScale(16);
    batch->addChild(sprite);
    EXPECT_EQ(at(render(batch), 32, 32), kRed);

    CCGLProgram* standard = batch->getShaderProgram();
    ASSERT_TRUE(batch->enableGrayScale());
    EXPECT_NE(batch->getShaderProgram(), standard);
    const RGBA gray = at(render(batch), 32, 32);
    EXPECT_TRUE(testsupport::pixelNear(gray, RGBA{76, 76, 76, 255}, 2)) << "red's luminance";

    batch->disableGrayScale();
    EXPECT_EQ(batch->getShaderProgram(),
              CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    EXPECT_EQ(at(render(batch), 32, 32), kRed);
}

TEST_F(SpriteBatchNodeTest, GrayScaleWithoutItsShaderFilesKeepsTheProgram)
{
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    CCGLProgram* standard = batch->getShaderProgram();
    EXPECT_FALSE(batch->enableGrayScale());
    EXPECT_EQ(batch->getShaderProgram(), standard);
}

TEST_F(SpriteBatchNodeTest, QuadFromSpriteWithoutChildship)
{
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 1);
    CCSprite* tile = CCSprite::createWithTexture(texture);
    tile->setPosition(CCPoint(8, 8));
    batch->insertQuadFromSprite(tile, 0);
    batch->insertQuadFromSprite(tile, 1);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 2u);
    EXPECT_FLOAT_EQ(batch->getTextureAtlas()->getQuads()[1].bl.vertices.x, 6.0f) << "written transformed";
}
