#include "platform/cri_fs/CriFs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

class CriFsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        crifs::finalizeLibrary();
        crifs::testControl().reset();
        ASSERT_TRUE(crifs::initializeLibrary(crifs::CriFsConfig()));
        binder = crifs::createBinder();
        ASSERT_NE(0u, binder);
    }
    void TearDown() override
    {
        crifs::finalizeLibrary();
        crifs::testControl().reset();
    }

    crifs::BindId bindNow(const std::string& path, int kind = crifs::kBindArchive, int priority = 0)
    {
        crifs::BindId id = 0;
        EXPECT_TRUE(crifs::bind(binder, 0, path, kind, &id));
        crifs::setPriority(id, priority);
        while (crifs::getBindStatus(id) == crifs::BindStatus::Binding) crifs::executeMain();
        return id;
    }
    std::string loadNow(const std::string& path, crifs::LoadCallback callback = nullptr, void* object = nullptr)
    {
        crifs::ContentsInfo info;
        if (!crifs::findFile(binder, path, &info)) return "<missing>";
        std::string out(info.size, '\0');
        const crifs::LoaderHn loader = crifs::createLoader(binder);
        crifs::setLoadCallback(loader, callback, object);
        EXPECT_TRUE(crifs::load(loader, path, 0, info.size, out.data()));
        while (crifs::getLoaderStatus(loader) == crifs::LoaderStatus::Loading) crifs::executeMain();
        const bool ok = crifs::getLoaderStatus(loader) == crifs::LoaderStatus::Complete;
        crifs::destroyLoader(loader);
        return ok ? out : "<error>";
    }

    testsupport::TempDir dir;
    crifs::BinderHn binder = 0;
};

TEST_F(CriFsTest, BindsAtALaterStepThenFindsSizesAndLoads)
{
    crifs::ArchiveWriter w;
    w.addFile("image/a.png", "alpha-bytes", "", "title", "hd");
    w.addFile("layout/b.csv", "1,2\n3,4\n", "key", "title", "");
    const std::string path = dir.write("base.cpk", w.bytes());

    crifs::testControl().setBindSteps(2);
    crifs::BindId id = 0;
    ASSERT_TRUE(crifs::bind(binder, 0, path, crifs::kBindArchive, &id));
    EXPECT_EQ(crifs::BindStatus::Binding, crifs::getBindStatus(id));
    EXPECT_FALSE(crifs::findFile(binder, "image/a.png", nullptr));
    crifs::executeMain();
    EXPECT_EQ(crifs::BindStatus::Binding, crifs::getBindStatus(id));
    crifs::executeMain();
    ASSERT_EQ(crifs::BindStatus::Complete, crifs::getBindStatus(id));

    crifs::ContentsInfo info;
    ASSERT_TRUE(crifs::findFile(binder, "layout/b.csv", &info));
    EXPECT_EQ(8u, info.size);
    EXPECT_EQ("key", info.userString);
    EXPECT_EQ("title", info.group);
    std::int64_t size = 0;
    EXPECT_TRUE(crifs::getFileSize(binder, "image/a.png", &size));
    EXPECT_EQ(11, size);
    EXPECT_FALSE(crifs::findFile(binder, "image/none.png", nullptr));
    EXPECT_EQ("alpha-bytes", loadNow("image/a.png"));

    // The callback sees the bytes in place; a non-zero answer fails the load.
    auto upper = [](void* object, unsigned char* data, std::uint64_t n) {
        for (std::uint64_t i = 0; i < n; ++i) data[i] = static_cast<unsigned char>(std::toupper(data[i]));
        return *static_cast<int*>(object);
    };
    int answer = 0;
    EXPECT_EQ("ALPHA-BYTES", loadNow("image/a.png", upper, &answer));
    answer = -1;
    EXPECT_EQ("<error>", loadNow("image/a.png", upper, &answer));

    EXPECT_TRUE(crifs::unbind(id));
    EXPECT_FALSE(crifs::findFile(binder, "image/a.png", nullptr));
}

TEST_F(CriFsTest, HigherPriorityIsSearchedFirst)
{
    crifs::ArchiveWriter first, second;
    first.addFile("same.txt", "first");
    second.addFile("same.txt", "second");
    const crifs::BindId a = bindNow(dir.write("a.cpk", first.bytes()), crifs::kBindArchive, 0);
    const crifs::BindId b = bindNow(dir.write("b.cpk", second.bytes()), crifs::kBindArchive, 1);
    EXPECT_EQ("second", loadNow("same.txt"));
    crifs::setPriority(a, 100000000);
    EXPECT_EQ("first", loadNow("same.txt"));
    crifs::unbind(a);
    EXPECT_EQ("second", loadNow("same.txt"));
    (void)b;
}

