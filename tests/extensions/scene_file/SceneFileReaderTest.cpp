#include "extensions/scene_file/CCBAnimationManager.h"
#include "extensions/scene_file/CCBMemberVariableAssigner.h"
#include "extensions/scene_file/CCBReader.h"
#include "extensions/scene_file/CCBValue.h"
#include "extensions/scene_file/CCNodeLoader.h"
#include "extensions/scene_file/CCNodeLoaderLibrary.h"
#include "extensions/scene_file/CCNodeLoaderListener.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/CCString.h"

#include "SceneFileTestSupport.h"

#include <map>
#include <vector>

using namespace engine;
using namespace engine::extension;
using testsupport::CcbiWriter;
using Bytes = CcbiWriter::Bytes;

namespace {

class SceneFileReaderTest : public scenefiletest::SceneFileTest {};

// A plain node record with one "tag" Integer property and no children.
void taggedNode(CcbiWriter& w, const std::string& cls, int tag, int assignment = 0, const std::string& member = "",
                bool deferred = false)
{
    w.nodeHead(cls, assignment, member, deferred).u(0);
    w.u(1).u(0).prop(6, "tag").s(tag);
    w.u(0);
}

Bytes taggedFile(int tag, bool deferred = false, int assignment = 0)
{
    CcbiWriter w;
    w.noSequences();
    taggedNode(w, "CCNode", tag, assignment, assignment ? "root" : "", deferred);
    return w.finish(5, deferred);
}

struct RecordingAssigner : CCBMemberVariableAssigner {
    std::vector<std::string> members;
    std::map<std::string, CCObject*> custom;
    bool assignMemberVariable(CCObject*, const char* name, CCNode*) override
    {
        members.push_back(name);
        return true;
    }
    bool assignCustomProperty(CCObject*, const char* name, CCObject* value) override
    {
        custom[name] = value;
        return true;
    }
};

// A node that takes its own custom properties.
class CustomNode : public CCNode, public CCBMemberVariableAssigner {
public:
    std::map<std::string, float> floats;
    bool assignMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
    // Takes the "speed..." properties; the others go on to the reader's assigner.
    bool assignCustomProperty(CCObject*, const char* name, CCObject* value) override
    {
        if (std::string(name).rfind("speed", 0) != 0) return false;
        floats[name] = static_cast<CCBValue*>(value)->getFloatValue();
        return true;
    }
};
class CustomNodeLoader : public CCNodeLoader {
protected:
    CCNode* createNode(CCNode*, CCBReader*) override
    {
        auto* node = new CustomNode();
        node->init();
        node->autorelease();
        return node;
    }
};

struct RecordingListener : CCNodeLoaderListener {
    std::vector<int> tags;
    void nodeLoaded(CCNode* node, CCNodeLoader*) override { tags.push_back(node->getTag()); }
};

// A node that takes its own loaded call, in place of the reader's listener.
class ListeningNode : public CCNode, public CCNodeLoaderListener {
public:
    std::vector<int>* heard = nullptr;
    void nodeLoaded(CCNode* node, CCNodeLoader*) override { heard->push_back(node->getTag()); }
};
class ListeningNodeLoader : public CCNodeLoader {
public:
    std::vector<int> heard;

protected:
    CCNode* createNode(CCNode*, CCBReader*) override
    {
        auto* node = new ListeningNode();
        node->init();
        node->heard = &heard;
        node->autorelease();
        return node;
    }
};

}  // namespace

TEST_F(SceneFileReaderTest, TheSmallestFileIsOnePlainNodeWithItsTag)
{
    const Bytes bytes = {0x69, 0x62, 0x63, 0x63, 0x0C, 0x00, 0x06, 0x00, 0x06, 0x43, 0x43, 0x4E, 0x6F, 0x64, 0x65, 0x00,
                         0x03, 0x74, 0x61, 0x67, 0x01, 0x02, 0x01, 0x01, 0x01, 0x02, 0x01, 0x1C, 0x02, 0x00, 0x78, 0x01};
    ASSERT_EQ(bytes.size(), 32u);
    CCBReader* reader = newReader();
    CCNode* root = read(bytes, reader);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 7);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(reader->getAnimationManager()->getRootNode(), root);
    EXPECT_EQ(reader->getAnimationManager()->getRunningSequenceName(), nullptr);
    // After reading, the root's user object is its manager.
    EXPECT_EQ(root->getUserObject(), reader->getAnimationManager());
    // The writer makes the same bytes.
    CcbiWriter w;
    w.noSequences();
    taggedNode(w, "CCNode", 7);
    EXPECT_EQ(w.finish(), bytes);
}

