#pragma once
// Shared pieces of the scene-file tests: a resource root in a temporary folder, the engine's
// log captured, the action manager stepped by hand, and a reader over written bytes.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/actions/CCActionManager.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/WritableDataRoot.h"
#include "extensions/scene_file/CCBReader.h"
#include "extensions/scene_file/CCNodeLoaderLibrary.h"
#include "extensions/support/CCData.h"
#include "platform/ResourceRoot.h"

#include "tests/support/CcbiWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace scenefiletest {

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::platform::setResourceRoot(dir.path() + "/");
        engine::platform::setWritableDataRoot(dir.path() + "/");
        engine::CCFileUtils::purgeFileUtils();
        engine::CCPoolManager::sharedPoolManager()->push();
        m_log = std::tmpfile();
        engine::setLogStream(m_log);
    }
    void TearDown() override
    {
        engine::setLogStream(stdout);
        std::fclose(m_log);
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::CCFileUtils::purgeFileUtils();
    }

    // Everything logged since the start of the test.
    std::string log() const
    {
        std::fflush(m_log);
        std::rewind(m_log);
        std::string text;
        char buffer[512];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, m_log)) > 0) text.append(buffer, n);
        return text;
    }

    void writeFile(const std::string& name, const testsupport::CcbiWriter::Bytes& bytes)
    {
        const std::string path = dir.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

    // A reader over the shared library (autoreleased) and its root for the bytes.
    engine::extension::CCBReader* newReader()
    {
        auto* reader = new engine::extension::CCBReader(engine::extension::CCNodeLoaderLibrary::newDefaultLibrary());
        reader->autorelease();
        return reader;
    }
    engine::CCNode* read(const testsupport::CcbiWriter::Bytes& bytes, engine::extension::CCBReader* reader = nullptr,
                         engine::CCObject* owner = nullptr, engine::CCSize size = engine::CCSize(320, 480))
    {
        if (reader == nullptr) reader = newReader();
        auto* data = engine::extension::CCData::create(bytes.data(), bytes.size());
        return reader->readNodeGraphFromData(data, owner, size);
    }

    // Steps every running action by `dt` seconds.
    static void tick(float dt) { engine::CCDirector::sharedDirector()->getActionManager()->update(dt); }

    testsupport::TempDir dir;

private:
    std::FILE* m_log = nullptr;
};

}  // namespace scenefiletest
