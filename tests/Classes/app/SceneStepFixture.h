#pragma once
// Screens driven by the director one frame of 1/60 s at a time on the frame clock: the scene
// updates, then a recorded scene switch happens. Notices are counted from the log lines and
// their texts read from the notice scene.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/app/BaseScene.h"
#include "Classes/app/EdgeAnimeList.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/ui/NoticeScene.h"
#include "Classes/ui/SS5PlayerList.h"

#include "engine/CCDirector.h"

#include "tests/support/FakeClock.h"

#include <functional>
#include <string>

namespace scenestep {

// Base: a LayerScreenTest, or a test derived from one.
template <class Base>
class SceneStepFixture : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        engine::CCDirector::sharedDirector()->setClock(&clock);
    }
    void TearDown() override
    {
        EdgeAnimeList::shared()->removeAll();
        engine::CCDirector::sharedDirector()->setClock(nullptr);
        Base::TearDown();
        SS5PlayerList::purgeShared();
        TextureLoader::purgeShared();
        engine::CCDirector::sharedDirector()->setConnectionErrorShown(false);
    }

    // One frame of `seconds` of frame time (1/60 s by default).
    void frame(double seconds = 1.0 / 60.0)
    {
        clock.advance(seconds);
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
    // How many notices with the popup id were logged (the log names the id only), counted
    // when the notice that opened last, on its way in or running, has that id and text.
    int notices(int popupId, const std::string& text) const
    {
        const int count = noticesLogged(popupId);
        return count > 0 && shownNotice(popupId) == text ? count : 0;
    }
    // How many notices with the popup id were logged, whether or not one is still showing
    // (after a notice closed, to see that no second one opened).
    int noticesLogged(int popupId) const
    {
        const std::string wanted = "notice " + std::to_string(popupId);
        int count = 0;
        for (const std::string& line : this->logLines)
            count += line.size() >= wanted.size() && line.compare(line.size() - wanted.size(), wanted.size(), wanted) == 0;
        return count;
    }
    static std::string shownNotice(int popupId)
    {
        engine::CCScene* scene = running();
        auto* notice = dynamic_cast<NoticeScene*>(scene);
        if (auto* base = dynamic_cast<BaseScene*>(scene); !notice && base)
            notice = dynamic_cast<NoticeScene*>(base->getNextScene());
        return notice && notice->getPopupId() == popupId ? notice->getSettings().message : "<no notice>";
    }

    testsupport::FakeClock clock;
};

}  // namespace scenestep
