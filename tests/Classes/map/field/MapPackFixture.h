#pragma once
// Map packs for the map reader's tests, written by the content builder's map writer from a
// small JSON source, and a fixture that opens them in the shared map manager.

#include "Classes/map/MapManager.h"
#include "Classes/map/field/UserMapInfo.h"
#include "Classes/map/field/EncountFieldIndexList.h"
#include "Classes/net/ByteArray.h"
#include "Classes/util/LogSink.h"
#include "engine/CCAutoreleasePool.h"
#include "server/MapPackWriter.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace mapfixture {

inline picojson::value parse(const std::string& json)
{
    picojson::value v;
    const std::string error = picojson::parse(v, json);
    EXPECT_EQ(error, "");
    return v;
}

// Two maps: map 7 (3 x 2, every section) and map 12 (1 x 1) after it.
inline std::string source()
{
    return R"({"start": {"map": 7, "x": 1, "y": 1, "direction": 5},
  "images": [{"id": 10, "file": "image/map/mapchip_a.png", "chips": 4, "colour": [200, 40, 40]},
             {"id": 11, "file": "image/map/obj_b.png", "chips": 2, "colour": [40, 200, 40]}],
  "encountFields": [501, 502],
  "maps": [
   {"id": 7, "nameId": 9001, "option": 3, "width": 3, "height": 2,
    "layers": [["10:0 10:1 10:2", "10:3 11:0 99:1"], null, ["11:1 11:1 11:1", "10:0 10:0 10:0"], null],
    "ground": ["10:2 10:2 10:2", "10:3 10:3 10:3"],
    "collision": ["0 1 0", "0 0 1"], "areas": ["0 0 1", "1 1 0"],
    "movement": [[1, 0, 2], [9, 9, 1], [2, 1, 3]], "footprints": [[0, 1, 4], [-1, 0, 2]],
    "objects": [{"x": 10, "y": 100, "width": 58, "height": 40, "collision": 1,
                 "graphic": {"image": 11, "sx": 58, "sy": 0, "mode": 1, "frames": 2, "interval": 3,
                             "layer": 1, "flip": 1, "scale": 150}, "hit": [1, 2, 30, 20]},
                {"x": 20, "y": 20, "width": 58, "height": 58, "collision": 1},
                {"x": 30, "y": 0, "width": 58, "height": 58, "collision": 0,
                 "graphic": {"image": 77, "scale": -100}}],
    "events": [{"id": 4000, "type": 0, "x": 58, "y": 0, "width": 58, "height": 58,
                "hit": [4, 4, 50, 50], "scale": 100, "save": [0, 1],
                "pages": [{"graphic": 1, "image": 11, "sx": 0, "sy": 58, "mode": 1, "frames": 2,
                           "interval": 4, "direction": 3, "layer": 1, "visible": 1, "flip": 0,
                           "facesLeader": 1, "pageFlag": 0, "ownHit": 1, "trigger": 3, "c": 5, "d": 6,
                           "conditions": [], "labels": [0, 3, 9], "script": "010203"}]},
               {"id": 5, "type": 1, "x": 0, "y": 58, "width": 58, "height": 58, "scale": 100,
                "pages": [{"graphic": 1, "npc": 321, "direction": 0, "ownHit": 0, "trigger": 1,
                           "script": ""},
                          {"graphic": 0, "ownHit": 1, "trigger": 4, "conditions": [[123456, 1]],
                           "script": "50"}]}]},
   {"id": 12, "nameId": 9002, "width": 1, "height": 1, "layers": [["10:0"]], "collision": ["0"]}],
  "texts": {"9001": "Pebble Road"}, "tellers": {"5": "Wren"},
  "commonImages": [[1, "image/map/mapchip_common.png"]]})";
}

inline std::string pack(int version, const std::string& json = source())
{
    std::string bytes, error;
    EXPECT_TRUE(server::writeMapPackBytes(parse(json), version, bytes, error)) << error;
    return bytes;
}

inline ByteArray* byteArray(const std::string& bytes)
{
    std::unique_ptr<unsigned char[]> copy(new unsigned char[bytes.size() + 1]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    ByteArray* array = new ByteArray(std::move(copy), static_cast<int>(bytes.size()));
    array->autorelease();
    return array;
}

class MapPackFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        LogSink::setListener([this](const std::string& line) { logLines.push_back(line); });
        LogSink::setCrashReporting(true);
    }
    void TearDown() override
    {
        LogSink::setListener(nullptr);
        LogSink::setCrashReporting(false);
        MapManager::purgeShared();
        EncountFieldIndexList::shared()->clear();
        UserMapInfo::shared()->setMapKind(0);
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::CCPoolManager::purgePoolManager();
    }
    // Opens the pack in the shared manager with the images 10 and 11 listed (no textures).
    MapManager* open(const std::string& bytes)
    {
        MapManager* manager = MapManager::shared();
        manager->clearImages();
        manager->addImage(10, "image/map/mapchip_a.png");
        manager->addImage(11, "image/map/obj_b.png");
        manager->setMapFileData(byteArray(bytes));
        return manager;
    }
    int countLines(const std::string& part) const
    {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> logLines;
};

}  // namespace mapfixture
