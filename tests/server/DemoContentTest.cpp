// The demo content in server/content builds, and holds what the road from start-up to home
// reads: the constants, the resource groups, the switches and the English messages.

#include "server/ContentBuilder.h"
#include "server/GameRoad.h"
#include "server/ServerCipher.h"
#include "server/ServerKeys.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

const std::string kDemoManifest = std::string(TEST_DATA_DIR) + "/../../server/content/manifest.txt";

// Made-up decode keys for every table of the manifest.
server::ServerKeys demoKeys(const std::vector<server::ContentRow>& rows)
{
    server::ServerKeys keys;
    for (const server::ContentRow& row : rows)
        if (!row.key.empty()) keys.set("file", row.key, "demo" + std::to_string(row.key.size()) + "key");
    return keys;
}

// The plain lines of a built table.
std::vector<std::string> plainLines(const std::string& path, const std::string& key)
{
    std::vector<std::string> lines, plain;
    server::readContentLines(path, lines);
    for (const std::string& line : lines) {
        std::string text;
        EXPECT_TRUE(server::serverDecryptText(line, key, text)) << path;
        plain.push_back(text);
    }
    return plain;
}

bool anyLineHas(const std::vector<std::string>& lines, const std::string& words)
{
    for (const std::string& line : lines)
        if (line.find(words) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(DemoContent, BuildsEveryTableOnceWithTheRoadsConstantsGroupsAndMessages)
{
    std::vector<server::ContentRow> rows;
    std::string error;
    ASSERT_TRUE(server::readContentManifest(kDemoManifest, rows, error)) << error;
    const server::ServerKeys keys = demoKeys(rows);
    testsupport::TempDir root;
    ASSERT_TRUE(server::buildContentTree(kDemoManifest, keys, root.path(), error)) << error;

    std::set<std::string> tableKeys, fileNames;
    for (const server::ContentRow& row : rows) {
        if (row.key.empty()) continue;
        EXPECT_TRUE(tableKeys.insert(row.key).second) << "twice: " << row.key;
        EXPECT_TRUE(fileNames.insert(row.name).second) << "twice: " << row.name;
        const std::string path = server::masterFilePath(root.path(), server::isTextFolderRow(row), row.name, row.version);
        EXPECT_GT(std::filesystem::file_size(path), 0u) << row.key;  // an empty table fails to load
    }
    EXPECT_GT(tableKeys.size(), 200u);

    auto table = [&](const std::string& key) {
        for (const server::ContentRow& row : rows)
            if (row.key == key) {
                std::string decodeKey;
                keys.find("file", key, decodeKey);
                return plainLines(server::masterFilePath(root.path(), server::isTextFolderRow(row), row.name, row.version),
                                  decodeKey);
            }
        ADD_FAILURE() << "no table " << key;
        return std::vector<std::string>{};
    };
    const auto defines = table("F_DEFINE_MST");
    for (const char* constant : {"NEW_USER_SWITCH_ID", "TUTORIAL_END_SWITCH_ID", "TUTORIAL_GACHA_SWITCH_ID",
                                 "TUTORIAL_MISSION_ID", "OP_MOVIE_BGM_DATA"})
        EXPECT_TRUE(anyLineHas(defines, std::string("\"") + constant + "\"")) << constant;
    const auto resources = table("F_RESOURCE_MST");
    for (const char* group : {"PRE_TUTO", "TUTO", "DEFINE"})
        EXPECT_TRUE(anyLineHas(resources, std::string("\"") + group + "\"")) << group;
    const auto messages = table("F_TEXT_TEXT_EN");
    for (const char* key : {"USER_CREATE_TITLE", "USER_CREATE_CAUTION", "USER_CREATE_DEFAULT_NAME",
                            "USER_CREATE_ERROR_NON_INPUT", "POLICY_TOP", "MST_LOAD_FAILED", "TITLE_CONFIRM_APP_EXIT",
                            "HD_ASSETS_DOWNLOAD_TITLE", "HD_ASSETS_DOWNLOAD_CONTENT", "RESTART_MISSION_CONFIRM_TITLE",
                            "CONNECT_ERROR"})
        EXPECT_TRUE(anyLineHas(messages, std::string(key) + "^")) << key;

    // The road's switches are known to the server, so that it keeps them for the player.
    server::ContentCatalog catalog;
    ASSERT_TRUE(server::readContentCatalog(kDemoManifest, catalog, error)) << error;
    for (int id : {1001, 1002, 1003}) EXPECT_EQ(catalog.switches.count(id), 1u) << id;
    EXPECT_EQ(catalog.masterFiles.size(), tableKeys.size());
}
