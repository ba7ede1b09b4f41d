#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/fileformat/EffectFile.h"
#include "Classes/effect/bm/fileformat/EffectFileLayout.h"
#include "Classes/effect/bm/math/Curve.h"
#include "tests/Classes/effect/bm/fileformat/RefusalLog.h"
#include "tests/support/EffectFileWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ml::bm;
using namespace ml::bm::fileformat::bmb;
using namespace testsupport;

namespace {

// A root with a quad (two curves, a texture name and a pattern) and a null node holding a drag
// field and a reference node; names in every table; one entry of each tag in the header list.
BmbFile SampleFile()
{
    BmbFile f;
    f.names[0] = {"sky", "@backbuffer", "ember"};
    f.names[1] = {"rock"};
    f.names[2] = {"spark"};
    f.names[3] = {"burst"};
    f.prerunFrames = 12;
    f.extraValue = -7;
    f.lifeFrames = 90;
    f.sortPrimitives = 1;
    f.list = {{"label", 2, "glow", {}, 0}, {"blob", 3, "", EffectBytes(16, 0xAB), 0}, {"plain", 9, "", {}, 1234}};
    BmbNode quad;
    quad.kind = 2;
    quad.strings[1408] = "sky";
    quad.curves[1704] = {bmbKey1(0, 0), bmbKey1(1, 10)};
    quad.curves[1752] = {BmbKey{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}, 0.5f}};
    quad.patterns[2240] = EffectBytes(40, 1);
    quad.list = {{"tint", 4, "", EffectBytes(4, 2), 0}};
    BmbNode drag;
    drag.kind = 13;
    drag.curves[96] = {bmbKey1(0, 1)};
    BmbNode reference;
    reference.kind = 17;
    reference.strings[48] = "burst";
    BmbNode null;
    null.kind = 0;
    null.children = {drag, reference};
    f.root.children = {quad, null};
    return f;
}

const unsigned char* Pointer(const unsigned char* record, std::size_t field) { return LoadPointer(record, field); }

} // namespace

TEST(EffectFile, BuilderFileChecksRelocatesAndReadsThroughItsPointers)
{
    BmbImage built = BmbWriter::write(SampleFile());
    EffectBytes& bytes = built.bytes;
    ASSERT_TRUE(RelocateEffectFile(bytes.data(), bytes.size()));
    const unsigned char* base = bytes.data();
    const unsigned char* strings = base + built.stringArea;
    const unsigned char* tables = base + built.dataArea;
    EXPECT_TRUE(IsEffectFileRelocated(base));
    ASSERT_EQ(GetNodeList(base), base + 96);

    // Children sit at node + size and after each sibling's subtree, and the tables hold them.
    const std::vector<std::size_t>& at = built.nodeOffsets;
    ASSERT_EQ(at.size(), 5u);
    const unsigned char* root = base + at[0];
    EXPECT_EQ(Pointer(Pointer(root, 24), 0), base + at[1]);
    EXPECT_EQ(Pointer(Pointer(root, 24), 8), base + at[2]);
    const unsigned char* null = base + at[2];
    EXPECT_EQ(Pointer(Pointer(null, 24), 0), base + at[3]);
    EXPECT_EQ(Pointer(Pointer(null, 24), 8), base + at[4]);

    // Strings point into the string area; -1 became null; curves and patterns into the data area.
    const unsigned char* quad = base + at[1];
    EXPECT_STREQ(reinterpret_cast<const char*>(Pointer(quad, 1408)), "sky");
    EXPECT_EQ(Pointer(quad, 1424), nullptr);
    EXPECT_EQ(Pointer(quad, 1672), nullptr);
    EXPECT_EQ(Pointer(quad, 24), nullptr);
    EXPECT_FLOAT_EQ(Curve<1>::At(quad + 1696).Value(0.5f)[0], 5.0f);
    EXPECT_FLOAT_EQ(Curve<3>::At(quad + 1744).Value(0.0f)[2], 3.0f);
    EXPECT_GE(Pointer(quad, 2240), tables);
    EXPECT_EQ(Pointer(base + at[4], 48), strings + built.stringOffsets.at("burst"));

    // The header's list: the array, names and values by tag (others untouched).
    const unsigned char* head = tables + LoadField<std::uint32_t>(base, 64);
    const unsigned char* entries = Pointer(head, 8);
    EXPECT_STREQ(reinterpret_cast<const char*>(Pointer(entries, 0)), "label");
    EXPECT_STREQ(reinterpret_cast<const char*>(Pointer(entries, 16)), "glow");
    EXPECT_EQ(Pointer(entries + 24, 16)[0], 0xAB);
    EXPECT_EQ(LoadField<std::int64_t>(entries + 48, 16), 1234);
    // A node's own list too.
    EXPECT_STREQ(reinterpret_cast<const char*>(Pointer(Pointer(quad, 1632), 0)), "tint");
}