TEST_F(SceneFileReaderTest, HeaderChecks)
{
    Bytes v4 = taggedFile(1);
    v4[4] = 0x14;  // version 4
    EXPECT_EQ(read(v4), nullptr);
    EXPECT_NE(log().find("WARNING! Incompatible ccbi file version (file: 4 reader: 5)"), std::string::npos);

    Bytes magic = taggedFile(1);
    magic[0] = 'x';
    const size_t before = log().size();
    EXPECT_EQ(read(magic), nullptr);
    EXPECT_EQ(log().size(), before) << "a wrong magic is refused without a message";
    EXPECT_EQ(read(Bytes{}), nullptr);
}

TEST_F(SceneFileReaderTest, FileNamesWithAndWithoutTheSuffixOpenTheSameFile)
{
    writeFile("doc.ccbi", taggedFile(3));
    for (const char* name : {"doc", "doc.ccbi"}) {
        CCNode* root = newReader()->readNodeGraphFromFile(name);
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(root->getTag(), 3) << name;
    }
    // The comparison is case-sensitive: "doc.CCBI.ccbi" does not exist.
    EXPECT_EQ(newReader()->readNodeGraphFromFile("doc.CCBI"), nullptr);
    EXPECT_EQ(newReader()->readNodeGraphFromFile(""), nullptr);
}

