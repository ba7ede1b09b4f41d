#pragma once
// The sprite screen with a bare game scene to load layouts into, the layout registry emptied
// around each test and crash reporting on, so that the registry's missing-key lines can be read.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/app/GameScene.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "platform/crash_reporter/CrashReporter.h"

#include <string>

namespace layoutscreen {

class LayoutProbeScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

class LayoutScreenTest : public spritescreen::SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        LayoutCacheList::purgeShared();
        ::platform::CrashReporter::shared().reset();
        LogSink::setCrashReporting(true);
        scene = new LayoutProbeScene();
        scene->retain();
    }
    void TearDown() override
    {
        scene->release();
        LogSink::setCrashReporting(false);
        ::platform::CrashReporter::shared().reset();
        LayoutCacheList::purgeShared();
        SpriteScreenTest::TearDown();
    }

    static LayoutCache* entry(const std::string& name) { return LayoutCacheList::shared()->getObject(name); }
    static const std::vector<std::string>& crashLines() { return ::platform::CrashReporter::shared().lines(); }

    LayoutProbeScene* scene = nullptr;
};

} // namespace layoutscreen
