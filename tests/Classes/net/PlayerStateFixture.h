#pragma once
// A clean player state for one test: the writable data root and the user defaults in a fresh
// folder, the device clock fixed, the constants table empty, the player-state parts registered.

#include "Classes/data/DefineMst.h"
#include "Classes/net/PlayerStateResponses.h"
#include "Classes/net/ResponseData.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCString.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/clock/DeviceClock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

class PlayerStateFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kNow = 1700000000;

    void SetUp() override
    {
        engine::platform::setWritableDataRoot(root.path());
        engine::platform::PlatformUserDefaults::resetStandard();
        platform::DeviceClock::setFixedTime(kNow);
        DefineMst::shared()->removeAllObjects();
        registerPlayerStateResponses();
    }
    void TearDown() override
    {
        DefineMst::shared()->removeAllObjects();
        DefineMst::shared()->onLoaded();
        platform::DeviceClock::useRealClocks();
        engine::platform::PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
    }

    // Master-data constants by name, as a loaded table keeps them.
    static void defines(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        for (const auto& row : rows) DefineMst::shared()->setObject(engine::CCString::create(row.second), row.first);
        DefineMst::shared()->onLoaded();
    }

    // One answer body holding `json` under `tag`, read through the tag table.
    static bool answer(const char* tag, const std::string& json, bool background = false)
    {
        picojson::value body;
        const std::string error = picojson::parse(body, "{\"" + std::string(tag) + "\":" + json + "}");
        EXPECT_TRUE(error.empty()) << json;
        return parseBodyTag(body.get<picojson::object>(), tag, background, false);
    }

    // What a fresh start of the program would read: the file, not the memory.
    std::string stored(const std::string& key) const
    {
        using engine::platform::PlatformUserDefaults;
        PlatformUserDefaults onDisk(engine::platform::writableDataRoot() + PlatformUserDefaults::kStandardFileName);
        return onDisk.hasKey(key) ? onDisk.getString(key) : "<missing>";
    }

    testsupport::TempDir root;
};