TEST_F(SceneFileReaderTest, Primitives)
{
    struct Case {
        Bytes bytes;
        float value;
    };
    const Case floats[] = {{{0x03}, 0.5f}, {{0x04, 0x06}, 1.0f}, {{0x05, 0x00, 0x00, 0x80, 0x3F}, 1.0f}, {{0x02}, -1.0f}};
    for (const Case& c : floats) {
        CCBReader* reader = newReader();
        reader->setData(CCData::create(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(reader->readFloat(), c.value);
        EXPECT_FALSE(reader->hasFailed());
    }
    const std::pair<unsigned char, int> ints[] = {{0x01, 0}, {0x02, 1}, {0x06, 2}, {0x0C, 5}};
    for (auto [byte, value] : ints) {
        CCBReader* reader = newReader();
        reader->setData(CCData::create(&byte, 1));
        EXPECT_EQ(reader->readInt(false), value) << int(byte);
    }
    const std::pair<unsigned char, int> signedInts[] = {{0x01, 0}, {0x02, -1}, {0x06, 1}, {0x04, -2}};
    for (auto [byte, value] : signedInts) {
        CCBReader* reader = newReader();
        reader->setData(CCData::create(&byte, 1));
        EXPECT_EQ(reader->readInt(true), value) << int(byte);
    }
    // A NUL inside a string-table entry ends the text; the next entry starts after the length.
    const Bytes strings = {0x00, 0x05, 'a', 'b', 0x00, 'c', 'd', 0x00, 0x02, 'e', 'f'};
    CCBReader* reader = newReader();
    reader->setData(CCData::create(strings.data(), strings.size()));
    EXPECT_EQ(reader->readUTF8(), "ab");
    EXPECT_EQ(reader->readUTF8(), "ef");
    // Past the end: zero and the failure mark.
    EXPECT_EQ(reader->readByte(), 0);
    EXPECT_TRUE(reader->hasFailed());
}

TEST_F(SceneFileReaderTest, IntegersOfEveryWidthReadBackInARowAndShortCodesFail)
{
    // Codes from one to eight bytes long, back to back, so that the last ones are read with
    // fewer than eight bytes left in the data.
    const uint32_t unsignedValues[] = {0, 1, 6, 7, 126, 127, 128, 255, 4094, 65535, 1u << 20, 0x7FFFFFFFu, 0xFFFFFFFEu, 3, 0};
    const int32_t signedValues[] = {0, -1, 1, 63, -64, 1000, -32768, 2147483647, -2147483647, 5};
    CcbiWriter w;
    for (uint32_t v : unsignedValues) w.u(v);
    for (int32_t v : signedValues) w.s(v);
    CCBReader* reader = newReader();
    reader->setData(CCData::create(w.body().data(), w.body().size()));
    for (uint32_t v : unsignedValues) EXPECT_EQ(reader->readInt(false), static_cast<int>(v)) << v;
    for (int32_t v : signedValues) EXPECT_EQ(reader->readInt(true), v) << v;
    EXPECT_FALSE(reader->hasFailed());
    EXPECT_EQ(reader->readByte(), 0) << "every code ends on a byte boundary";
    EXPECT_TRUE(reader->hasFailed());

    const Bytes damaged[] = {
        {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // 32 leading zeros
        {0x00, 0x00, 0x00},                                      // the data ends inside the zeros
        {0x80},                                                  // seven value bits past the end
        {0x00, 0x01},                                            // eight value bits, one byte short
        {},
    };
    for (const Bytes& bytes : damaged) {
        CCBReader* shortReader = newReader();
        shortReader->setData(CCData::create(bytes.data(), bytes.size()));
        EXPECT_EQ(shortReader->readInt(false), 0) << bytes.size();
        EXPECT_TRUE(shortReader->hasFailed()) << bytes.size();
    }
}

TEST_F(SceneFileReaderTest, NodesThatListenTakeTheirOwnLoadedCallAmongNodesThatDoNot)
{
    // Listening and plain nodes alternate, so each class is asked again after the other.
    CcbiWriter w;
    w.noSequences();
    w.nodeHead("CCNode").u(0).u(1).u(0).prop(6, "tag").s(1);
    w.u(4);
    taggedNode(w, "CCNode", 2);
    taggedNode(w, "Listening", 3);
    taggedNode(w, "CCSprite", 4);
    taggedNode(w, "Listening", 5);
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultLibrary();
    auto* loader = new ListeningNodeLoader();
    library->registerLoader("Listening", loader);
    loader->release();
    RecordingListener listener;
    auto* reader = new CCBReader(library, nullptr, nullptr, &listener);
    reader->autorelease();
    ASSERT_NE(read(w.finish(), reader), nullptr);
    EXPECT_EQ(loader->heard, (std::vector<int>{3, 5}));
    EXPECT_EQ(listener.tags, (std::vector<int>{2, 4, 1}));
}

TEST_F(SceneFileReaderTest, KeyframeEasingOptionOnlyForTypesTwoToSeven)
{
    // One sequence; the node animates "rotation" with three keyframes of easing 1, 7 and 8.
    CcbiWriter w;
    w.u(1).f(2).str("main").u(0).s(-1).u(0).u(0);
    w.s(-1);
    w.nodeHead("CCNode").u(1).u(0).u(1).str("rotation").u(5).u(3);
    w.f(0).u(1).f(10);
    w.f(1).u(7).f(0.5f).f(20);
    w.f(2).u(8).f(30);
    w.u(2).u(0).prop(5, "rotation").f(10).prop(6, "tag").s(9);
    w.u(0);
    CCBReader* reader = newReader();
    CCNode* root = read(w.finish(), reader);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 9);
    auto* base = dynamic_cast<CCBValue*>(reader->getAnimationManager()->getBaseValue(root, "rotation"));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getFloatValue(), 10.0f);
}

TEST_F(SceneFileReaderTest, DeferredBindingListsTheRootOutletAndDoesNotAutoPlay)
{
    CcbiWriter w;
    w.u(1).f(1).str("intro").u(0).s(-1).u(0).u(0);
    w.s(0);  // auto-play sequence 0
    taggedNode(w, "CCNode", 4, 1, "rootOutlet", true);
    CCBReader* reader = newReader();
    CCNode* root = read(w.finish(5, true), reader);
    ASSERT_NE(root, nullptr);
    CCBAnimationManager* manager = reader->getAnimationManager();
    ASSERT_EQ(manager->getDocumentOutletNames()->count(), 1u);
    EXPECT_STREQ(static_cast<CCString*>(manager->getDocumentOutletNames()->objectAtIndex(0))->getCString(), "rootOutlet");
    EXPECT_EQ(manager->getDocumentOutletNodes()->objectAtIndex(0), root);
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
    ASSERT_NE(reader->getNodesWithAnimationManagers(), nullptr);
    EXPECT_EQ(reader->getNodesWithAnimationManagers()->count(), 1u);
    // The outlet list holds the root and the root holds its manager: a binding layer breaks
    // the circle once it has taken the outlets.
    root->setUserObject(nullptr);
}

TEST_F(SceneFileReaderTest, OwnerAssignmentWithoutOwnerAssignsNothing)
{
    RecordingAssigner assigner;
    auto* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultLibrary(), &assigner);
    reader->autorelease();
    const size_t before = log().size();
    ASSERT_NE(read(taggedFile(1, false, 2), reader), nullptr);
    EXPECT_TRUE(assigner.members.empty());
    EXPECT_EQ(log().size(), before);

    // With an owner, the reader's assigner gets the outlet.
    auto* second = new CCBReader(CCNodeLoaderLibrary::newDefaultLibrary(), &assigner);
    second->autorelease();
    ASSERT_NE(read(taggedFile(1, false, 2), second, CCNode::create()), nullptr);
    EXPECT_EQ(assigner.members, std::vector<std::string>{"root"});
}

