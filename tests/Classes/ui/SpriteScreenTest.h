#pragma once
// The shared-layer screen of LayerScreenTest with temporary resource and data roots, a running
// archive kit, and every cache the UI sprites use emptied around each test. Images, bitmap
// fonts and sprite sheets are written into an archive that is bound again after each file (a
// later bind wins), so the file manager finds them. HD is switched through the user default;
// pixels are read at layout points.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "app/ChromeResourceSet.h"

#include "Classes/data/ResourceLocale.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/CriFileLoader.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/FontInfoCache.h"
#include "Classes/ui/UICacheTable.h"

#include "engine/CCFileUtils.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/support/CCUserDefault.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/ResourceRoot.h"
#include "platform/cri_fs/CriFs.h"
#include "platform/cri_fs/CriFsArchiveFormat.h"

#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiFixtureWriters.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace spritescreen {

using testsupport::RGBA;

constexpr RGBA kWhite{255, 255, 255, 255};
constexpr RGBA kRed{255, 0, 0, 255};
constexpr RGBA kGreen{0, 255, 0, 255};
constexpr RGBA kBlue{0, 0, 255, 255};

// A frame of a sprite sheet: its name and rectangle in the sheet image.
using SheetFrame = ChromeResourceSet::Frame;

class SpriteScreenTest : public layertest::LayerScreenTest {
protected:
    void SetUp() override
    {
        LayerScreenTest::SetUp();
        engine::platform::setResourceRoot(res.path());
        engine::platform::setWritableDataRoot(data.path());
        engine::platform::PlatformUserDefaults::resetStandard();
        engine::CCUserDefault::purgeSharedUserDefault();
        engine::CCFileUtils::purgeFileUtils();
        purgeCaches();
        // A loader made before the kit ran (by an earlier test) has no binder: start afresh.
        FileManager::purgeShared();
        crifs::finalizeLibrary();
        crifs::testControl().reset();
        ASSERT_TRUE(FileManager::shared()->initializeFileSystem());
    }

    void TearDown() override
    {
        purgeCaches();
        ResourceLocale::setHDSource(nullptr);
        GameLayer::purgeShared();
        FileManager::purgeShared();
        CriFileLoader::resetRegisteredPlists();
        CriFileLoader::clearCsvTables();
        crifs::finalizeLibrary();
        crifs::testControl().reset();
        engine::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::CCTextureCache::purgeSharedTextureCache();
        LayerScreenTest::TearDown();
        engine::CCUserDefault::purgeSharedUserDefault();
        engine::platform::PlatformUserDefaults::resetStandard();
        engine::CCFileUtils::purgeFileUtils();
        engine::platform::setResourceRoot("");
        engine::platform::setWritableDataRoot("");
    }

    static void purgeCaches()
    {
        UICacheTable::purgeShared();
        FontInfoCache::purgeShared();
        DisplayResolutionManager::purgeShared();
    }

    static void setHD(bool on)
    {
        engine::CCUserDefault::sharedUserDefault()->setStringForKey(DisplayResolutionManager::kResolutionKey,
                                                                    on ? "HD" : "SD");
        DisplayResolutionManager::purgeShared();
    }

    // Adds the file to the test's archive (a name added again replaces its bytes: an archive
    // naming one path twice is refused) and binds the archive afresh in place of the last.
    void addFile(const std::string& name, const std::string& bytes)
    {
        auto known = std::find_if(m_files.begin(), m_files.end(),
                                  [&](const std::pair<std::string, std::string>& file) { return file.first == name; });
        if (known != m_files.end())
            known->second = bytes;
        else
            m_files.emplace_back(name, bytes);
        crifs::ArchiveWriter archive;
        for (const auto& file : m_files)
            archive.addFile(file.first, file.second);
        if (!m_bound.empty())
            FileManager::shared()->unbindCpk(m_bound);
        std::string path = getWritableDirectory() + "ui" + std::to_string(++m_binds) + ".cpk";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << archive.bytes();
        FileManager::shared()->bindArchive(path);
        m_bound = path;
        ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    }

    void writeImage(const std::string& name, int width, int height, RGBA colour)
    {
        const std::string png = ChromeResourceSet::solidPNG(width, height, {colour.r, colour.g, colour.b, colour.a});
        ASSERT_FALSE(png.empty());
        addFile(name, png);
    }

    // An image of the given RGBA rows, top row first.
    void writeImagePixels(const std::string& name, int width, int height, const std::vector<unsigned char>& pixels)
    {
        const std::string png = ChromeResourceSet::pngBytes(width, height, pixels);
        ASSERT_FALSE(png.empty());
        addFile(name, png);
    }

    void writeText(const std::string& name, const std::string& text) { addFile(name, text); }

    // A font ("font/name" without extension) whose glyphs are solid 8 x 10 cells of one
    // colour, 8 points apart, for the given characters; its texture is `textureName` + ".png".
    void writeFont(const std::string& font, const std::string& characters, RGBA colour,
                   const std::string& textureName = "")
    {
        std::string text = "info face=\"test\" size=10\ncommon lineHeight=10 base=8 pages=1\n";
        for (size_t i = 0; i < characters.size(); ++i)
            text += testsupport::fontGlyphLine(characters[i], static_cast<int>(i) * 8, 8, 10, 8) + "\n";
        writeText(font + ".fnt", text);
        writeImage((textureName.empty() ? font : textureName) + ".png", static_cast<int>(characters.size()) * 8, 10,
                   colour);
    }

    // A sheet of the frames over one solid image; the frames are registered in the frame cache.
    void writeSheet(const std::string& base, int width, int height, RGBA colour, const std::vector<SheetFrame>& frames)
    {
        writeImage(base + ".png", width, height, colour);
        writeSheetFrames(base, frames);
    }

    // The frames of the sheet image base + ".png" (written before), registered in the frame cache.
    void writeSheetFrames(const std::string& base, const std::vector<SheetFrame>& frames)
    {
        writeText(base + ".plist", ChromeResourceSet::sheetPlist(frames));
        FileManager::shared()->addSpriteFrames(base + ".plist", base + ".png");
    }

    static void draw() { engine::CCDirector::sharedDirector()->drawScene(); }
    // Draws the running scene without the director's own clock step (frames() steps time).
    static void visitScene() { engine::CCDirector::sharedDirector()->getRunningScene()->visit(); }

    // The pixel at a layout point (origin top left, y downward).
    static RGBA pixel(int x, int layoutY)
    {
        return testsupport::readPixel(x, static_cast<int>(layertest::kScreenHeight) - 1 - layoutY);
    }
    static bool isColour(RGBA p, RGBA c) { return p.r == c.r && p.g == c.g && p.b == c.b; }

    testsupport::TempDir res;
    testsupport::TempDir data;

private:
    std::vector<std::pair<std::string, std::string>> m_files;
    int m_binds = 0;
    std::string m_bound;
};

} // namespace spritescreen