TEST(EffectFile, NodeOfEveryKindRelocatesEachOfItsReferences)
{
    BmbImage built = BmbWriter::write(bmbEveryKindFile());
    ASSERT_TRUE(RelocateEffectFile(built.bytes.data(), built.bytes.size()));
    const unsigned char* tables = built.bytes.data() + built.dataArea;
    for (std::size_t n = 2; n < built.nodeOffsets.size(); ++n) {
        const unsigned char* node = built.bytes.data() + built.nodeOffsets[n];
        const NodeLayout& layout = LayoutOfKind(LoadField<std::int32_t>(node, 0));
        SCOPED_TRACE(layout.kind);
        EXPECT_STREQ(reinterpret_cast<const char*>(Pointer(node, layout.strings[0])), "sky");
        for (std::size_t d = 0; d < layout.dataCount; ++d) {
            EXPECT_GE(Pointer(node, layout.data[d].offset), tables);
            if (layout.data[d].kind == DataRefKind::Curve1) {
                EXPECT_FLOAT_EQ(Curve<1>::At(node + layout.data[d].offset - 8).Value(0.75f)[0], 3.0f);
            }
            if (layout.data[d].kind == DataRefKind::Curve3) {
                EXPECT_FLOAT_EQ(Curve<3>::At(node + layout.data[d].offset - 8).Value(0.5f)[1], 2.0f);
            }
        }
        if (layout.propertyList >= 0) {
            EXPECT_STREQ(reinterpret_cast<const char*>(Pointer(Pointer(node, layout.propertyList + 8), 0)), "tint");
        }
    }
}

TEST(EffectFile, ReferenceOfZeroDesignatesTheStartOfItsArea)
{
    BmbFile f;
    f.list = {{"first", 2, "first", {}, 0}};
    BmbImage built = BmbWriter::write(f);
    ASSERT_EQ(built.stringOffsets.at("first"), 0);
    ASSERT_TRUE(RelocateEffectFile(built.bytes.data(), built.bytes.size()));
    const unsigned char* head = built.bytes.data() + built.dataArea + LoadField<std::uint32_t>(built.bytes.data(), 64);
    EXPECT_EQ(Pointer(Pointer(head, 8), 0), built.bytes.data() + built.stringArea);
}

TEST(EffectFile, RelocateChildrenPlacesEachChildAfterTheLastSubtree)
{
    // Two leaf records of 104 and 73 bytes (the least sizes of a drag field and a reference node).
    BmbFile f;
    BmbNode drag, reference;
    drag.kind = 13;
    reference.kind = 17;
    f.root.children = {drag, reference};
    BmbImage built = BmbWriter::write(f);
    ASSERT_TRUE(CheckEffectFile(built.bytes.data(), built.bytes.size()));
    unsigned char* base = built.bytes.data();
    unsigned char* strings = base + built.stringArea;
    unsigned char* tables = base + built.dataArea;
    unsigned char* root = base + 96;
    // The root's own fields first, as the walk does, then its children.
    StoreField<std::uint64_t>(root, 24, reinterpret_cast<std::uintptr_t>(tables + LoadField<std::int64_t>(root, 24)));
    EXPECT_EQ(RelocateChildren(root, strings, tables), 177u);
    EXPECT_EQ(Pointer(Pointer(root, 24), 0), root + 756);
    EXPECT_EQ(Pointer(Pointer(root, 24), 8), root + 756 + 104);
}