TEST_F(SceneFileReaderTest, CustomPropertiesAndUnexpectedProperties)
{
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultLibrary();
    library->registerLoader("Custom", new CustomNodeLoader());
    library->getLoader("Custom")->release();
    auto* reader = new CCBReader(library);
    reader->autorelease();
    CcbiWriter w;
    w.noSequences();
    w.nodeHead("Custom").u(0).u(2).u(0).prop(7, "speedUp").f(2.5f).prop(8, "life").f(1).f(0.5f);
    w.u(0);
    CCNode* root = read(w.finish(), reader);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(static_cast<CustomNode*>(root)->floats.at("speedUp"), 2.5f);
    EXPECT_NE(log().find("Unexpected property: 'life'!"), std::string::npos);
}

TEST_F(SceneFileReaderTest, OutletsCustomPropertiesAndLoadedCallsOnlyForAFileReadWhole)
{
    // A custom root (owner outlet "panel", custom "level") with a tagged child (owner outlet
    // "first"), then a second child of an unknown class when `damaged`.
    auto file = [](bool damaged) {
        CcbiWriter w;
        w.noSequences();
        w.nodeHead("Custom", 2, "panel").u(0).u(1).u(1).prop(6, "tag").s(1).prop(6, "level").s(3);
        w.u(damaged ? 2 : 1);
        taggedNode(w, "CCNode", 2, 2, "first");
        if (damaged) taggedNode(w, "CCNothing", 3);
        return w.finish();
    };
    for (const bool damaged : {true, false}) {
        CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultLibrary();
        library->registerLoader("Custom", new CustomNodeLoader());
        library->getLoader("Custom")->release();
        RecordingAssigner assigner;
        RecordingListener listener;
        auto* reader = new CCBReader(library, &assigner, nullptr, &listener);
        reader->autorelease();
        CCNode* root = read(file(damaged), reader, CCNode::create());
        if (damaged) {
            // The refused file's nodes go with the next pool drain: nothing may point at them.
            EXPECT_EQ(root, nullptr);
            EXPECT_TRUE(assigner.members.empty());
            EXPECT_TRUE(assigner.custom.empty());
            EXPECT_TRUE(listener.tags.empty());
        } else {
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(assigner.members, (std::vector<std::string>{"panel", "first"}));
            ASSERT_EQ(assigner.custom.count("level"), 1u);
            EXPECT_EQ(static_cast<CCBValue*>(assigner.custom.at("level"))->getIntValue(), 3);
            EXPECT_EQ(listener.tags, (std::vector<int>{2, 1})) << "children before their parent";
        }
    }
}

