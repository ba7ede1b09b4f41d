// Field-map packs and their parts. Input: one byte, then the payload. The byte modulo 4 picks
// the reader: 0 a whole pack (every map id the byte divided by 4 names, then map 7 and 12 of
// the writer's fixture; then the same bytes read as an event pack over the map loaded), 1 one event record with its pages (version 1009 + byte / 4 % 38),
// 2 page scripts (readScriptBytes until the stream is used up or refused), 3 the map text and
// teller tables. Whatever the input, a map is built whole or refused with a reason, and a
// refused map leaves the one loaded before.

#include "fuzz/FuzzSupport.h"

#include "Classes/data/text/TextManager.h"
#include "Classes/map/MapManager.h"
#include "Classes/map/field/AppendEventData.h"
#include "Classes/map/field/MapChipData.h"
#include "Classes/map/field/MapData.h"
#include "Classes/map/field/MapEventData.h"
#include "Classes/net/ByteArray.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void mapPackCheck(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "map pack: %s\n", what);
        std::abort();
    }
}

void checkMap(MapData* map)
{
    mapPackCheck(map->getWidth() >= 1 && map->getWidth() <= kMapMaxSide, "width outside its limits");
    mapPackCheck(map->getHeight() >= 1 && map->getHeight() <= kMapMaxSide, "height outside its limits");
    mapPackCheck(map->getChipCount() == map->getWidth() * map->getHeight(), "a cell missing");
    for (int i = 0; i < map->getChipCount(); ++i)
        for (int layer = 0; layer < MapChipData::kLayerCount; ++layer)
            mapPackCheck(map->getChipAt(i)->getLayerImage(layer) != nullptr, "a layer image missing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::InputScope scope;
    ByteArray* payload = ByteArray::createWithCopy(data + 1, static_cast<int>(size - 1));
    switch (data[0] % 4) {
    case 0: {
        MapManager* manager = MapManager::shared();
        manager->clearImages();
        manager->addImage(10, "image/map/mapchip_a.png");
        manager->setMapFileData(payload);
        for (int id : {int(data[0] / 4), 7, 12}) {
            MapData* before = manager->getMapData();
            if (manager->loadMap(id)) {
                checkMap(manager->getMapData());
            } else {
                mapPackCheck(!manager->getLastError().empty(), "a refusal without a reason");
                mapPackCheck(manager->getMapData() == before, "a refused map replaced the current one");
            }
        }
        // The same bytes as an event pack over the map now loaded: its events and cell
        // attributes join the map whole or not at all.
        if (MapData* map = manager->getMapData()) {
            AppendEventData* file = AppendEventData::create("event/f.cpk", payload);
            for (int id : {int(data[0] / 4), map->getId()}) {
                const unsigned events = map->getEvents()->count();
                if (!manager->readAppendedEvents(file, id))
                    mapPackCheck(map->getEvents()->count() == events, "a refused event pack added events");
                checkMap(map);
            }
        }
        MapManager::purgeShared();
        break;
    }
    case 1: {
        MapEventData* event = MapEventData::create();
        const int version = 1009 + (data[0] / 4) % 38;
        if (!event->readRecord(payload, "f_", version)) mapPackCheck(payload->hasFailed(), "a refusal not flagged");
        MapManager::purgeShared();
        break;
    }
    case 2: {
        int length = 0;
        while (payload->remaining() > 0) {
            const int before = payload->getPosition();
            const unsigned char* bytes = readScriptBytes(payload, &length);
            if (!bytes) {
                mapPackCheck(payload->getPosition() == before, "a refused script moved the stream");
                break;
            }
            mapPackCheck(length >= 0 && bytes + length <= payload->data.get() + payload->getLength(),
                         "a script past the stream");
        }
        break;
    }
    default: {
        engine::CCArray* lines = engine::CCArray::create();
        std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = text.find('\n', start);
            lines->addObject(engine::CCString::create(text.substr(start, end == std::string::npos ? end : end - start)));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        TextManager* texts = TextManager::shared();
        texts->loadMapTexts(lines, "");
        texts->loadMapTellerTexts(lines, "");
        texts->clearAll();
        break;
    }
    }
    return 0;
}