TEST(EffectFile, HeaderGettersAnswerOnlyForAnEffectHeader)
{
    BmbFile f = SampleFile();
    f.sortByOrder = 1;
    EffectBytes bytes = BmbWriter::write(f).bytes;
    const unsigned char* h = bytes.data();
    EXPECT_TRUE(IsEffectFile(h));
    EXPECT_EQ(HeaderPrerunFrames(h), 12);
    EXPECT_EQ(HeaderLifeFrames(h), 90);
    EXPECT_EQ(HeaderExtraValue(h), -7);
    EXPECT_TRUE(HeaderSortPrimitives(h));
    EXPECT_TRUE(HeaderSortByOrder(h));
    EXPECT_EQ(GetNameEncoding(h), 1);
    EXPECT_EQ(GetTextureCount(h), 3u);
    EXPECT_EQ(GetModelCount(h), 1u);
    EXPECT_EQ(GetThirdNameCount(h), 1u);
    EXPECT_EQ(GetEffectCount(h), 1u);
    // Names only once checked and relocated.
    EXPECT_EQ(GetTextureName(h, 0), nullptr);

    for (auto bad : {std::function<void(EffectBytes&)>([](EffectBytes& b) { b[0] = 'X'; }),
                     std::function<void(EffectBytes&)>([](EffectBytes& b) { patchBytes<std::int32_t>(b, 4, 80); })}) {
        EffectBytes copy = bytes;
        bad(copy);
        RefusalLog log;
        EXPECT_FALSE(RelocateEffectFile(copy.data(), copy.size()));
        EXPECT_EQ(RefusalLog::lines().size(), 1u);
        const unsigned char* c = copy.data();
        EXPECT_FALSE(IsEffectFile(c));
        EXPECT_FALSE(IsEffectFileRelocated(c));
        EXPECT_EQ(GetNodeList(c), nullptr);
        EXPECT_EQ(GetNameEncoding(c), 0);
        EXPECT_EQ(GetTextureCount(c), 0u);
        EXPECT_EQ(HeaderPrerunFrames(c), 0);
        EXPECT_EQ(HeaderLifeFrames(c), 0);
        EXPECT_EQ(HeaderExtraValue(c), 0);
        EXPECT_FALSE(HeaderSortPrimitives(c));
        EXPECT_FALSE(HeaderSortByOrder(c));
    }
    EXPECT_EQ(HeaderPrerunFrames(nullptr), 0);
    EXPECT_FALSE(HeaderSortByOrder(nullptr));
}

TEST(EffectFile, NamesByIndexAndByHashWhateverTheirStoredOrder)
{
    BmbImage built = BmbWriter::write(SampleFile());
    unsigned char* image = built.bytes.data();
    ASSERT_TRUE(RelocateEffectFile(image, built.bytes.size()));
    EXPECT_STREQ(GetTextureName(image, 1), "@backbuffer");
    EXPECT_STREQ(GetModelName(image, 0), "rock");
    EXPECT_STREQ(GetThirdName(image, 0), "spark");
    EXPECT_STREQ(GetEffectName(image, 0), "burst");
    EXPECT_EQ(GetTextureName(image, -1), nullptr);
    EXPECT_EQ(GetTextureName(image, 3), nullptr);
    EXPECT_EQ(GetModelName(image, 1), nullptr);

    NameIndex index;
    ASSERT_TRUE(BuildNameIndex(image, kTextureNames, index));
    EXPECT_EQ(FindName(index, NameHash("ember", 1)), 2);
    EXPECT_EQ(FindName(index, NameHash("sky", 1)), 0);
    // The special prefix is not part of the hash.
    EXPECT_EQ(FindName(index, NameHash("backbuffer", 1)), 1);
    EXPECT_EQ(FindName(index, NameHash("moss", 1)), -1);
    for (std::uint32_t i = 1; i < index.count; ++i) EXPECT_LE(index.entries[i - 1].hash, index.entries[i].hash);
    // Equal hashes keep file order, so the first is found.
    NameIndex twins;
    twins.count = 2;
    twins.entries[0] = {5, 3};
    twins.entries[1] = {5, 1};
    EXPECT_EQ(FindName(twins, 5), 3);
}

TEST(EffectFile, SixteenBitNamesSkipATwoBytePrefix)
{
    BmbFile f;
    f.wideNames = true;
    f.names[0] = {std::string("@\x01" "AB", 4), std::string("CDEF", 4)};
    BmbImage built = BmbWriter::write(f);
    unsigned char* image = built.bytes.data();
    ASSERT_TRUE(RelocateEffectFile(image, built.bytes.size()));
    EXPECT_EQ(GetNameEncoding(image), 2);
    const char* name = GetTextureName(image, 0);
    EXPECT_EQ(SkipSpecialPrefix(name, 2), name + 2);
    EXPECT_EQ(NameHash(name, 2), bmbNameHash(std::string("@\x01" "AB", 4), true));
    NameIndex index;
    ASSERT_TRUE(BuildNameIndex(image, kTextureNames, index));
    EXPECT_EQ(FindName(index, bmbNameHash("CDEF", true)), 1);
}

