#include "Classes/data/files/FilePaths.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/IconBuilders.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"
#include "engine/textures/CCTexture2D.h"
#include "tests/Classes/data/files/FileFixture.h"

#include <fstream>
#include <sstream>

namespace {

class TextureLoadTest : public TextureFileFixture {
protected:

    // The bytes of a w x h PNG of one colour.
    std::string png(unsigned w, unsigned h, unsigned char red) const
    {
        std::vector<unsigned char> pixels(w * h * 4, 255);
        for (unsigned i = 0; i < w * h; ++i) pixels[i * 4] = red;
        engine::ImageToWrite image;
        image.pixels = pixels.data();
        image.width = w;
        image.height = h;
        const std::string path = scratch.file("image.png");
        EXPECT_TRUE(engine::writePNGFile(path.c_str(), image, true));
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // A sheet with one frame covering the whole 2 x 2 image.
    static std::string sheet(const std::string& frameName)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>frames</key><dict><key>" +
               frameName +
               "</key><dict><key>frame</key><string>{{0,0},{2,2}}</string>"
               "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{2,2}</string></dict></dict>"
               "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>\n";
    }
    void bindImages()
    {
        crifs::ArchiveWriter w;
        w.addFile("img/a.png", png(2, 2, 10));
        w.addFile("img/a_HD.png", png(4, 4, 200));
        w.addFile("img/only.png", png(2, 2, 10));
        w.addFile("ui/sheet.plist", sheet("sd_frame.png"));
        w.addFile("ui/sheet_HD.plist", sheet("hd_frame.png"));
        w.addFile("ui/sheet.png", png(2, 2, 10));
        w.addFile("ui/sheet_HD.png", png(2, 2, 10));
        w.addFile("img/bad.png", "not an image");
        FileManager::shared()->bindArchive(downloaded("images.cpk", w.bytes()));
        ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    }

    testsupport::TempDir scratch;
};

TEST_F(TextureLoadTest, HdNameFirstInHdModeOnly)
{
    bindImages();
    engine::CCTexture2D* sd = FileManager::shared()->loadTexture("img/a.png");
    ASSERT_NE(nullptr, sd);
    EXPECT_EQ(2u, sd->getPixelsWide());
    EXPECT_EQ(0, loadsOf("img/a_HD.png"));
    EXPECT_EQ(sd, FileManager::shared()->loadTexture("img/a.png"));
    EXPECT_EQ(1, loadsOf("img/a.png"));

    ResourceLocale::setHDSource([] { return true; });
    engine::CCTexture2D* hd = FileManager::shared()->loadTexture("img/a.png");
    ASSERT_NE(nullptr, hd);
    EXPECT_EQ(4u, hd->getPixelsWide());
    EXPECT_EQ(1, loadsOf("img/a_HD.png"));
    // Without an HD copy the plain name serves.
    ASSERT_NE(nullptr, FileManager::shared()->loadTexture("img/only.png"));
    EXPECT_EQ(nullptr, FileManager::shared()->loadTexture("img/bad.png"));
    EXPECT_EQ(nullptr, FileManager::shared()->loadTexture("img/none.png"));
}

TEST_F(TextureLoadTest, AnEntryPastTwoGibibytesIsRefusedUnread)
{
    // The entry's size is set to 3 GiB in the table and the file grown to hold it, sparse, so
    // the table is sound and only the image loader's own limit refuses it.
    crifs::ArchiveWriter w;
    w.addFile("img/huge.png", "x");
    std::string bytes = w.bytes();
    const std::uint64_t huge = std::uint64_t(3) << 30;
    const std::size_t sizeField = crifs::kArchiveHeaderSize + 2 + std::string("img/huge.png").size() + 8;
    for (int i = 0; i < 8; ++i) bytes[sizeField + i] = static_cast<char>((huge >> (8 * i)) & 0xFF);
    const std::string path = downloaded("huge.cpk", bytes);
    std::filesystem::resize_file(path, bytes.size() - 1 + huge);
    FileManager::shared()->bindArchive(path);
    ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    ASSERT_EQ(static_cast<std::int64_t>(huge), CriUtilFileLoader::shared()->getFileSize("img/huge.png"));

    EXPECT_EQ(nullptr, FileManager::shared()->loadTexture("img/huge.png"));
    EXPECT_EQ(0, loadsOf("img/huge.png"));
    EXPECT_TRUE(logHolds("img/huge.png is too large to be an image"));
}

TEST_F(TextureLoadTest, SheetIsReadOnceAndHdSheetPreferredInHdMode)
{
    bindImages();
    FileManager::shared()->addSpriteFrames("ui/sheet.plist", "ui/sheet.png");
    FileManager::shared()->addSpriteFrames("ui/sheet.plist", "ui/sheet.png");
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    EXPECT_NE(nullptr, frames->getSpriteFrameByName("sd_frame.png"));
    EXPECT_EQ(1, loadsOf("ui/sheet.plist"));
    EXPECT_EQ(0, loadsOf("ui/sheet_HD.plist"));
    // Nothing goes to disk.
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("ui/sheet.plist")));
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("sheet.plist")));

    // A sheet read already is kept as it was read; a fresh start in HD mode:
    ResourceLocale::setHDSource([] { return true; });
    CriFileLoader::resetRegisteredPlists();
    frames->removeAllSpriteFrames();
    FileManager::shared()->addSpriteFrames("ui/sheet.plist", "ui/sheet.png");
    FileManager::shared()->addSpriteFrames("ui/sheet.plist", "ui/sheet.png");
    // The HD text rule reaches the frame names too.
    EXPECT_NE(nullptr, frames->getSpriteFrameByName("hd_frame_HD.png"));
    EXPECT_EQ(1, loadsOf("ui/sheet_HD.plist"));
    EXPECT_EQ(1, loadsOf("ui/sheet_HD.png"));
}

