#include "extensions/scene_file/CCBAnimationManager.h"
#include "extensions/scene_file/CCBReader.h"
#include "extensions/scene_file/CCBValue.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"

#include "SceneFileTestSupport.h"

using namespace engine;
using namespace engine::extension;
using testsupport::CcbiWriter;
using Bytes = CcbiWriter::Bytes;

namespace {

class NodeLoaderTest : public scenefiletest::SceneFileTest {
protected:
    void TearDown() override
    {
        CCBReader::setResolutionScale(1.0f);
        SceneFileTest::TearDown();
    }
};

// A plain root of the given content size with one child record written by `child`.
template <class Child>
Bytes rootWithChild(CCSize size, Child child)
{
    CcbiWriter w;
    w.noSequences();
    w.nodeHead("CCNode").u(0).u(1).u(0).prop(1, "contentSize").f(size.width).f(size.height).u(0);
    w.u(1);
    child(w);
    return w.finish();
}

}  // namespace

TEST_F(NodeLoaderTest, PositionKindsMoveTheNodeEvenOnAnotherPlatform)
{
    const Bytes bytes = rootWithChild(CCSize(320, 480), [](CcbiWriter& w) {
        w.nodeHead("CCNode").u(0).u(1).u(0).prop(0, "position", 2).f(5).f(10).u(1);
        w.u(0);
    });
    CCNode* root = read(bytes);
    ASSERT_NE(root, nullptr);
    CCNode* child = static_cast<CCNode*>(root->getChildren()->objectAtIndex(0));
    EXPECT_EQ(child->getPosition().x, 5.0f);
    EXPECT_EQ(child->getPosition().y, 470.0f);
}

TEST_F(NodeLoaderTest, SizeKindsAgainstTheContainer)
{
    struct Case {
        float w, h;
        int kind;
        CCSize expected;
    };
    const Case cases[] = {
        {50, 50, 4, CCSize(50, 150)},      // trunc(301 * 50 / 100) = trunc(150.5)
        {33.3f, 7, 3, CCSize(33, 7)},      // trunc(100 * 33.3 / 100)
        {10, 20, 2, CCSize(90, 281)},
        {10, 20, 0, CCSize(10, 20)},
        {10, 20, 9, CCSize(10, 20)},       // unknown kind: as read, with a message
    };
    for (const Case& c : cases) {
        const Bytes bytes = rootWithChild(CCSize(100, 301), [&](CcbiWriter& w) {
            w.nodeHead("CCNode").u(0).u(1).u(0).prop(1, "contentSize").f(c.w).f(c.h).u(static_cast<uint32_t>(c.kind));
            w.u(0);
        });
        CCNode* root = read(bytes);
        ASSERT_NE(root, nullptr);
        const CCSize size = static_cast<CCNode*>(root->getChildren()->objectAtIndex(0))->getContentSize();
        EXPECT_EQ(size.width, c.expected.width) << c.kind;
        EXPECT_EQ(size.height, c.expected.height) << c.kind;
    }
    EXPECT_NE(log().find("Unknown CCB type."), std::string::npos);
}

TEST_F(NodeLoaderTest, ScaleOfTheResolutionKindKeepsTheUnscaledPairAsBaseValue)
{
    CCBReader::setResolutionScale(2.0f);
    CcbiWriter w;
    w.u(1).f(1).str("main").u(0).s(-1).u(0).u(0).s(-1);
    w.nodeHead("CCNode").u(1).u(0).u(1).str("scale").u(4).u(0);
    w.u(1).u(0).prop(4, "scale").f(1.5f).f(3).u(1);
    w.u(0);
    CCBReader* reader = newReader();
    CCNode* root = read(w.finish(), reader);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getScaleX(), 3.0f);
    EXPECT_EQ(root->getScaleY(), 6.0f);
    auto* base = dynamic_cast<CCArray*>(reader->getAnimationManager()->getBaseValue(root, "scale"));
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->count(), 3u);
    EXPECT_EQ(static_cast<CCBValue*>(base->objectAtIndex(0))->getFloatValue(), 1.5f);
    EXPECT_EQ(static_cast<CCBValue*>(base->objectAtIndex(1))->getFloatValue(), 3.0f);
    EXPECT_EQ(static_cast<CCBValue*>(base->objectAtIndex(2))->getIntValue(), 1);
}

TEST_F(NodeLoaderTest, LayerIgnoresKeyboardAndMouseSilently)
{
    CcbiWriter w;
    w.noSequences();
    w.nodeHead("CCLayer").u(0).u(2).u(0).prop(9, "isKeyboardEnabled").byte(1).prop(9, "isMouseEnabled").byte(1);
    w.u(0);
    ASSERT_NE(read(w.finish()), nullptr);
    EXPECT_EQ(log(), "");
}

