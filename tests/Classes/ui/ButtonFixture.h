#pragma once
// A running game scene on the 320 x 480 test screen, stepped at 1/60 s by a fake clock, with
// fingers that go through the touch dispatcher and the gesture layer, and a sound player whose
// effects land in a recording sink (cue n of the system sheet plays "sys<n>.wav").

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/SpriteButton.h"
#include "platform/ResourceRoot.h"
#include "platform/cri_atom/CriAtom.h"
#include "platform/cri_atom/CueSheetFormat.h"
#include "platform/cri_atom/RecordingSink.h"

#include "engine/CCDirector.h"
#include "engine/platform/WritableDataRoot.h"

#include "tests/support/FakeClock.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace buttontest {

class ButtonScene : public GameScene {
public:
    static ButtonScene* make() { return new ButtonScene(); }
    void initialize() override {}
    void updateEvent() override {}
    bool onTouchEnded(engine::CCTouch*, engine::CCEvent*) override
    {
        ++touchEndedCalls;
        if (!throwText.empty())
            throw throwText;
        return endedAnswer;
    }
    bool onTouchMoved(engine::CCTouch*, engine::CCEvent*) override { return movedAnswer; }
    void onButtonPressed(SpriteButton* button) override { pressed.push_back(button->getButtonId()); }
    void onButtonLongPressed(SpriteButton* button) override { longPressed.push_back(button->getButtonId()); }
    void updatePressedButton(SpriteButton*) override { ++repeats; }
    void handleException(const std::string& text) override { exceptions.push_back(text); }
    std::string getSceneName() const override { return "ButtonScene"; }
    void setSettleFrames(unsigned int n) { m_settleFrames = n; }
    void onPullDownSelected(int tag) override { pullDownTags.push_back(tag); }

    std::vector<int> pressed;
    std::vector<int> longPressed;
    std::vector<int> pullDownTags;
    std::vector<std::string> exceptions;
    int repeats = 0;
    int touchEndedCalls = 0;
    bool endedAnswer = false;
    bool movedAnswer = false;
    std::string throwText;
};

class ButtonSceneTest : public layertest::LayerScreenTest {
protected:
    void SetUp() override
    {
        LayerScreenTest::SetUp();
        engine::CCDirector::sharedDirector()->setClock(&clock);
        engine::platform::setResourceRoot(res.path());
        engine::platform::setWritableDataRoot(data.path());
        criatom::finalizeLibrary();
        criatom::testControl().reset();
        criatom::setSink(&sink);
        UserConfigInfo::shared()->setOption1(10);
        UserConfigInfo::shared()->setOption2(10);
        resource("adx/Vemra_sound.acf", "configuration");
        resource("sound/se/Builtin.acb", sheet("builtin", {0, 1}));
        resource("sound/se/System_tutorial.acb", sheet("sys", {0, 1, 2, 3, 7, 37}));
        VemraSoundPlayer::shared()->initialize();
    }
    void TearDown() override
    {
        engine::CCDirector::sharedDirector()->setClock(nullptr);
        VemraSoundPlayer::purgeShared();
        LayerScreenTest::TearDown();
        TextureLoader::purgeShared();
        criatom::finalizeLibrary();
        criatom::setSink(nullptr);
        criatom::testControl().reset();
        engine::platform::setResourceRoot("");
        engine::platform::setWritableDataRoot("");
    }

    void resource(const std::string& relative, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(res.file(relative)).parent_path());
        res.write(relative, bytes);
    }
    static std::string sheet(const std::string& prefix, std::initializer_list<int> ids)
    {
        criatom::CueSheetWriter writer;
        for (int id : ids)
            writer.addCue(id, "cue" + std::to_string(id), prefix + std::to_string(id) + ".wav");
        return writer.bytes();
    }
    int starts(const std::string& pcm) const
    {
        return static_cast<int>(std::count_if(sink.starts().begin(), sink.starts().end(), [&](const std::string& p) {
            return p.size() >= pcm.size() && p.compare(p.size() - pcm.size(), pcm.size(), pcm) == 0;
        }));
    }

    void frame()
    {
        clock.advance(1.0 / 60.0);
        engine::CCDirector::sharedDirector()->drawScene();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // The scene running and settled.
    ButtonScene* startScene()
    {
        scene = ButtonScene::make();
        engine::CCDirector::sharedDirector()->runWithScene(scene);
        frames(8);
        return scene;
    }

    // A white square image of the size, not on any layer.
    static engine::CCNode* image(float width, float height)
    {
        engine::CCNode* fill = addFillSprite(2, engine::ccc3(255, 255, 255), 0, 255, 0, 0, width, height);
        fill->retain();
        fill->removeFromParentAndCleanup(true);
        fill->autorelease();
        return fill;
    }
    // A button with normal and pressed images at (x, y) on the layer, registered with the scene.
    SpriteButton* button(int id, int layer, float x, float y, int priority = 0, float size = 60.0f)
    {
        return scene->addSpriteButton(layer, id, image(size, size), nullptr, image(size, size), nullptr, priority,
                                      x, y);
    }

    testsupport::FakeClock clock;
    testsupport::TempDir res;
    testsupport::TempDir data;
    criatom::RecordingSink sink;
    ButtonScene* scene = nullptr;
};

} // namespace buttontest
