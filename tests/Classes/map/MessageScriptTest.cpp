// Message windows typing their tagged scripts, headless: the text shown step by step, the
// window states the tags set, speaker names and map variables.

#include "Classes/data/text/TextManager.h"
#include "Classes/map/MapManager.h"
#include "Classes/map/MapScriptManager.h"

#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MessageScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MapManager::purgeShared();
        script = new MapScriptManager();
    }
    void TearDown() override
    {
        script->release();
        MapManager::purgeShared();
        TextManager::shared()->getMapTellerTexts().clear();
    }
    // Plays the window's part until the message ends or offers a choice: touch waits are
    // touched at once, timed waits run out.
    void playToEnd()
    {
        for (int guard = 0; guard < 1000 && script->state != 6 && script->state != 4; ++guard) {
            if (script->state == 1) script->state = script->nextState;
            if (script->state == 2) {
                script->shownText.clear();
                script->state = script->nextState;
            }
            if (script->state == 3) script->state = 0;
            if (script->state == 0) script->stepMessage();
        }
    }
    MapScriptManager* script = nullptr;
};

} // namespace

TEST_F(MessageScriptTest, BreakRightAfterPageOrNameIsSwallowedAndTheSecondIsCopied)
{
    script->startMessage("ab<page><br><br>cd");
    playToEnd();
    EXPECT_EQ(script->state, 6);
    EXPECT_EQ(script->shownText, "<br>cd");

    script->startMessage("<name=5><br><br>hi<br>yo");
    playToEnd();
    EXPECT_EQ(script->shownText, "<br>hi<br>yo");
    EXPECT_EQ(script->nameText, "MAP_TELLER_5");
}

TEST_F(MessageScriptTest, CharactersAppearOneAStepWithOpenTagsClosedForDisplayOnly)
{
    script->startMessage("<color=255:0:0>ab");
    script->stepMessage();
    EXPECT_EQ(script->state, 0);
    EXPECT_EQ(script->shownText, "<color=255:0:0>a");
    EXPECT_EQ(script->getDisplayedText(), "<color=255:0:0>a</color>");

    // A closer without an opener leaves the count negative: no closer is added.
    script->startMessage("</size>x<size=20>y");
    script->stepMessage();
    EXPECT_EQ(script->getDisplayedText(), "</size>x");
    script->stepMessage();
    EXPECT_EQ(script->getDisplayedText(), "</size>x<size=20>y");
}

TEST_F(MessageScriptTest, SkipToEndShowsEverythingUpToTheNextWaitInOneStep)
{
    script->startMessage("abc<keywait>def");
    script->skipToEnd = true;
    script->stepMessage();
    EXPECT_EQ(script->state, 1);
    EXPECT_EQ(script->nextState, 0);
    EXPECT_EQ(script->getDisplayedText(), "abc");

    script->startMessage("gh<choice>ij");
    script->stepMessage();
    EXPECT_EQ(script->state, 4);
    EXPECT_EQ(script->getDisplayedText(), "gh");
}

TEST_F(MessageScriptTest, WaitTagRunsTheStepAgainOnTheNthCall)
{
    script->startMessage("a<wait=3>b");
    script->stepMessage(); // a
    script->stepMessage(); // the wait
    EXPECT_EQ(script->state, 3);
    EXPECT_EQ(script->waitCounter, 3);
    script->state = 0;
    script->stepMessage();
    script->stepMessage();
    EXPECT_EQ(script->shownText, "a");
    script->stepMessage();
    EXPECT_EQ(script->shownText, "ab");
}

TEST_F(MessageScriptTest, SpeakerIdsAbovePlainRangeTakeThePrefix)
{
    TextTable& tellers = TextManager::shared()->getMapTellerTexts();
    tellers["px_300000"] = "Orla";
    tellers["300000"] = "wrong";
    tellers["299999"] = "Bren";
    tellers["7"] = "none";
    script->namePrefix = "px_";
    const std::pair<const char*, const char*> cases[] = {
        {"<name=300000>", "Orla"}, {"<name=299999>", "Bren"}, {"<name=7>", ""}};
    for (const auto& c : cases) {
        script->startMessage(std::string(c.first) + "x");
        playToEnd();
        EXPECT_EQ(script->nameText, c.second) << c.first;
    }
}

TEST_F(MessageScriptTest, LastCharacterWaitsForATouchOnlyUnderTheTouchWaitEffect)
{
    script->startMessage("ab");
    for (int i = 0; i < 3; ++i) script->stepMessage();
    EXPECT_EQ(script->state, 6);

    MapManager::shared()->getRunningEffectTypes() = {3, 7};
    script->startMessage("ab");
    for (int i = 0; i < 3; ++i) script->stepMessage();
    EXPECT_EQ(script->state, 1);
    EXPECT_EQ(script->nextState, 6);

    script->startMessage("<invalid_touchwait>ab");
    for (int i = 0; i < 3; ++i) script->stepMessage();
    EXPECT_EQ(script->state, 6);
}

TEST_F(MessageScriptTest, ParameterTagsReadMapVariablesAndOddEndsAreSafe)
{
    MapManager::shared()->getScriptVariables() = {7, 9};
    // Numbered from 1; 0, numbers past the table and non-numbers read 0.
    script->startMessage("<param=2>,<param=1>,<param=0>,<param=99>,<param=-4>,<param=x>");
    playToEnd();
    EXPECT_EQ(script->shownText, "9,7,0,0,0,0");

    // A tag still open at the end is dropped; an unknown tag is left to the label.
    script->startMessage("a<odd>b<color=1");
    playToEnd();
    EXPECT_EQ(script->state, 6);
    EXPECT_EQ(script->shownText, "a<odd>b");
}