TEST_F(TextureLoadTest, RebindingAfterADamagedDownloadDropsTexturesAndSheets)
{
    // A sheet and a texture read before the shared loader binds the base archives.
    CriFileLoader early;
    crifs::ArchiveWriter w;
    w.addFile("ui/early.plist", sheet("early.png"));
    w.addFile("ui/early.png", png(2, 2, 5));
    early.bindArchive(downloaded("early.cpk", w.bytes()));
    ASSERT_TRUE(early.checkBinds());
    early.addSpriteFramesWithFile("ui/early.plist", "ui/early.png");
    ASSERT_EQ(1u, engine::CCTextureCache::sharedTextureCache()->textureCount());

    addResource(6, "resources.cpk", "resources", {{"en", {3, 3}}});
    downloaded("en/sd/resources/Ver3_resources.cpk", "damaged");
    inApp("cpk/en/sd/resources/resources.cpk", archiveOf("c.txt", "in-app"));
    CriUtilFileLoader::shared();
    EXPECT_EQ(0u, engine::CCTextureCache::sharedTextureCache()->textureCount());
    early.addSpriteFramesWithFile("ui/early.plist", "ui/early.png");
    EXPECT_EQ(2, loadsOf("ui/early.plist"));  // read again: the list was emptied
}

TEST_F(TextureLoadTest, FailedCheckIsShownOnTheRunningScene)
{
    std::vector<std::string> shown;
    FileManager::setCpkLoadErrorHandler([&](const std::string& text) { shown.push_back(text); });
    const std::string damaged = downloaded("fr/sd/ui/Ver2_menu.cpk", "broken");
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->pushScene(engine::CCScene::create());
    director->drawScene();
    ASSERT_NE(nullptr, director->getRunningScene());
    FileManager::shared()->bindArchive(damaged);
    EXPECT_FALSE(FileManager::shared()->checkCpkBind());
    EXPECT_EQ(std::vector<std::string>{"CPK_LOAD_ERROR"}, shown);
    EXPECT_FALSE(std::filesystem::exists(damaged));
    EXPECT_TRUE(FileManager::shared()->checkCpkBind());
    EXPECT_EQ(1u, shown.size());
    FileManager::purgeShared();
    TextureLoader::purgeShared();
    director->purgeDirector();
}

TEST_F(TextureLoadTest, DummyMagicIconIsFiftySixSquare)
{
    EXPECT_EQ(nullptr, createDummyMagicIcon());
    FileManager::shared()->bindArchive(downloaded("icons.cpk", archiveOf("dummy_icon_magic.png", png(4, 2, 9)).bytes()));
    ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    GameSprite* icon = createDummyMagicIcon();
    ASSERT_NE(nullptr, icon);
    EXPECT_FLOAT_EQ(56.0f, icon->getBoundingBox().size.width);
    EXPECT_FLOAT_EQ(56.0f, icon->getBoundingBox().size.height);
}

TEST_F(TextureLoadTest, QueuedTexturesLoadOnePerTick)
{
    const std::string a = downloaded("q/a.png", png(2, 2, 1));
    const std::string b = downloaded("q/b.png", png(2, 2, 2));
    const std::string c = downloaded("q/c.png", png(2, 2, 3));
    engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
    TextureLoader* loader = TextureLoader::shared();
    for (const std::string& path : {a, b, c}) loader->queueTexture(path, true);
    EXPECT_EQ(0u, cache->textureCount());
    for (unsigned tick = 1; tick <= 3; ++tick) {
        EXPECT_FALSE(loader->isAllLoaded());
        loader->tick(0.05f);
        EXPECT_EQ(tick, cache->textureCount());
    }
    // All loaded, yet the queue keeps its paths until it is cleared.
    EXPECT_TRUE(loader->isAllLoaded());
    EXPECT_EQ(3u, loader->getQueue()->count());
    EXPECT_NE(nullptr, cache->textureForKey(c.c_str()));
    // Queuing a cached path does nothing; a path not deferred loads at once.
    loader->queueTexture(a, true);
    EXPECT_EQ(3u, loader->getQueue()->count());
    loader->clearPending();
    EXPECT_EQ(0u, loader->getQueue()->count());
    EXPECT_TRUE(loader->isAllLoaded());
    const std::string d = downloaded("q/d.png", png(2, 2, 4));
    loader->queueWritableTexture("q/d.png", false);
    EXPECT_NE(nullptr, cache->textureForKey(d.c_str()));

    // One queued path that loads is dropped from the queue.
    cache->removeAllTextures();
    loader->queueTexture(a, true);
    loader->tick(0.05f);
    EXPECT_EQ(0u, loader->getQueue()->count());
}

}  // namespace
