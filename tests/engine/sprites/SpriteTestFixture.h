#pragma once
// A 64x64 headless context with a pixel-for-point projection (origin bottom-left) and an
// opaque black clear; temporary resource and data roots for files; an autorelease pool;
// and every process-wide cache of the sprite layer emptied around each test.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCNode.h"
#include "platform/ResourceRoot.h"
#include "engine/platform/WritableDataRoot.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCAnimationCache.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

#include "tests/support/GLCallCounter.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/PixelProjection.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace spritetest {

using testsupport::RGBA;

// Pixels of an image, top row first, 4 bytes each.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    Pixels(int w, int h, RGBA fill = RGBA{0, 0, 0, 0}) : width(w), height(h), bytes(size_t(w) * h * 4)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                set(x, y, fill);
    }
    void set(int x, int y, RGBA c)
    {
        uint8_t* p = &bytes[(size_t(y) * width + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
    void fill(int x0, int y0, int w, int h, RGBA c)
    {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                set(x, y, c);
    }
};

constexpr RGBA kRed{255, 0, 0, 255};
constexpr RGBA kGreen{0, 255, 0, 255};
constexpr RGBA kBlue{0, 0, 255, 255};
constexpr RGBA kWhite{255, 255, 255, 255};
constexpr RGBA kBlack{0, 0, 0, 255};

class SpriteTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        ASSERT_FALSE(res.path().empty());
        engine::platform::setResourceRoot(res.path());
        engine::platform::setWritableDataRoot(data.path());
        engine::CCFileUtils::purgeFileUtils();
        engine::CCDirector::sharedDirector();
        engine::ccGLInvalidateStateCache();
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::g_uNumberOfDraws = 0;
        testsupport::GLCallCounter::reset();
        testsupport::GLCallCounter::setMapBufferFails(false);
        loadPixelProjection();
        clear();
    }
    void TearDown() override
    {
        // Objects that hold GL names go while the context is still current.
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::CCAnimationCache::purgeSharedAnimationCache();
        engine::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::CCTextureCache::purgeSharedTextureCache();
        engine::CCDirector::sharedDirector()->purgeDirector();
        testsupport::GLCallCounter::setMapBufferFails(false);
        engine::platform::setResourceRoot("");
        engine::platform::setWritableDataRoot("");
        GLTest::TearDown();
    }

    static void loadPixelProjection() { testsupport::loadPixelProjection(kWidth, kHeight); }

    static void clear(float r = 0, float g = 0, float b = 0, float a = 1)
    {
        glClearColor(r, g, b, a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Clears, visits the node as the director would and answers the whole frame.
    std::vector<uint8_t> render(engine::CCNode* node)
    {
        clear();
        node->visit();
        return gl().readPixels();
    }

    // A texture made straight from the pixels: not premultiplied.
    static engine::CCTexture2D* straightTexture(const Pixels& p)
    {
        auto* texture = new engine::CCTexture2D();
        texture->initWithData(p.bytes.data(), engine::RGBA8888, unsigned(p.width),
                              unsigned(p.height), engine::CCSize(float(p.width), float(p.height)));
        texture->autorelease();
        return texture;
    }

    // Writes the pixels as a PNG below the resource root and answers its full path.
    std::string writePNG(const std::string& name, const Pixels& p)
    {
        const std::string path = res.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        auto* image = new engine::CCImage();
        EXPECT_TRUE(image->initWithImageData(p.bytes.data(), int(p.bytes.size()), engine::CCImage::kFormatRawData,
                                             p.width, p.height, 8));
        EXPECT_TRUE(image->saveToFile(path.c_str(), false));
        image->release();
        return path;
    }

    // A texture loaded from a PNG through the texture cache: premultiplied.
    engine::CCTexture2D* fileTexture(const std::string& name, const Pixels& p)
    {
        writePNG(name, p);
        return engine::CCTextureCache::sharedTextureCache()->addImage(name.c_str());
    }

    std::string writeResource(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(res.file(name)).parent_path());
        return res.write(name, text);
    }

    static RGBA at(const std::vector<uint8_t>& frame, int x, int y)
    {
        const uint8_t* p = &frame[(size_t(y) * kWidth + x) * 4];
        return RGBA{p[0], p[1], p[2], p[3]};
    }

    testsupport::TempDir res;
    testsupport::TempDir data;
};

// An XML property list around the given body (the inside of the root <dict>).
inline std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" +
           body + "</dict></plist>\n";
}

inline std::string key(const std::string& k, const std::string& value)
{
    return "<key>" + k + "</key>" + value;
}
inline std::string str(const std::string& s)
{
    return "<string>" + s + "</string>";
}
inline std::string integer(int i)
{
    return "<integer>" + std::to_string(i) + "</integer>";
}
inline std::string real(float f)
{
    return "<real>" + std::to_string(f) + "</real>";
}
inline std::string plistBoolean(bool b)
{
    return b ? "<true/>" : "<false/>";
}
inline std::string dict(const std::string& body)
{
    return "<dict>" + body + "</dict>";
}
inline std::string array(const std::string& body)
{
    return "<array>" + body + "</array>";
}

} // namespace spritetest
