#include "extensions/csb/BinaryLayoutLoader.h"

#include "tests/support/CsbWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::extension::BinaryLayoutLoader;
using engine::extension::BinaryLayoutNode;
using testsupport::CsbWriter;
using testsupport::CsbWriterNode;
using Bytes = std::vector<unsigned char>;

namespace {

const char* const kDocument = R"({
  "version": "1.2.0",
  "size": {"width": 480, "height": 320.5},
  "visible": true, "hidden": false, "nothing": null,
  "children": [
    {"name": "pane", "tag": 7},
    [1, "two", false],
    "loose"
  ]
})";

Bytes documentFile(bool compress)
{
    rapidjson::Document doc;
    doc.Parse(kDocument);
    return CsbWriter::writeJson(doc, "Root", compress);
}

// The tree as text: name:type=value, children in braces.
std::string dump(BinaryLayoutLoader& loader, const BinaryLayoutNode* node)
{
    std::string out = std::string(node->getName(&loader)) + ":" + std::to_string(node->getType(&loader)) + "=" +
                      node->getValue(&loader);
    const int count = node->getChildCount();
    if (count > 0) {
        out += "{";
        const BinaryLayoutNode* children = node->getChildren(&loader);
        for (int i = 0; i < count; ++i)
            out += (i ? "," : "") + dump(loader, &children[i]);
        out += "}";
    }
    return out;
}

std::uint32_t wordAt(const Bytes& file, std::size_t at)
{
    return file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) | (static_cast<std::uint32_t>(file[at + 3]) << 24);
}

