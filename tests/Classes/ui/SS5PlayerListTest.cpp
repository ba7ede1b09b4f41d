// The sprite-animation player registry: HD projects and scales, loading once, removing all,
// delegates stepped by the scheduler, failed loads through the log sink, confined textures.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/battle/BattleSsbpEffect.h"
#include "Classes/map/MapEffectSsbp.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/SS5Player.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/shaders/CCShaderCache.h"
#include "platform/ss5player/SS5ResourceManager.h"

#include <algorithm>

using spritescreen::SpriteScreenTest;
using testsupport::ProjectAnimationSpec;

namespace {

class RecordingDelegate : public ss::PlayerDelegate {
public:
    void onUserData(ss::Player*, const std::string& text, int frame) override
    {
        events.push_back(text + "@" + std::to_string(frame));
    }
    void onAnimationEnd(ss::Player*) override { events.push_back("end"); }
    std::vector<std::string> events;
};

class SS5PlayerListTest : public SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        runScene();
    }
    void TearDown() override
    {
        SS5PlayerList::purgeShared();
        SpriteScreenTest::TearDown();
    }
    // A project file on disk under the resource root.
    void writeProject(const std::string& path, const std::string& texture)
    {
        std::filesystem::create_directories(std::filesystem::path(res.file(path)).parent_path());
        res.write(path, testsupport::ss5ProjectBytes(
                            texture, {{"gate/open", 10, 10, {{3, "open"}, {7, "appear"}}}, {"idle", 2, 10, {}}}));
    }
    // A project of one five-frame animation, for the effects.
    void writeEffectProject(const std::string& path, const std::string& animation)
    {
        std::filesystem::create_directories(std::filesystem::path(res.file(path)).parent_path());
        res.write(path, testsupport::ss5ProjectBytes("fx.png", {{animation, 5, 60, {}}}));
    }
    // A new object that only the caller holds (the pool it was made in is drained).
    template <class T, class Create>
    static T* owned(Create create)
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        T* object = create();
        object->retain();
        engine::CCPoolManager::sharedPoolManager()->pop();
        return object;
    }
    static long reads(const std::string& path)
    {
        const auto& all = ss::ResourceManager::getInstance()->readRequests();
        return std::count(all.begin(), all.end(), path);
    }
    SS5PlayerList* list = SS5PlayerList::shared();
};

} // namespace

TEST_F(SS5PlayerListTest, HdModePlaysTheHdProjectAtItsScale)
{
    writeProject("ss/gate.ssbp", "gate.png");
    writeProject("ss/gate_HD.ssbp", "gate_HD.png");
    writeProject("ss/plain.ssbp", "plain.png");
    setHD(true);
    EXPECT_EQ(list->loadResource("gate", "ss/gate.ssbp"), "gate_HD");
    EXPECT_EQ(list->loadResource("plain", "ss/plain.ssbp"), "plain");
    EXPECT_EQ(list->loadResource("fx_HD", "ss/plain.ssbp"), "fx_HD");

    struct Case {
        const char* project;
        const char* played;
        float scale;
    };
    for (const Case& c : {Case{"gate", "gate_HD", 0.35087723f}, Case{"plain", "plain", 1.0f},
                          Case{"fx_HD", "fx_HD", 0.35087723f}}) {
        ss::Player* player = list->createPlayer(c.project, "gate/open", 3, 10, 20, 5, 1, 0);
        ASSERT_NE(player, nullptr) << c.project;
        EXPECT_EQ(player->getDataName(), c.played);
        EXPECT_FLOAT_EQ(player->getScale(), c.scale) << c.project;
    }
    setHD(false);
    ss::Player* sd = list->createPlayer("gate", "gate/open", 3, 10, 20, -1, 1, 0);
    EXPECT_EQ(sd, nullptr) << "outside HD mode the plain project is the one asked for, and it is not loaded";
    list->loadResource("gate", "ss/gate.ssbp");
    sd = list->createPlayer("gate", "gate/open", 3, 10, 20, -1, 1, 0);
    ASSERT_NE(sd, nullptr);
    EXPECT_EQ(sd->getDataName(), "gate");
    EXPECT_EQ(sd->getScale(), 1.0f);
    EXPECT_EQ(sd->getZOrder(), 0) << "z -1 adds at 0";
    EXPECT_EQ(sd->getParent(), GameLayer::shared()->getLayer(3));
    EXPECT_EQ(list->getPlayers()->count(), 4u);
    EXPECT_EQ(sd->getShaderProgram(), getSpritePlayerShader());
    EXPECT_NE(getSpritePlayerShader(), nullptr);
}