TEST_F(NodeLoaderTest, NestedFileUnderTheRootPathWithExtraPropertiesItDeclares)
{
    // ui/sub/part.ccbi: a root (tag 5) that declares "skew" as overridable.
    CcbiWriter part;
    part.noSequences();
    part.nodeHead("CCNode").u(0).u(1).u(1).prop(6, "tag").s(5).prop(27, "skew").f(0).f(0);
    part.u(0);
    writeFile("ui/sub/part.ccbi", part.finish());

    // The outer file embeds it as "sub/part.ccb" and overrides skew (declared) and rotationX (not).
    CcbiWriter outer;
    outer.noSequences();
    outer.nodeHead("CCNode").u(0).u(0).u(0);
    outer.u(1);
    outer.nodeHead("CCBFile").u(0).u(2).u(2);
    outer.prop(0, "position").f(7).f(8).u(0).prop(23, "ccbFile").str("sub/part.ccb");
    outer.prop(27, "skew").f(30).f(0).prop(5, "rotationX").f(45);
    outer.u(0);
    CCBReader* reader = newReader();
    reader->setRootPath("ui/");
    CCNode* root = read(outer.finish(), reader);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    CCNode* embedded = static_cast<CCNode*>(root->getChildren()->objectAtIndex(0));
    EXPECT_EQ(embedded->getTag(), -1) << "the file node's tag replaces the embedded one";
    EXPECT_EQ(embedded->getPosition().x, 7.0f);
    EXPECT_EQ(embedded->getSkewX(), 30.0f);
    EXPECT_EQ(embedded->getRotationX(), 0.0f);
    // The embedded document's manager is its root's user object.
    EXPECT_NE(dynamic_cast<CCBAnimationManager*>(embedded->getUserObject()), nullptr);
}

TEST_F(NodeLoaderTest, NestedNamesCannotLeaveTheRootsAndSelfNestingStops)
{
    // A file that embeds a file outside the roots, and a file that embeds itself.
    CcbiWriter escape;
    escape.noSequences();
    escape.nodeHead("CCNode").u(0).u(0).u(0).u(1);
    escape.nodeHead("CCBFile").u(0).u(1).u(0).prop(23, "ccbFile").str("../../../etc/passwd");
    escape.u(0);
    CCNode* root = read(escape.finish());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(dynamic_cast<CCNode*>(root->getChildren()->objectAtIndex(0))->getChildrenCount(), 0u);

    CcbiWriter self;
    self.noSequences();
    // Embedded twice per level: without a budget over the whole read this doubles per level.
    self.nodeHead("CCNode").u(0).u(1).u(0).prop(1, "contentSize").f(10).f(10).u(0).u(2);
    for (int i = 0; i < 2; ++i) {
        self.nodeHead("CCBFile").u(0).u(1).u(0).prop(23, "ccbFile").str("loop.ccb");
        self.u(0);
    }
    writeFile("loop.ccbi", self.finish());
    EXPECT_NE(newReader()->readNodeGraphFromFile("loop"), nullptr);
    EXPECT_NE(log().find("nested scene files too deep"), std::string::npos);
}

TEST_F(NodeLoaderTest, ButtonStateNameWithoutItsDigitIsAnUnexpectedProperty)
{
    // "name|" ends where the state digit would be: the name is not read beyond its end.
    CcbiWriter w;
    w.noSequences();
    w.nodeHead("CCControlButton").u(0).u(1).u(0).prop(10, "backgroundSpriteFrame|").str("").str("none.png");
    w.u(0);
    ASSERT_NE(read(w.finish()), nullptr);
    EXPECT_NE(log().find("Unexpected property: 'backgroundSpriteFrame|'!"), std::string::npos);
}

TEST_F(NodeLoaderTest, NestedFilesShareOneNodeDepthBudget)
{
    // A chain of `depth` plain records; the deepest embeds `nested` when one is named.
    auto chain = [](int depth, const std::string& nested) {
        CcbiWriter w;
        w.noSequences();
        for (int i = 0; i < depth; ++i) w.nodeHead("CCNode").u(0).u(0).u(0).u(1);
        if (nested.empty()) {
            w.nodeHead("CCNode").u(0).u(0).u(0).u(0);
        } else {
            w.nodeHead("CCBFile").u(0).u(1).u(0).prop(23, "ccbFile").str(nested);
            w.u(0);
        }
        return w.finish();
    };
    auto depthOf = [](CCNode* node) {
        int depth = 1;
        while (node->getChildrenCount() > 0) {
            node = static_cast<CCNode*>(node->getChildren()->objectAtIndex(0));
            ++depth;
        }
        return depth;
    };
    // Each file alone keeps within the budget; together they go past it.
    const int outerDepth = CCBReader::kMaxNodeDepth - 56;
    writeFile("inner.ccbi", chain(100, ""));
    CCNode* inner = newReader()->readNodeGraphFromFile("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(depthOf(inner), 101);

    CCNode* root = read(chain(outerDepth, "inner.ccb"));
    ASSERT_NE(root, nullptr) << "the outer file stands; only the nested one is refused";
    EXPECT_EQ(depthOf(root), outerDepth + 1) << "the file node stays empty";
    EXPECT_NE(log().find("node records nested too deep"), std::string::npos);
}
