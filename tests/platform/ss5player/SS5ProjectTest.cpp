// The player kit's stand-in: its project reader refuses anything out of bounds, and its frame
// counter fires user data and the end on exact frames.

#include "platform/ss5player/SS5AnimationClock.h"
#include "platform/ss5player/SS5Project.h"

#include "tests/support/UiFixtureWriters.h"

#include <gtest/gtest.h>

using testsupport::ProjectAnimationSpec;
using testsupport::ss5ProjectBytes;

namespace {

bool parses(const std::string& bytes, ss::Project* out = nullptr)
{
    ss::Project project;
    bool ok = ss::readProject(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), project, nullptr);
    if (out)
        *out = project;
    return ok;
}

const ProjectAnimationSpec kGate{"gate/open", 10, 10, {{3, "open"}, {7, "appear"}}};

} // namespace

TEST(SS5ProjectTest, ReadsAProjectAndRefusesEveryCutAndEveryValueOutOfBounds)
{
    const std::string good = ss5ProjectBytes("gate.png", {kGate, {"idle", 1, 120, {}}});
    ss::Project project;
    ASSERT_TRUE(parses(good, &project));
    EXPECT_EQ(project.textureName, "gate.png");
    ASSERT_NE(project.find("gate/open"), nullptr);
    EXPECT_EQ(project.find("gate/open")->userData.size(), 2u);
    EXPECT_EQ(project.find("missing"), nullptr);

    for (size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(parses(good.substr(0, cut))) << cut;
    EXPECT_FALSE(parses(good + "x")) << "trailing bytes";

    struct Case {
        const char* what;
        std::vector<ProjectAnimationSpec> animations;
    };
    const Case bad[] = {
        {"no animations", {}},
        {"no frames", {{"a", 0, 10, {}}}},
        {"too many frames", {{"a", 10001, 10, {}}}},
        {"no frame rate", {{"a", 5, 0, {}}}},
        {"frame rate too high", {{"a", 5, 121, {}}}},
        {"user data past the last frame", {{"a", 5, 10, {{5, "x"}}}}},
        {"more user data than frames", {{"a", 1, 10, {{0, "x"}, {0, "y"}}}}},
        {"empty animation name", {{"", 5, 10, {}}}},
        {"name too long", {{std::string(65, 'n'), 5, 10, {}}}},
    };
    for (const Case& c : bad)
        EXPECT_FALSE(parses(ss5ProjectBytes("t.png", c.animations))) << c.what;
    EXPECT_FALSE(parses(ss5ProjectBytes("t.png", std::vector<ProjectAnimationSpec>(65, {"a", 1, 1, {}}))));
    EXPECT_TRUE(parses(ss5ProjectBytes("t.png", std::vector<ProjectAnimationSpec>(64, {"a", 1, 1, {}}))));
    EXPECT_FALSE(parses(ss5ProjectBytes(std::string(65, 't'), {kGate}))) << "texture name too long";
}

TEST(SS5ProjectTest, ClockFiresUserDataAndTheEndOnExactFrames)
{
    ss::Project project;
    ASSERT_TRUE(parses(ss5ProjectBytes("gate.png", {kGate}), &project));
    ss::AnimationClock clock;
    std::vector<ss::ClockEvent> events;
    clock.start(project.find("gate/open"), 2, 0, events);
    EXPECT_TRUE(events.empty());
    std::vector<std::pair<int, std::string>> seen;  // step, event
    for (int step = 1; step <= 25; ++step) {
        events.clear();
        clock.advance(0.1f, events);
        for (const ss::ClockEvent& e : events)
            seen.push_back({step, e.kind == ss::ClockEvent::kEnd ? "end" : e.text});
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "open"}, {7, "appear"}, {13, "open"}, {17, "appear"}, {20, "end"}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(clock.isFinished());
    EXPECT_EQ(clock.frame(), 9);

    events.clear();
    clock.start(project.find("gate/open"), 0, 7, events);
    ASSERT_EQ(events.size(), 1u) << "the start frame's user data";
    EXPECT_EQ(events[0].text, "appear");
    clock.setPaused(true);
    events.clear();
    clock.advance(5.0f, events);
    EXPECT_EQ(clock.frame(), 7);
    clock.setPaused(false);
    clock.advance(0.35f, events);
    EXPECT_EQ(clock.frame(), 0) << "an endless animation wraps";
    EXPECT_TRUE(events.empty());
}