TEST_F(SS5PlayerListTest, EnsureResourceLoadsAProjectOnceAndRemoveAllLeavesNothing)
{
    writeProject("ss/gate.ssbp", "gate.png");
    writeProject("ss/door.ssbp", "door.png");
    writeProject("ss/door_HD.ssbp", "door.png");
    EXPECT_EQ(list->ensureResource("ss/gate.ssbp"), "gate");
    EXPECT_EQ(list->ensureResource("ss/gate.ssbp"), "gate");
    EXPECT_EQ(reads("ss/gate.ssbp"), 1);
    setHD(true);
    EXPECT_EQ(list->ensureResource("ss/door.ssbp"), "door");
    EXPECT_EQ(list->ensureResource("ss/door.ssbp"), "door");
    EXPECT_EQ(reads("ss/door_HD.ssbp"), 1) << "the HD name counts as loaded";

    ss::Player* a = list->createPlayer("gate", "idle", 4, 0, 0, 1, 0, 0);
    ss::Player* b = list->createPlayer("door", "idle", 5, 0, 0, 1, 0, 0);
    ASSERT_TRUE(a && b);
    a->retain();
    list->removeAllPlayers();
    EXPECT_EQ(list->getPlayers()->count(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(ss::ResourceManager::getInstance()->dataCount(), 0u);
    a->release();
}

TEST_F(SS5PlayerListTest, DelegateHearsUserDataAndTheEndAsTheSchedulerSteps)
{
    writeProject("ss/gate.ssbp", "gate.png");
    list->ensureResource("ss/gate.ssbp");
    ss::Player* player = list->createPlayer("gate", "gate/open", 3, 0, 0, 0, 1, 0);
    ASSERT_NE(player, nullptr);
    RecordingDelegate delegate;
    player->setDelegate(&delegate);
    frames(18);  // 0.3 s: frame 3
    EXPECT_EQ(delegate.events, std::vector<std::string>{"open@3"});
    list->pauseAll();
    frames(120);
    EXPECT_EQ(player->getFrameNo(), 3);
    player->setPause(false);
    frames(42);  // 1.0 s in all: past the last frame
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"open@3", "appear@7", "end"}));
    list->removePlayer(player);
    EXPECT_EQ(list->getPlayers()->count(), 0u);
}

TEST_F(SS5PlayerListTest, ProjectsThatCannotLoadAreLoggedAndTexturesStayInsideTheRoots)
{
    std::filesystem::create_directories(res.file("ss"));
    res.write("ss/broken.ssbp", "SSFX\x01");
    EXPECT_EQ(list->ensureResource("ss/broken.ssbp"), "broken");
    list->ensureResource("ss/missing.ssbp");
    EXPECT_FALSE(ss::ResourceManager::getInstance()->isDataKeyExists("broken"));
    long logged = std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
        return line.rfind("Can't load project data > ss/", 0) == 0;
    });
    EXPECT_EQ(logged, 2);
    EXPECT_EQ(list->createPlayer("broken", "idle", 3, 0, 0, 0, 1, 0), nullptr);

    writeProject("ss/inside.ssbp", "tex/inside.png");
    writeProject("ss/outside.ssbp", "../../../outside.png");
    list->ensureResource("ss/inside.ssbp");
    list->ensureResource("ss/outside.ssbp");
    ss::Player* inside = list->createPlayer("inside", "idle", 3, 0, 0, 0, 1, 0);
    ss::Player* outside = list->createPlayer("outside", "idle", 3, 0, 0, 0, 1, 0);
    ASSERT_TRUE(inside && outside);
    EXPECT_NE(inside->getTexturePath().find("ss/tex/inside.png"), std::string::npos) << inside->getTexturePath();
    EXPECT_EQ(outside->getTexturePath(), "");
}

// The battle and map effects: where their players go, the end of play, showing, hiding and
// releasing, layers rebuilt under a player, and the player leaving the list with its effect.

TEST_F(SS5PlayerListTest, BattleEffectPlaysOnceAtWholePointsAndTakesItsPlayerAlongWhenItGoes)
{
    writeEffectProject(BattleSsbpEffect::kBattleProject, "battle_effect_chain/anime");
    BattleSsbpEffect* effect = owned<BattleSsbpEffect>([] {
        return BattleSsbpEffect::create("battle_animation", "battle_effect_chain/anime", 3, 10.7f, 20.9f, 4000, 0);
    });
    EXPECT_EQ(effect->getPlayer(), nullptr);
    effect->start();
    EXPECT_TRUE(effect->isStarted());
    ss::Player* player = effect->getPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getDataName(), "battle_animation");
    EXPECT_EQ(player->getPlayAnimeName(), "battle_effect_chain/anime");
    EXPECT_EQ(player->getDelegate(), effect);
    EXPECT_EQ(player->getParent(), GameLayer::shared()->getLayer(3));
    EXPECT_EQ(player->getZOrder(), 4000);
    EXPECT_FLOAT_EQ(player->getPositionX(), 10.0f);
    EXPECT_FLOAT_EQ(player->getPositionY(), 20.0f);
    EXPECT_TRUE(effect->isAlive());
    frames(10);
    EXPECT_FALSE(effect->isAlive()) << "one loop, then the end of play";

    player->retain();
    effect->release();
    EXPECT_EQ(list->getPlayers()->count(), 0u);
    EXPECT_EQ(player->getParent(), nullptr);
    EXPECT_EQ(player->getDelegate(), nullptr);
    player->release();

    // Told to finish, an effect ends before its animation does.
    BattleSsbpEffect* cut = BattleSsbpEffect::create("battle_animation", "battle_effect_chain/anime", 3, 0, 0, 0, 0);
    cut->start();
    cut->finish();
    EXPECT_FALSE(cut->isAlive());
}

