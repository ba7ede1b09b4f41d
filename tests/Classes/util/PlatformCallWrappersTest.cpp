// The platform call wrappers: the web-view zoom calls in order, the static-buffer entry point
// looked up until found and then kept, the storage figures of the Library folder, and the
// font listing.

#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformCallWrappers.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/web_view/WebViewBridge.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class PlatformCallWrappersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogSink::setListener([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override
    {
        LogSink::setListener(nullptr);
        setProcAddressLookupForTesting(nullptr);
        platform::WebViewBridge::shared().reset();
        engine::platform::setWritableDataRoot("");
    }
    std::vector<std::string> lines;
};

TEST_F(PlatformCallWrappersTest, WebViewZoomCallsReachTheBridgeInOrder)
{
    setWebViewScale(1.5f);
    setWebViewScaleTransform(0.5f);
    setWebViewScaleRange(0.25f, 4.0f);
    EXPECT_EQ(platform::WebViewBridge::shared().calls(),
              (std::vector<std::string>{"scale:1.5", "transform:0.5", "range:0.25:4"}));
    EXPECT_EQ(platform::WebViewBridge::shared().getViewScale(), 1.5f);
}

struct StaticBufferCall {
    unsigned int buffer;
    int format;
    void* data;
    int size;
    int frequency;
};
std::vector<StaticBufferCall> g_staticBufferCalls;

void recordStaticBuffer(unsigned int buffer, int format, void* data, int size, int frequency)
{
    g_staticBufferCalls.push_back({buffer, format, data, size, frequency});
}

TEST_F(PlatformCallWrappersTest, StaticBufferEntryIsLookedUpUntilFoundThenKept)
{
    g_staticBufferCalls.clear();
    int lookups = 0;
    void* entry = nullptr;
    std::string asked;
    setProcAddressLookupForTesting([&](const char* name) {
        ++lookups;
        asked = name;
        return entry;
    });
    char samples[8] = {};
    bufferDataStatic(3, 0x1101, samples, 8, 22050);
    bufferDataStatic(3, 0x1101, samples, 8, 22050);
    EXPECT_EQ(lookups, 2) << "a failed lookup is tried again";
    EXPECT_EQ(asked, "alBufferDataStatic");
    EXPECT_TRUE(g_staticBufferCalls.empty());

    entry = reinterpret_cast<void*>(&recordStaticBuffer);
    bufferDataStatic(4, 0x1103, samples, 8, 44100);
    bufferDataStatic(5, 0x1103, samples, 6, 44100);
    EXPECT_EQ(lookups, 3) << "a found entry point is kept";
    ASSERT_EQ(g_staticBufferCalls.size(), 2u);
    EXPECT_EQ(g_staticBufferCalls[0].buffer, 4u);
    EXPECT_EQ(g_staticBufferCalls[0].format, 0x1103);
    EXPECT_EQ(g_staticBufferCalls[0].data, samples);
    EXPECT_EQ(g_staticBufferCalls[1].size, 6);
    EXPECT_EQ(g_staticBufferCalls[1].frequency, 44100);
}

TEST_F(PlatformCallWrappersTest, StorageFiguresOfTheLibraryFolder)
{
    testsupport::TempDir root;
    engine::platform::setWritableDataRoot(root.path());
    EXPECT_EQ(getStorageTotalBytes(), -1) << "no Library folder yet";
    EXPECT_EQ(getStorageFreeBytes(), -1);
    std::filesystem::create_directories(root.file("Library"));
    const std::int64_t total = getStorageTotalBytes();
    const std::int64_t free = getStorageFreeBytes();
    EXPECT_GT(total, 0);
    EXPECT_GE(free, 0);
    EXPECT_LE(free, total);
}

TEST_F(PlatformCallWrappersTest, FontListingNamesFamiliesWithTheirFontsBelow)
{
    logFontNames();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("Family name: ", 0), 0u) << lines.front();
    bool sawFont = false;
    for (const std::string& line : lines) {
        const bool family = line.rfind("Family name: ", 0) == 0;
        const bool font = line.rfind("    Font name: ", 0) == 0;
        EXPECT_TRUE(family || font) << line;
        sawFont = sawFont || font;
    }
    EXPECT_TRUE(sawFont);
}

} // namespace
