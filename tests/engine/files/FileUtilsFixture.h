#ifndef TESTS_ENGINE_FILES_FILEUTILSFIXTURE_H
#define TESTS_ENGINE_FILES_FILEUTILSFIXTURE_H

// A fresh file-utilities instance over a temporary resource root and a temporary writable data
// root, with an autorelease pool for the strings it hands out.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/CCAutoreleasePool.h"
#include "engine/CCFileUtils.h"
#include "platform/ResourceRoot.h"
#include "engine/platform/WritableDataRoot.h"
#include "tests/support/TempDir.h"

namespace filestest {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(res.path().empty());
        ASSERT_FALSE(data.path().empty());
        engine::platform::setResourceRoot(res.path());
        engine::platform::setWritableDataRoot(data.path());
        engine::CCFileUtils::purgeFileUtils();
        fu = engine::CCFileUtils::sharedFileUtils();
        engine::CCPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override
    {
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::CCFileUtils::purgeFileUtils();
        engine::platform::setResourceRoot("");
        engine::platform::setWritableDataRoot("");
    }

    // Writes a file below the resource root (making its folders) and answers its full path.
    std::string resFile(const std::string& name, const std::string& bytes = "x") const
    {
        return writeBelow(res, name, bytes);
    }
    std::string dataFile(const std::string& name, const std::string& bytes = "x") const
    {
        return writeBelow(data, name, bytes);
    }
    static std::string writeBelow(const testsupport::TempDir& dir, const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        return dir.write(name, bytes);
    }

    testsupport::TempDir res;
    testsupport::TempDir data;
    engine::CCFileUtils* fu = nullptr;
};

} // namespace filestest

#endif