TEST(EffectFile, StateBitFromTheFileIsNotTakenForARelocation)
{
    BmbFile f = SampleFile();
    f.state = 1;
    BmbImage built = BmbWriter::write(f);
    unsigned char* image = built.bytes.data();
    EXPECT_FALSE(IsEffectFileRelocated(image));
    EXPECT_EQ(GetNodeList(image), nullptr);
    ASSERT_TRUE(RelocateEffectFile(image, built.bytes.size()));
    const unsigned char* quad = image + built.nodeOffsets[1];
    const unsigned char* name = Pointer(quad, 1408);
    EXPECT_STREQ(reinterpret_cast<const char*>(name), "sky");
    // A second call on the relocated buffer changes nothing.
    const EffectBytes once = built.bytes;
    ASSERT_TRUE(RelocateEffectFile(image, built.bytes.size()));
    EXPECT_EQ(built.bytes, once);
    // A copy of a relocated image is a different buffer: its mark does not match, and its
    // pointers are no offsets, so it is refused.
    EffectBytes copy = once;
    RefusalLog log;
    EXPECT_FALSE(IsEffectFileRelocated(copy.data()));
    EXPECT_FALSE(RelocateEffectFile(copy.data(), copy.size()));
}

TEST(EffectFile, EveryFaultIsRefusedWithOneLineAndTheImageUntouched)
{
    const BmbImage sample = BmbWriter::write(SampleFile());
    const std::size_t quad = sample.nodeOffsets[1];
    const std::size_t drag = sample.nodeOffsets[3];
    const std::size_t list = sample.dataArea + peekBytes<std::uint32_t>(sample.bytes, 64);
    const std::size_t dataSize = sample.bytes.size() - sample.dataArea;
    const std::size_t stringSize = sample.dataArea - sample.stringArea;
    struct Fault {
        const char* name;
        std::function<void(EffectBytes&)> apply;
    };
    const Fault faults[] = {
        {"truncated header", [](EffectBytes& b) { b.resize(95); }},
        {"truncated records", [](EffectBytes& b) { b.resize(800); }},
        {"string area past the end", [](EffectBytes& b) { patchBytes<std::uint32_t>(b, 88, std::uint32_t(b.size() + 1)); }},
        {"data area inside the records", [](EffectBytes& b) { patchBytes<std::uint32_t>(b, 92, 500); }},
        {"65 texture names", [](EffectBytes& b) { patchBytes<std::uint32_t>(b, 16, 65); }},
        {"name table past the data area", [=](EffectBytes& b) { patchBytes<std::uint32_t>(b, 32, std::uint32_t(dataSize - 8)); }},
        {"name past the string area", [=](EffectBytes& b) {
             patchBytes<std::int64_t>(b, sample.dataArea + peekBytes<std::uint32_t>(b, 36), std::int64_t(stringSize));
         }},
        {"null name in a name table", [=](EffectBytes& b) { patchBytes<std::int64_t>(b, sample.dataArea + peekBytes<std::uint32_t>(b, 36), -1); }},
        {"name without terminator", [=](EffectBytes& b) {
             for (std::size_t i = sample.stringArea; i < sample.dataArea; ++i) b[i] = 'a';
         }},
        {"file name with a slash", [=](EffectBytes& b) { b[sample.stringArea + sample.stringOffsets.at("rock") + 1] = '/'; }},
        {"file name with a backslash", [=](EffectBytes& b) { b[sample.stringArea + sample.stringOffsets.at("rock") + 1] = '\\'; }},
        {"file name with dots", [=](EffectBytes& b) {
             b[sample.stringArea + sample.stringOffsets.at("rock") + 1] = '.';
             b[sample.stringArea + sample.stringOffsets.at("rock") + 2] = '.';
         }},
        {"negative reference", [=](EffectBytes& b) { patchBytes<std::int64_t>(b, quad + 1408, -2); }},
        {"reference far past its area", [=](EffectBytes& b) { patchBytes<std::int64_t>(b, quad + 1408, std::int64_t(1) << 62); }},
        {"keys past the data area", [=](EffectBytes& b) { patchBytes<std::uint32_t>(b, quad + 1696, 4000); }},
        {"4097 keys", [=](EffectBytes& b) { patchBytes<std::uint32_t>(b, quad + 1696, 4097); }},
        {"keys counted behind a null reference", [=](EffectBytes& b) { patchBytes<std::uint32_t>(b, quad + 1664, 2); }},
        {"negative pattern count", [=](EffectBytes& b) { patchBytes<std::int16_t>(b, quad + 2234, -1); }},
        {"record shorter than its kind", [=](EffectBytes& b) { patchBytes<std::int32_t>(b, quad + 4, 2307); }},
        {"negative record size", [=](EffectBytes& b) { patchBytes<std::int32_t>(b, quad + 4, -8); }},
        {"record past the records", [=](EffectBytes& b) { patchBytes<std::int32_t>(b, drag + 4, 1 << 20); }},
        {"4097 children", [](EffectBytes& b) { patchBytes<std::uint32_t>(b, 96 + 8, 4097); }},
        {"more children iterated than stored", [](EffectBytes& b) { patchBytes<std::uint32_t>(b, 96 + 16, 3); }},
        {"children behind a null child table", [=](EffectBytes& b) { patchBytes<std::int64_t>(b, 96 + 24, -1); }},
        {"child tables overlap", [=](EffectBytes& b) {
             patchBytes<std::int64_t>(b, sample.nodeOffsets[2] + 24, peekBytes<std::int64_t>(b, 96 + 24));
         }},
        {"list entries overlap a child table", [=](EffectBytes& b) {
             patchBytes<std::int64_t>(b, list + 8, peekBytes<std::int64_t>(b, 96 + 24));
         }},
        {"list longer than 4096", [=](EffectBytes& b) { patchBytes<std::uint32_t>(b, list, 4097); }},
        {"list value past the data area", [=](EffectBytes& b) {
             patchBytes<std::int64_t>(b, sample.dataArea + peekBytes<std::int64_t>(b, list + 8) + 24 + 16, std::int64_t(dataSize));
         }},
        {"life beyond 200000 frames", [](EffectBytes& b) { patchBytes<std::int32_t>(b, 80, 200001); }},
        {"start delay below -200000 frames", [=](EffectBytes& b) { patchBytes<std::int32_t>(b, quad + 1460, -200001); }},
        {"larger than 16 MiB", [](EffectBytes& b) { b.resize((16u << 20) + 1); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        EffectBytes bytes = sample.bytes;
        fault.apply(bytes);
        const EffectBytes before = bytes;
        RefusalLog log;
        EXPECT_FALSE(RelocateEffectFile(bytes.data(), bytes.size()));
        EXPECT_EQ(RefusalLog::lines().size(), 1u);
        EXPECT_EQ(bytes, before);
    }
}

TEST(EffectFile, DepthOf32IsTakenAnd33Refused)
{
    for (int depth : {32, 33}) {
        BmbFile f;
        BmbNode* n = &f.root;
        for (int i = 0; i < depth; ++i) {
            n->children.resize(1);
            n = &n->children[0];
        }
        EffectBytes bytes = BmbWriter::write(f).bytes;
        RefusalLog log;
        EXPECT_EQ(RelocateEffectFile(bytes.data(), bytes.size()), depth == 32) << depth;
    }
}

TEST(EffectFile, BuilderRefusesTwoNamesOfEqualHash)
{
    BmbFile f;
    f.names[1] = {"rock", "rock"};
    EXPECT_THROW(BmbWriter::write(f), std::invalid_argument);
    f.names[1] = {"@rock", "rock"};
    EXPECT_THROW(BmbWriter::write(f), std::invalid_argument);
}

TEST(EffectFile, BuilderAndRuntimeAgreeOnEveryKindsFields)
{
    std::size_t count = 0;
    const NodeLayout* layouts = AllLayouts(&count);
    ASSERT_EQ(count, bmbKindFields().size());
    for (std::size_t i = 0; i < count; ++i) {
        const NodeLayout& runtime = layouts[i];
        const BmbKindFields& builder = bmbKindFields()[i];
        SCOPED_TRACE(runtime.kind);
        EXPECT_EQ(runtime.kind, builder.kind);
        EXPECT_EQ(&LayoutOfKind(runtime.kind == -1 ? 0 : runtime.kind), &runtime);
        EXPECT_EQ(runtime.minimumSize, builder.minSize);
        EXPECT_EQ(runtime.propertyList, builder.list);
        ASSERT_EQ(runtime.stringCount, builder.strings.size());
        for (std::size_t s = 0; s < runtime.stringCount; ++s) EXPECT_EQ(runtime.strings[s], builder.strings[s]);
        ASSERT_EQ(runtime.dataCount, builder.data.size());
        for (std::size_t d = 0; d < runtime.dataCount; ++d) {
            EXPECT_EQ(runtime.data[d].offset, builder.data[d].first);
            const int width = runtime.data[d].kind == DataRefKind::Curve1 ? 1 : runtime.data[d].kind == DataRefKind::Curve3 ? 3 : 0;
            EXPECT_EQ(width, builder.data[d].second) << runtime.data[d].offset;
        }
    }
    // Kinds without a layout of their own read as the generic record.
    for (int kind : {0, 1, 8, 16, 18, -5}) EXPECT_EQ(LayoutOfKind(kind).kind, -1);
}