void putWord(Bytes& file, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        file[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

TEST(BinaryLayoutLoader, CompressedAndStoredFilesGiveTheSameTree)
{
    const std::string expected =
        "Root:3={version:5=1.2.0,size:3={width:6=480,height:6=320.5},visible:2=1,hidden:1=0,nothing:0=,"
        "children:4={Root:3={name:5=pane,tag:6=7},:4={:6=1,:5=two,:1=0},:5=loose}}";
    for (bool compress : {false, true}) {
        SCOPED_TRACE(compress ? "compressed" : "stored");
        Bytes file = documentFile(compress);
        BinaryLayoutLoader loader;
        ASSERT_TRUE(loader.readBuffer(file.data(), file.size()));
        // The loader keeps its own copy: the caller's buffer may go.
        Bytes().swap(file);
        std::string tree = dump(loader, loader.getRootNode());
        // Object elements of arrays are named by their kind, which the writer takes from the root.
        EXPECT_EQ(tree, std::string(expected).replace(expected.find("Root:3={name"), 4, ""));
    }
}

TEST(BinaryLayoutLoader, NullTextsOfStringsReadEmptyWithoutTouchingTheCallersBuffer)
{
    CsbWriterNode root;
    root.name = "Root";
    root.children.push_back(CsbWriterNode::value('S', "label", "null"));
    root.children.push_back(CsbWriterNode::value('T', "count", "null"));
    const Bytes file = CsbWriter::write(root, false);
    const Bytes original = file;

    BinaryLayoutLoader loader;
    ASSERT_TRUE(loader.readBuffer(file.data(), file.size()));
    const BinaryLayoutNode* children = loader.getRootNode()->getChildren(&loader);
    // The string and the number share one pool text; the string blanks it on its first read.
    EXPECT_STREQ(children[1].getValue(&loader), "null");
    EXPECT_STREQ(children[0].getValue(&loader), "");
    EXPECT_STREQ(children[0].getValue(&loader), "");
    EXPECT_EQ(file, original);
}

TEST(BinaryLayoutLoader, BooleansAreFalseOnlyForATextBeginningWithZero)
{
    const std::pair<const char*, int> cases[] = {{"0", 1}, {"0.5", 1}, {"1", 2}, {"false", 2}, {"", 2}, {"true", 2}};
    for (const auto& [text, type] : cases) {
        SCOPED_TRACE(text);
        CsbWriterNode root;
        root.name = "Root";
        root.children.push_back(CsbWriterNode::value('O', "a", text));
        root.children.push_back(CsbWriterNode::value('P', "b", text));
        CsbWriterNode list = CsbWriterNode::value('R', "list", "");
        list.children.push_back(CsbWriterNode::value('P', "", text));
        root.children.push_back(list);
        const Bytes file = CsbWriter::write(root, false);
        BinaryLayoutLoader loader;
        ASSERT_TRUE(loader.readBuffer(file.data(), file.size()));
        const BinaryLayoutNode* c = loader.getRootNode()->getChildren(&loader);
        EXPECT_EQ(c[0].getType(&loader), type);
        EXPECT_EQ(c[1].getType(&loader), type);
        EXPECT_EQ(c[2].getChildren(&loader)[0].getType(&loader), type);
        // A value node's count byte is its type, not a child count.
        EXPECT_EQ(c[2].getChildren(&loader)[0].getChildCount(), 0);
        EXPECT_EQ(c[2].getChildren(&loader)[0].getChildren(&loader), nullptr);
    }
}

TEST(BinaryLayoutLoader, ASecondReadKeepsTheFirstFile)
{
    const Bytes first = documentFile(true);
    CsbWriterNode other;
    other.name = "Other";
    const Bytes second = CsbWriter::write(other, false);
    BinaryLayoutLoader loader;
    EXPECT_EQ(loader.getRootNode(), nullptr);
    ASSERT_TRUE(loader.readBuffer(first.data(), first.size()));
    EXPECT_TRUE(loader.readBuffer(second.data(), second.size()));
    EXPECT_STREQ(loader.getRootNode()->getName(&loader), "Root");
}

TEST(BinaryLayoutLoader, DamagedFilesAreRefusedAndLeaveTheLoaderEmpty)
{
    const Bytes good = documentFile(false);
    const std::uint32_t attributes = wordAt(good, 76), nodes = wordAt(good, 80), pool = wordAt(good, 84);
    const std::size_t root = BinaryLayoutLoader::kHeaderSize + nodes;
    const std::size_t block = good.size() - BinaryLayoutLoader::kHeaderSize;
    const std::function<void(Bytes&)> damages[] = {
        [](Bytes& f) { f.resize(87); },
        [&](Bytes& f) { putWord(f, 84, static_cast<std::uint32_t>(block + 1)); },  // pool past the block
        [&](Bytes& f) { putWord(f, 80, pool); },                                  // no room for the root
        [&](Bytes& f) { putWord(f, 76, nodes + 1); },                             // areas out of order
        [&](Bytes& f) { putWord(f, root + 12, pool - nodes); },                   // children past the node area
        [&](Bytes& f) { putWord(f, root + 12, 0); },                              // a child is its own parent
        [&](Bytes& f) { putWord(f, root + 8, static_cast<std::uint32_t>(block - pool)); },  // text past the pool
        [&](Bytes& f) { f.back() = 'x'; },                                        // last text unterminated
        [&](Bytes& f) { f[root] = 0x40; },                                        // object index past the table
        [&](Bytes& f) { f[root + 2] = 0x7f; f[root + 3] = 0; },                   // attribute past the area
        [&](Bytes& f) { putWord(f, BinaryLayoutLoader::kHeaderSize + 8, attributes); },    // attributes past the area
    };
    int i = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(i++);
        Bytes file = good;
        damage(file);
        BinaryLayoutLoader loader;
        EXPECT_FALSE(loader.readBuffer(file.data(), file.size()));
        EXPECT_EQ(loader.getRootNode(), nullptr);
        // The loader stays usable for a sound file.
        EXPECT_TRUE(loader.readBuffer(good.data(), good.size()));
    }
}

TEST(BinaryLayoutLoader, CompressedSizesMustMatchWhatZlibProduces)
{
    const Bytes good = documentFile(true);
    const std::uint32_t inflated = wordAt(good, 64);
    const std::uint32_t compressed = wordAt(good, 68);
    const std::pair<std::size_t, std::uint32_t> damages[] = {
        {64, inflated + 1},
        {64, inflated - 1},
        {64, static_cast<std::uint32_t>(BinaryLayoutLoader::kMaxDataBlockSize + 1)},
        {64, 0},
        {68, compressed + 1},
        {68, compressed - 1},
    };
    for (const auto& [at, value] : damages) {
        SCOPED_TRACE(std::to_string(at) + "=" + std::to_string(value));
        Bytes file = good;
        putWord(file, at, value);
        BinaryLayoutLoader loader;
        EXPECT_FALSE(loader.readBuffer(file.data(), file.size()));
    }
}

// Every truncation fails; every single-byte change fails or gives a tree that walks inside the
// block (the sanitizers watch the walk).
TEST(BinaryLayoutLoader, TruncatedAndCorruptedFilesNeverReadOutsideTheBlock)
{
    for (bool compress : {false, true}) {
        const Bytes good = documentFile(compress);
        for (std::size_t n = 0; n < good.size(); ++n) {
            auto copy = std::make_unique<unsigned char[]>(n + 1);
            std::memcpy(copy.get(), good.data(), n);
            BinaryLayoutLoader loader;
            EXPECT_FALSE(loader.readBuffer(copy.get(), n)) << n;
        }
        int accepted = 0;
        for (std::size_t at = 64; at < good.size(); ++at) {
            for (unsigned char v : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
                Bytes file = good;
                if (file[at] == v)
                    continue;
                file[at] = v;
                BinaryLayoutLoader loader;
                if (loader.readBuffer(file.data(), file.size())) {
                    ++accepted;
                    EXPECT_FALSE(dump(loader, loader.getRootNode()).empty());
                }
            }
        }
        EXPECT_GT(accepted, 0);  // changed texts and letters are still sound files
    }
}

}  // namespace