TEST_F(SS5PlayerListTest, MapEffectShowsHidesReleasesAndComesBackOnRebuiltLayers)
{
    const std::string file = "spritestudio/crest_animation/crest_animation.ssbp";
    writeEffectProject(file, "crest_get/anime");
    MapEffectSsbp* effect = owned<MapEffectSsbp>(&MapEffectSsbp::create);
    effect->setup(2, 26, 160, 240, 3, file, "crest_animation", "crest_get/anime", 0, "");
    effect->update();  // nothing without a player
    EXPECT_EQ(effect->getPlayer(), nullptr);
    effect->start();
    ss::Player* first = effect->getPlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getDataName(), "crest_animation");
    EXPECT_EQ(first->getParent(), GameLayer::shared()->getLayer(26));
    EXPECT_EQ(first->getZOrder(), 3);
    EXPECT_EQ(first->getDelegate(), effect);
    EXPECT_FALSE(effect->isFinished());
    frames(10);
    EXPECT_TRUE(effect->isFinished());
    EXPECT_TRUE(effect->isRestartPending());

    effect->setPlaying(false, false);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(effect->isAutoPlay());
    effect->setPlaying(true, false);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(effect->getPlayer(), first);
    effect->setPlayerOpacity(90);
    EXPECT_EQ(first->getOpacity(), 90);

    // The player lost its layer (the layers were rebuilt): the next update makes a new one.
    first->removeFromParentAndCleanup(true);
    effect->update();
    ASSERT_NE(effect->getPlayer(), nullptr);
    EXPECT_NE(effect->getPlayer(), first);
    EXPECT_EQ(effect->getPlayer()->getParent(), GameLayer::shared()->getLayer(26));
    EXPECT_EQ(list->getPlayers()->count(), 1u);

    effect->setPlaying(false, true);
    EXPECT_EQ(effect->getPlayer(), nullptr);
    EXPECT_EQ(list->getPlayers()->count(), 0u);
    effect->start();  // auto play is off now
    EXPECT_EQ(effect->getPlayer(), nullptr);
    effect->setPlaying(true, false);
    ASSERT_NE(effect->getPlayer(), nullptr);
    effect->release();
    EXPECT_EQ(list->getPlayers()->count(), 0u) << "the effect takes its player along";
}

TEST_F(SS5PlayerListTest, MapEffectGoesOnWithItsRestartAnimationOnceAfterThePlayEnds)
{
    const std::string file = "spritestudio/crest_animation/crest_animation.ssbp";
    std::filesystem::create_directories(std::filesystem::path(res.file(file)).parent_path());
    res.write(file, testsupport::ss5ProjectBytes("fx.png", {{"crest_get/anime", 5, 60, {}},
                                                            {"crest_loop/anime", 5, 60, {}}}));
    struct Case {
        std::string label;
        bool restarts;
    };
    // Without a label, or with one the project lacks, the restart stays pending.
    for (const Case& c : {Case{"crest_loop/anime", true}, Case{"", false}, Case{"crest_none/anime", false}}) {
        MapEffectSsbp* effect = owned<MapEffectSsbp>(&MapEffectSsbp::create);
        effect->setup(2, 26, 160, 240, 3, file, "crest_animation", "crest_get/anime", 0, c.label);
        effect->start();
        ss::Player* player = effect->getPlayer();
        ASSERT_NE(player, nullptr);
        effect->update();
        EXPECT_EQ(player->getPlayAnimeName(), "crest_get/anime") << "nothing pending before the end";
        frames(10);
        ASSERT_TRUE(effect->isRestartPending());
        effect->update();
        EXPECT_EQ(effect->getPlayer(), player) << c.label;
        EXPECT_EQ(effect->isRestartPending(), !c.restarts) << c.label;
        EXPECT_EQ(player->getPlayAnimeName(), c.restarts ? c.label : "crest_get/anime") << c.label;
        if (c.restarts) {
            EXPECT_EQ(player->getFrameNo(), 0);
            EXPECT_FALSE(player->isFinished());
            frames(10);
            EXPECT_TRUE(player->isFinished()) << "played once";
            EXPECT_TRUE(effect->isRestartPending()) << "its end asks for the next restart";
        }
        effect->release();
    }
}
