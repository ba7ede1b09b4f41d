#include "tests/Classes/data/sound/SoundFixture.h"

#include "engine/CCArray.h"

#include <gtest/gtest.h>

namespace {

class SoundRequestTest : public SoundFixture {
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        player = readyPlayer();
        queue = SoundRequestList::shared();
    }
    // Runs queue passes until the PCM file has started; the number of passes, 0 when it never did.
    int passesUntil(const std::string& pcm, int most = 10)
    {
        for (int pass = 1; pass <= most; ++pass) {
            queue->process();
            if (startsOf(pcm) > 0) return pass;
        }
        return 0;
    }

    VemraSoundPlayer* player = nullptr;
    SoundRequestList* queue = nullptr;
};

TEST_F(SoundRequestTest, DelaysCountInQueuePasses)
{
    struct Case {
        int delay;
        int pass;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (const Case& c : cases) {
        sink.clear();
        queue->addSeCueRequest(7, c.delay);
        EXPECT_EQ(passesUntil("tutse7.wav"), c.pass) << "delay " << c.delay;
        EXPECT_EQ(queue->getRequests()->count(), 0u);
    }
}

TEST_F(SoundRequestTest, OneCueWithOneDelayCollapsesTwoDelaysBothRun)
{
    EXPECT_NE(queue->addSeCueRequest(8, 2), nullptr);
    EXPECT_EQ(queue->addSeCueRequest(8, 2), nullptr);
    EXPECT_NE(queue->addSeCueRequest(8, 3), nullptr);
    EXPECT_EQ(queue->getRequests()->count(), 2u);
    for (int i = 0; i < 3; ++i) queue->process();
    EXPECT_EQ(startsOf("tutse8.wav"), 2);
}

TEST_F(SoundRequestTest, EachKindAndTargetReachesItsChannelAndSheet)
{
    queue->addSeCueRequest(7, 0);
    queue->addSystemCueA(2, 0);
    queue->addSeCueB(8, 0);
    queue->addSystemCueB(3, 0);
    queue->process();
    ASSERT_EQ(sink.starts().size(), 4u);
    const auto channelOf = [&](const std::string& pcm) {
        for (const auto& entry : sink.sounds())
            if (entry.second.pcmPath.find(pcm) != std::string::npos) return entry.first;
        return criatom::kInvalidPlaybackId;
    };
    EXPECT_NE(channelOf("tutse7.wav"), criatom::kInvalidPlaybackId);
    EXPECT_NE(channelOf("tutsys2.wav"), criatom::kInvalidPlaybackId);
    // Stopping the second channel ends exactly the two second-channel cues.
    player->stopSecondChannel();
    EXPECT_EQ(channelOf("tutse8.wav"), criatom::kInvalidPlaybackId);
    EXPECT_EQ(channelOf("tutsys3.wav"), criatom::kInvalidPlaybackId);
    EXPECT_NE(channelOf("tutse7.wav"), criatom::kInvalidPlaybackId);
}

TEST_F(SoundRequestTest, TheCurrentTrackIsNotQueued)
{
    player->playBgm("field.acb");
    EXPECT_EQ(queue->addBgm("field.acb", 0, 0, 0, 0), nullptr);
    EXPECT_NE(queue->addBgm("town.acb", 0, 0, 0, 0), nullptr);
}

TEST_F(SoundRequestTest, AFadeOutRunsFirstAndTheNewTrackAfterTheWait)
{
    player->playBgm("field.acb");
    queue->addBgm("town.acb", 30, 30, 0, 0);
    queue->process();
    // A fade of 30 frames is 500 ms.
    criatom::executeMain(250);
    EXPECT_NEAR(heard("field0.wav"), 0.5f, 1e-4);
    criatom::executeMain(250);
    EXPECT_FLOAT_EQ(heard("field0.wav"), 0.0f);

    EXPECT_EQ(passesUntil("town0.wav", 40), 30);
    EXPECT_LT(heard("field0.wav"), 0.0f);
    // The new track fades in over the fade time.
    EXPECT_FLOAT_EQ(heard("town0.wav"), 0.0f);
    criatom::executeMain(500);
    EXPECT_FLOAT_EQ(heard("town0.wav"), 1.0f);
    EXPECT_EQ(player->getLastBgmName(), "town.acb");
}

TEST_F(SoundRequestTest, KeepingTheCurrentTrackAndTheStartParameter)
{
    player->playBgm("field.acb");
    queue->addBgmKeepingCurrent("town.acb", 0, 0, 0, 1500);
    queue->process();
    EXPECT_FLOAT_EQ(heard("town0.wav"), 1.0f);
    EXPECT_EQ(criatom::getStartTime(player->getBgmChannel()->getPlayerHandle()), 1500);
}

TEST_F(SoundRequestTest, HeldRequestsStayAndDoNotCountDown)
{
    SoundRequest* held = queue->addSeCueRequest(7, 2);
    ASSERT_NE(held, nullptr);
    held->setHold(true);
    for (int i = 0; i < 5; ++i) queue->process();
    EXPECT_EQ(held->getDelay(), 2);
    EXPECT_EQ(queue->getRequests()->count(), 1u);
    EXPECT_EQ(startsOf("tutse7.wav"), 0);
    held->setHold(false);
    EXPECT_EQ(passesUntil("tutse7.wav"), 2);

    queue->addSeCueRequest(8, 4);
    queue->clear();
    EXPECT_EQ(queue->getRequests()->count(), 0u);
}

}  // namespace
