#pragma once
// The download fixture plus a resource root and a running archive kit for each test: archives
// are written with the kit's own writer into the resource root ("cpk/...") or the writable
// directory, and everything the file manager keeps process-wide is dropped afterwards.

#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/CriFileLoader.h"
#include "Classes/data/files/CriGroupLoader.h"
#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/files/TextureLoader.h"
#include "engine/CCConfiguration.h"
#include "engine/CCFileUtils.h"
#include "engine/platform/HeadlessGLContext.h"
#include "platform/ResourceRoot.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/cri_fs/CriFs.h"
#include "tests/Classes/data/DownloadFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

class FileFixture : public DownloadFixture {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        engine::platform::setResourceRoot(res.path());
        crifs::finalizeLibrary();
        crifs::testControl().reset();
        ASSERT_TRUE(FileManager::shared()->initializeFileSystem());
    }
    void TearDown() override
    {
        FileManager::purgeShared();
        FileManager::setCpkLoadErrorHandler(nullptr);
        CriFileLoader::resetRegisteredPlists();
        CriFileLoader::clearCsvTables();
        crifs::finalizeLibrary();
        crifs::testControl().reset();
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeAllSpriteFrames();
        engine::CCTextureCache::sharedTextureCache()->removeAllTextures();
        engine::platform::setResourceRoot("");
        DownloadFixture::TearDown();
    }

    // Writes an archive into the resource root (a relative path) and answers its full path.
    std::string inApp(const std::string& relative, const crifs::ArchiveWriter& archive) const
    {
        std::filesystem::create_directories(std::filesystem::path(res.file(relative)).parent_path());
        return res.write(relative, archive.bytes());
    }
    std::string inApp(const std::string& relative, const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(res.file(relative)).parent_path());
        return res.write(relative, bytes);
    }
    // Writes a file below the writable directory and answers its full path.
    static std::string downloaded(const std::string& relative, const std::string& bytes)
    {
        const std::string path = getWritableDirectory() + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A one-file archive.
    static crifs::ArchiveWriter archiveOf(const std::string& path, const std::string& bytes)
    {
        crifs::ArchiveWriter w;
        w.addFile(path, bytes);
        return w;
    }
    // A resource record of the group "resources" with its versions.
    static void addResource(int id, const std::string& name, const std::string& group,
                            const std::map<std::string, std::pair<int, int>>& versions,
                            const std::string& subFolder = "resources")
    {
        ResourceMstList::shared()->readRecord(parseRow(
            picojson::value(picojson::object{{"9ZCEWn0z", picojson::value(std::to_string(id))},
                                             {"dX0SkK3j", picojson::value("1")},
                                             {"pJ56sAEo", picojson::value(name)},
                                             {"3LHdc6Qa", picojson::value(subFolder)},
                                             {"drE35YcF", picojson::value(group)}})
                .serialize()));
        ResourceVersionMstLocalizeList::shared()->readRecord(parseRow(versionRow("9ZCEWn0z", id, versions)));
    }
    // The text of a file read through the shared loader ("<null>" when none).
    static std::string read(const std::string& path)
    {
        std::size_t size = 0;
        unsigned char* bytes = FileManager::shared()->loadFile(path, &size);
        if (bytes == nullptr) return "<null>";
        std::string out(reinterpret_cast<char*>(bytes), size);
        FileManager::freeFileData(bytes);
        return out;
    }
    static long loadsOf(const std::string& path)
    {
        const auto& loads = crifs::testControl().loadRequests();
        return std::count(loads.begin(), loads.end(), path);
    }
    static long bindsOf(const std::string& part)
    {
        long n = 0;
        for (const std::string& path : crifs::testControl().bindRequests())
            if (path.find(part) != std::string::npos) ++n;
        return n;
    }

    testsupport::TempDir res;
};

// FileFixture with a current headless GL context, for tests that load textures from archives.
class TextureFileFixture : public FileFixture {
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        m_gl = engine::HeadlessGLContext::create(16, 16);
        ASSERT_NE(nullptr, m_gl) << engine::HeadlessGLContext::lastError();
        // As the director does when its GL view comes up.
        engine::CCConfiguration::sharedConfiguration()->gatherGPUInfo();
    }
    void TearDown() override
    {
        TextureLoader::purgeShared();
        FileFixture::TearDown();
        m_gl.reset();
    }

private:
    std::unique_ptr<engine::HeadlessGLContext> m_gl;
};
