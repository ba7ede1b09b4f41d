// The configuration's defaults, and what it gathers from a real (Mesa) GL context.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/CCAutoreleasePool.h"
#include "engine/CCBool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDictionary.h"
#include "tests/support/GLTestSupport.h"

using engine::CCConfiguration;

namespace {

class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        CCConfiguration::purgeConfiguration();
        conf = CCConfiguration::sharedConfiguration();
    }
    void TearDown() override
    {
        CCConfiguration::purgeConfiguration();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    CCConfiguration* conf = nullptr;
};

class ConfigurationGLTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::CCPoolManager::sharedPoolManager()->push();
        CCConfiguration::purgeConfiguration();
    }
    void TearDown() override
    {
        CCConfiguration::purgeConfiguration();
        engine::CCPoolManager::sharedPoolManager()->pop();
        GLTest::TearDown();
    }
};

} // namespace

TEST_F(ConfigurationTest, BeforeGatheringEveryCapabilityIsAbsent)
{
    EXPECT_EQ(conf->getMaxTextureSize(), 0);
    EXPECT_EQ(conf->getMaxTextureUnits(), 0);
    EXPECT_EQ(conf->getMaxSamplesAllowed(), 0);
    EXPECT_EQ(conf->getMaxModelviewStackDepth(), 0);
    EXPECT_FALSE(conf->supportsPVRTC());
    EXPECT_FALSE(conf->supportsNPOT());
    EXPECT_FALSE(conf->supportsBGRA8888());
    EXPECT_FALSE(conf->supportsDiscardFramebuffer());
    EXPECT_FALSE(conf->supportsShareableVAO());
    EXPECT_FALSE(conf->checkForGLExtension("GL_"));
    EXPECT_FALSE(conf->getBool("gl.supports_NPOT", false));
    EXPECT_EQ(conf->getValueDictionary()->count(), 3u);  // only the engine entries
}

TEST_F(ConfigurationTest, GettersAnswerStoredValuesOrTheirDefaults)
{
    EXPECT_STREQ(conf->getCString("engine.version", "anything"), "engine 2.2.6");
    EXPECT_FALSE(conf->getBool("engine.compiled_with_profiler", true));
    EXPECT_TRUE(conf->getBool("engine.compiled_with_gl_state_cache", false));

    // The director's settings are never written, so they take their defaults.
    EXPECT_EQ(conf->getNumber("engine.fps", 60), 60);
    EXPECT_FALSE(conf->getBool("engine.display_fps", false));
    EXPECT_STREQ(conf->getCString("engine.gl.projection", "2d"), "2d");
    EXPECT_STREQ(conf->getCString("engine.texture.pixel_format_for_png", "rgba8888"), "rgba8888");
    EXPECT_FALSE(conf->getBool("engine.texture.pvrv2_has_alpha_premultiplied", false));

    // Wrong kinds fall back to the default.
    EXPECT_EQ(conf->getNumber("engine.compiled_with_gl_state_cache", -2.5), -2.5);
    EXPECT_STREQ(conf->getCString("engine.compiled_with_profiler", "dflt"), "dflt");
    EXPECT_EQ(conf->getCString("missing"), nullptr);
    // A text reads as a boolean.
    EXPECT_TRUE(conf->getBool("engine.version", false));
}

TEST_F(ConfigurationTest, PurgeMakesAFreshInstance)
{
    conf->getValueDictionary()->setObjectForKey(engine::CCBool::create(true), "engine.display_fps");
    EXPECT_TRUE(conf->getBool("engine.display_fps", false));
    CCConfiguration::purgeConfiguration();
    EXPECT_FALSE(CCConfiguration::sharedConfiguration()->getBool("engine.display_fps", false));
}

TEST_F(ConfigurationGLTest, GatheringReportsNpotAndAbsentExtensionsAndLeavesNoGlError)
{
    CCConfiguration* conf = CCConfiguration::sharedConfiguration();
    conf->gatherGPUInfo();
    // The multisample query may be rejected by the driver; that error is not left behind.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    EXPECT_TRUE(conf->supportsNPOT());
    EXPECT_TRUE(conf->getBool("gl.supports_NPOT", false));
    EXPECT_FALSE(conf->supportsPVRTC());  // an Imagination-only extension
    EXPECT_FALSE(conf->getBool("gl.supports_PVRTC", true));
    EXPECT_FALSE(conf->checkForGLExtension("GL_NO_SUCH_extension_anywhere"));
    EXPECT_GE(conf->getMaxSamplesAllowed(), 0);
    EXPECT_NE(conf->getCString("gl.renderer"), nullptr);
    EXPECT_EQ(conf->getValueDictionary()->count(), 14u);

    // The dump is one engine log line on standard output.
    testing::internal::CaptureStdout();
    conf->dumpInfo();
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_EQ(dump.rfind("Engine: ", 0), 0u) << dump;
    EXPECT_NE(dump.find("gl.supports_NPOT"), std::string::npos) << dump;
}

TEST_F(ConfigurationGLTest, ExtensionChecksOutliveTheContext)
{
    CCConfiguration* conf = CCConfiguration::sharedConfiguration();
    conf->gatherGPUInfo();
    const bool vao = conf->checkForGLExtension("vertex_array_object");
    GLTest::TearDown();  // the driver's strings go with the context
    EXPECT_EQ(conf->checkForGLExtension("vertex_array_object"), vao);
    EXPECT_FALSE(conf->checkForGLExtension("GL_IMG_texture_compression_pvrtc"));
    GLTest::SetUp();
}
