#pragma once
// A fresh writable directory and user defaults, generated decode keys, and the manager's
// registry rebuilt from them for each test.

#include "Classes/data/DataMstManager.h"
#include "Classes/net/KeyTable.h"
#include "Classes/util/LogSink.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "tests/support/MstFileWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class MstFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::platform::setWritableDataRoot(root.path());
        engine::platform::PlatformUserDefaults::resetStandard();
        ASSERT_TRUE(writer.loadKeys(root.path(), {"F_TEST_MST", "F_UNIT_MST", "F_URL_MST", "F_RESOURCE_MST",
                                                   "F_RESOURCE_VERSION_MST_LOCALIZE", "F_BANNER_MST", "F_AREA_MST",
                                                   "F_AI_MST"}));
        LogSink::setListener([this](const std::string& line) { logLines.push_back(line); });
        DataMstManager::setTextLoaderMaker(nullptr);
        DataMstManager::shared()->registerLoaders();
        DataMstManager::shared()->setMstVersion(0);
        DataMstManager::shared()->setResourceVersion(0);
    }
    void TearDown() override
    {
        LogSink::setListener(nullptr);
        DataMstManager::setTextLoaderMaker(nullptr);
        engine::platform::PlatformUserDefaults::resetStandard();
        DataMstManager::shared()->registerLoaders();
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::platform::setWritableDataRoot("");
        KeyTable::clear();
    }

    std::string writable(const std::string& name) const
    {
        return engine::platform::cachesFolder() + name;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(writable(name)); }
    void put(const std::string& name, const std::string& bytes) const
    {
        engine::platform::ensureFolder(engine::platform::cachesFolder());
        testsupport::MstFileWriter::write(writable(name), bytes);
    }
    bool logHolds(const std::string& text) const
    {
        for (const auto& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir root;
    testsupport::MstFileWriter writer;
    std::vector<std::string> logLines;
};