TEST_F(SceneFileReaderTest, DamagedFilesAreRefusedWhole)
{
    // A layer with a sprite child and a sequence, cut at every length.
    CcbiWriter w;
    w.u(1).f(1).str("main").u(0).s(-1).u(1).f(0.5f).str("ping").u(1).u(0);
    w.s(-1);
    w.nodeHead("CCLayer").u(1).u(0).u(1).str("opacity").u(12).u(2).f(0).u(1).byte(0).f(1).u(1).byte(255);
    w.u(2).u(0).prop(0, "position").f(10).f(20).u(1).prop(6, "tag").s(2);
    w.u(1);
    taggedNode(w, "CCSprite", 5);
    const Bytes whole = w.finish();
    ASSERT_NE(read(whole), nullptr);
    for (size_t n = 0; n < whole.size(); ++n) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<long>(n));
        EXPECT_EQ(read(cut), nullptr) << n;
    }

    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    CcbiWriter unknownClass;
    unknownClass.noSequences();
    taggedNode(unknownClass, "CCNothing", 1);
    CcbiWriter unknownType;
    unknownType.noSequences();
    unknownType.nodeHead("CCNode").u(0).u(2).u(0).prop(40, "odd").prop(6, "tag").s(1);
    unknownType.u(0);
    CcbiWriter hugeCount;
    hugeCount.u(1000000);
    CcbiWriter badIndex;
    badIndex.noSequences();
    badIndex.u(57);  // no string 57
    const Case cases[] = {
        {"unknown class", unknownClass.finish(), "no corresponding node loader for CCNothing"},
        {"unknown property type", unknownType.finish(), "Unexpected property type: '40'!"},
        {"count beyond the data", hugeCount.finish(), "damaged"},
        {"string index beyond the table", badIndex.finish(), "damaged"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.bytes), nullptr) << c.what;
        EXPECT_NE(log().find(c.message), std::string::npos) << c.what;
    }
}

TEST_F(SceneFileReaderTest, SharedLibraryTeardown)
{
    CCNodeLoaderLibrary* first = CCNodeLoaderLibrary::sharedLibrary();
    EXPECT_EQ(CCNodeLoaderLibrary::sharedLibrary(), first);
    EXPECT_EQ(first->count(), 14u);
    CCNodeLoaderLibrary::destroyInstance();
    CCNodeLoaderLibrary::destroyInstance();
    CCNodeLoaderLibrary* second = CCNodeLoaderLibrary::sharedLibrary();
    EXPECT_EQ(second->count(), 14u);
    for (const char* name : {"CCNode", "CCLayer", "CCLayerColor", "CCLayerGradient", "CCSprite", "CCLabelBMFont",
                             "CCLabelTTF", "CCScale9Sprite", "CCScrollView", "CCBFile", "CCMenu", "CCMenuItemImage",
                             "CCControlButton", "CCParticleSystemQuad"})
        EXPECT_NE(second->getLoader(name), nullptr) << name;
    CCNodeLoaderLibrary::purgeSharedLibrary();

    // A reader that holds the shared library keeps it through the teardown.
    auto* reader = new CCBReader(CCNodeLoaderLibrary::sharedLibrary());
    reader->autorelease();
    CCNodeLoaderLibrary::destroyInstance();
    CCNode* root = read(taggedFile(6), reader);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 6);
    EXPECT_NE(CCNodeLoaderLibrary::sharedLibrary(), reader->getNodeLoaderLibrary());
    CCNodeLoaderLibrary::destroyInstance();

    // A name registered twice keeps its first loader.
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultLibrary();
    CCNodeLoader* before = library->getLoader("CCSprite");
    library->registerLoader("CCSprite", CCNodeLoader::loader());
    EXPECT_EQ(library->getLoader("CCSprite"), before);
}
