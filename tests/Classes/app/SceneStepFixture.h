#pragma once
// Screens driven by the director one frame of 1/60 s at a time on the frame clock: the scene
// updates, then a recorded scene switch happens. Notices are read from the log lines.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/ui/SS5PlayerList.h"

#include "engine/CCDirector.h"

#include "tests/support/FakeClock.h"

#include <functional>
#include <string>

namespace scenestep {

class SceneStepFixture : public layertest::LayerScreenTest {
protected:
    void SetUp() override
    {
        LayerScreenTest::SetUp();
        engine::CCDirector::sharedDirector()->setClock(&clock);
    }
    void TearDown() override
    {
        EdgeAnimeList::shared()->removeAll();
        engine::CCDirector::sharedDirector()->setClock(nullptr);
        LayerScreenTest::TearDown();
        SS5PlayerList::purgeShared();
        TextureLoader::purgeShared();
        engine::CCDirector::sharedDirector()->setConnectionErrorShown(false);
    }

    void frame()
    {
        clock.advance(1.0 / 60.0);
        engine::CCDirector::sharedDirector()->drawScene();
    }
    // Frames until `done` holds (at most `limit`); answers how many ran, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 240)
    {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done())
                return i;
        }
        return -1;
    }
    static engine::CCScene* running() { return engine::CCDirector::sharedDirector()->getRunningScene(); }
    // How many notice lines with the popup id and text were logged.
    int notices(int popupId, const std::string& text) const
    {
        const std::string wanted = "notice " + std::to_string(popupId) + " " + text;
        int count = 0;
        for (const std::string& line : logLines)
            count += line.size() >= wanted.size() && line.compare(line.size() - wanted.size(), wanted.size(), wanted) == 0;
        return count;
    }

    testsupport::FakeClock clock;
};

}  // namespace scenestep