TEST_F(CriFsTest, DamagedArchivesFailToBind)
{
    crifs::ArchiveWriter good;
    good.addFile("ok.txt", "fine");
    struct Case {
        const char* name;
        std::string bytes;
    };
    crifs::ArchiveWriter outside, climbing, rooted, cut, twice, repeated, overlapping;
    outside.addFile("ok.txt", "fine");
    outside.breakOffset(0);
    climbing.addFile("../escape.txt", "x");
    rooted.addFile("/etc/name", "x");
    cut.addFile("ok.txt", "fine and long");
    cut.truncate(3);
    twice.addFile("ok.txt", "fine", "", "g");
    twice.addFile("ok.txt", "also", "", "h");
    repeated.addFile("ok.txt", "fine", "", "g");
    repeated.repeatEntry(0, 3);
    overlapping.addFile("ok.txt", "fine", "", "g");
    overlapping.addFile("other.txt", "more", "", "h");
    overlapping.overlapEntry(1, 0);
    std::string badMagic = good.bytes();
    badMagic[0] = 'X';
    std::string bigTable = good.bytes();
    bigTable[12] = '\xFF';
    bigTable[13] = '\xFF';
    const Case cases[] = {
        {"offset outside", outside.bytes()}, {"dot-dot name", climbing.bytes()},
        {"leading slash", rooted.bytes()},  {"truncated", cut.bytes()},
        {"magic", badMagic},                {"table size", bigTable},
        {"empty", std::string()},           {"header only", good.bytes().substr(0, 10)},
        {"path twice", twice.bytes()},      {"entry repeated", repeated.bytes()},
        {"bytes overlap", overlapping.bytes()},
    };
    for (const Case& c : cases) {
        const crifs::BindId id = bindNow(dir.write("bad.cpk", c.bytes));
        EXPECT_EQ(crifs::BindStatus::Error, crifs::getBindStatus(id)) << c.name;
        EXPECT_FALSE(crifs::findFile(binder, "ok.txt", nullptr)) << c.name;
        crifs::unbind(id);
    }
    EXPECT_EQ(crifs::BindStatus::Error, crifs::getBindStatus(bindNow(dir.file("missing.cpk"))));
    EXPECT_EQ(crifs::BindStatus::Complete, crifs::getBindStatus(bindNow(dir.write("good.cpk", good.bytes()))));
}

TEST_F(CriFsTest, InjectedFaults)
{
    crifs::ArchiveWriter w;
    w.addFile("f.txt", "text");
    crifs::testControl().failBindsContaining("broken");
    EXPECT_EQ(crifs::BindStatus::Error, crifs::getBindStatus(bindNow(dir.write("broken.cpk", w.bytes()))));
    EXPECT_EQ(crifs::BindStatus::Complete, crifs::getBindStatus(bindNow(dir.write("whole.cpk", w.bytes()))));
    crifs::testControl().failLoadsContaining("f.txt");
    EXPECT_EQ("<error>", loadNow("f.txt"));
    EXPECT_EQ(2u, crifs::testControl().bindRequests().size());
}

TEST_F(CriFsTest, FileAndDirectoryBinds)
{
    dir.write("loose.txt", "loose");
    std::filesystem::create_directories(dir.file("tree/sub"));
    dir.write("tree/sub/leaf.txt", "leaf");
    bindNow(dir.file("loose.txt"), crifs::kBindFile);
    bindNow(dir.file("tree"), crifs::kBindDirectory);
    EXPECT_EQ("loose", loadNow("loose.txt"));
    EXPECT_EQ("leaf", loadNow("sub/leaf.txt"));
    EXPECT_FALSE(crifs::findFile(binder, "../loose.txt", nullptr));
}

TEST_F(CriFsTest, GroupLoaderReadsTheGroupsFiles)
{
    crifs::ArchiveWriter w;
    w.addFile("g/one.txt", "one", "", "battle", "");
    w.addFile("g/two.txt", "two!", "", "battle", "");
    w.addFile("g/other.txt", "x", "", "title", "");
    const crifs::BindId id = bindNow(dir.write("g.cpk", w.bytes()));
    const crifs::GroupLoaderHn g = crifs::createGroupLoader(id, "battle", "");
    ASSERT_NE(0u, g);
    ASSERT_EQ(2, crifs::getGroupFileCount(g));
    std::vector<unsigned char> buffer(crifs::getTotalGroupDataSize(g));
    std::vector<crifs::GroupFileInfo> infos(2);
    ASSERT_TRUE(crifs::loadGroup(g, buffer.data(), buffer.size(), infos.data(), 2));
    while (crifs::getGroupLoaderStatus(g) == crifs::LoaderStatus::Loading) crifs::executeMain();
    ASSERT_EQ(crifs::LoaderStatus::Complete, crifs::getGroupLoaderStatus(g));
    EXPECT_EQ("g/two.txt", infos[1].path);
    EXPECT_EQ("two!", std::string(reinterpret_cast<char*>(infos[1].data), infos[1].size));
    crifs::destroyGroupLoader(g);
}

TEST_F(CriFsTest, LimitsOfTheConfiguration)
{
    crifs::finalizeLibrary();
    EXPECT_EQ(0u, crifs::createBinder());
    crifs::CriFsConfig config;
    config.numBinders = 1;
    config.maxBinds = 1;
    config.maxPath = 16;
    ASSERT_TRUE(crifs::initializeLibrary(config));
    binder = crifs::createBinder();
    EXPECT_EQ(0u, crifs::createBinder());
    crifs::BindId id = 0;
    EXPECT_FALSE(crifs::bind(binder, 0, std::string(20, 'a'), crifs::kBindArchive, &id));
    EXPECT_TRUE(crifs::bind(binder, 0, "short", crifs::kBindArchive, &id));
    EXPECT_FALSE(crifs::bind(binder, 0, "other", crifs::kBindArchive, &id));
    EXPECT_EQ(0u, id);
}

}  // namespace
