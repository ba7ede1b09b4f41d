#include "fuzz/FuzzSupport.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCNode.h"
#include "engine/label_nodes/CCLabelBMFont.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/platform/WritableDataRoot.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCAnimationCache.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/ResourceRoot.h"
#include "tests/support/PixelProjection.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace fuzzsupport {

namespace {

std::string g_fuzzScratch;
std::unique_ptr<engine::HeadlessGLContext> g_fuzzGL;

void fuzzSupportCleanUp()
{
    std::error_code ec;
    if (!g_fuzzScratch.empty()) std::filesystem::remove_all(g_fuzzScratch, ec);
}

} // namespace

const std::string& scratchFolder()
{
    if (g_fuzzScratch.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "clientfuzz.XXXXXX").string();
        std::vector<char> name(tmpl.begin(), tmpl.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr) {
            std::perror("fuzz: cannot make a scratch folder");
            std::abort();
        }
        g_fuzzScratch = std::string(name.data()) + "/";
        std::atexit(fuzzSupportCleanUp);
        engine::platform::setResourceRoot(g_fuzzScratch);
        engine::platform::setWritableDataRoot(g_fuzzScratch);
        engine::CCFileUtils::purgeFileUtils();
    }
    return g_fuzzScratch;
}

std::string writeScratchFile(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = scratchFolder() + name;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

std::string writeScratchFile(const std::string& name, const std::string& bytes)
{
    return writeScratchFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string writeScratchPNG(const std::string& name, int width, int height)
{
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &pixels[(size_t(y) * width + x) * 4];
            p[0] = (x < width / 2) ? 255 : 0;
            p[1] = (y < height / 2) ? 255 : 0;
            p[2] = (x >= width / 2 && y >= height / 2) ? 255 : 0;
            p[3] = 255;
        }
    }
    const std::string path = writeScratchFile(name, std::string());
    auto* image = new engine::CCImage();
    if (!image->initWithImageData(pixels.data(), int(pixels.size()), engine::CCImage::kFormatRawData, width, height,
                                  8) ||
        !image->saveToFile(path.c_str(), false)) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", path.c_str());
        std::abort();
    }
    image->release();
    return path;
}

void ensureGL()
{
    if (g_fuzzGL) return;
    g_fuzzGL = engine::HeadlessGLContext::create(64, 64);
    if (!g_fuzzGL) {
        std::fprintf(stderr, "fuzz: no GL context: %s\n", engine::HeadlessGLContext::lastError().c_str());
        std::abort();
    }
    engine::CCConfiguration::sharedConfiguration()->gatherGPUInfo();
    engine::CCDirector::sharedDirector();
    engine::ccGLInvalidateStateCache();
}

void drawOnce(engine::CCNode* node)
{
    if (!node) return;
    testsupport::loadPixelProjection(64, 64, -1024, 1024);
    testsupport::clearTransparent();
    node->visit();
    glFinish();
}

InputScope::InputScope()
{
    scratchFolder();
    engine::CCPoolManager::sharedPoolManager()->push();
}

InputScope::~InputScope()
{
    engine::CCPoolManager::sharedPoolManager()->pop();
    engine::CCLabelBMFont::purgeCachedData();
    engine::CCAnimationCache::purgeSharedAnimationCache();
    engine::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::CCTextureCache::purgeSharedTextureCache();
}

} // namespace fuzzsupport
