#pragma once
// A fresh writable directory, resource root and user defaults; generated decode keys for two
// text tables and one master table; the registry holding the two text-table loaders; the text
// manager empty and English current.

#include "Classes/data/DataMstManager.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/data/text/zvMstTextLocalizationData.h"
#include "Classes/net/KeyTable.h"
#include "Classes/util/LogSink.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCFileUtils.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/ResourceRoot.h"
#include "tests/support/MstFileWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class TextFixture : public ::testing::Test {
protected:
    // File names of the fixture's text tables.
    static constexpr const char* kMessageFile = "Txt0Mesg";
    static constexpr const char* kItemFile = "Txt0Item";

    void SetUp() override
    {
        engine::platform::setWritableDataRoot(data.path());
        engine::platform::setResourceRoot(res.path());
        engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        engine::platform::PlatformUserDefaults::resetStandard();
        ASSERT_TRUE(writer.loadKeys(data.path(), {"F_TEXT_TEXT_EN", "F_TEXT_ITEM_NAME", "F_UNIT_MST"}));
        LogSink::setListener([this](const std::string& line) { logLines.push_back(line); });
        DataMstManager::setTextLoaderMaker([] {
            return std::vector<MstDataLoader*>{
                new zvMstTextLocalizationData("F_TEXT_TEXT_EN", kMessageFile, "F_TEXT_TEXT_EN"),
                new zvMstTextLocalizationData("F_TEXT_ITEM_NAME", kItemFile, "F_TEXT_ITEM_NAME")};
        });
        DataMstManager::shared()->registerLoaders();
        TextManager::shared()->clearAll();
        LocalizationManager::shared()->setLanguage(0);
    }
    void TearDown() override
    {
        LogSink::setListener(nullptr);
        TextManager::shared()->clearAll();
        LocalizationManager::shared()->setLanguage(0);
        DataMstManager::setTextLoaderMaker(nullptr);
        engine::platform::PlatformUserDefaults::resetStandard();
        DataMstManager::shared()->registerLoaders();
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::platform::setResourceRoot("");
        engine::platform::setWritableDataRoot("");
        engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        KeyTable::clear();
    }

    // A file in the writable directory.
    std::string writable(const std::string& name) const { return engine::platform::cachesFolder() + name; }
    std::string putWritable(const std::string& name, const std::string& bytes) const
    {
        engine::platform::ensureFolder(engine::platform::cachesFolder());
        testsupport::MstFileWriter::write(writable(name), bytes);
        return writable(name);
    }
    // The enciphered file of a text table at its registered version, records joined by line
    // feeds without a final one (as the content server writes them).
    std::string putTable(const std::string& tableKey, int version, const std::vector<std::string>& records)
    {
        DataMstManager::shared()->setLoaderVersion(tableKey, version);
        std::string bytes;
        for (const std::string& record : records) {
            if (!bytes.empty()) bytes += '\n';
            bytes += writer.line(tableKey, record);
        }
        return putWritable(DataMstManager::shared()->getLocalMstFileName(tableKey), bytes);
    }
    bool logQuotes(const std::string& text) const
    {
        for (const auto& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir data;
    testsupport::TempDir res;
    testsupport::MstFileWriter writer;
    std::vector<std::string> logLines;
};
