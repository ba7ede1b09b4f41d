#include "Classes/map/field/MapDrawManager.h"

#include "Classes/data/files/FileManager.h"
#include "Classes/map/field/UserMapInfo.h"
#include "Classes/map/field/AppendEventData.h"
#include "Classes/map/field/MapChipData.h"
#include "Classes/map/field/MapData.h"
#include "Classes/map/field/MapEventData.h"
#include "Classes/net/ByteArray.h"
#include "Classes/net/UserState.h"
#include "Classes/util/LogSink.h"

#include "engine/textures/CCTexture2D.h"

#include <algorithm>
#include <cstdint>

namespace {

// Sizes of the fixed parts of the records, for the checks against the bytes left.
constexpr int kImageEntryMinSize = 4;   // short id + short name length
constexpr int kCellEntrySize = 4;       // short image id + short chip number
constexpr int kCellListEntrySize = 9;   // int x + int y + byte value
constexpr int kObjectMinSize = 14;      // without graphic
constexpr int kBlockHeadSize = 6;       // int length + short id

bool isSafeImageName(const std::string& name)
{
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The cell list of a movement or footprint section: entries outside the grid are skipped.
bool readCellList(ByteArray* pack, MapData* map, bool footprint)
{
    const int count = pack->readInt();
    if (pack->hasFailed() || count < 0 || count > pack->remaining() / kCellListEntrySize) {
        pack->fail();
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const int x = pack->readInt();
        const int y = pack->readInt();
        const int value = pack->readByte();
        MapChipData* chip = map->getChip(x, y);
        if (!chip) continue;
        if (footprint)
            chip->setFootprintKind(value);
        else
            chip->setMovementType(value);
    }
    return !pack->hasFailed();
}

// The image list of a pack header: an int count, then per image a short id and a name.
bool readImageList(ByteArray* pack, MapPackHeader& h, bool keepLists, std::string& error)
{
    const int images = pack->readInt();
    if (pack->hasFailed()) {
        error = "the pack header is short";
        return false;
    }
    if (images < 0 || images > pack->remaining() / kImageEntryMinSize) {
        error = "the pack declares " + std::to_string(images) + " images for " + std::to_string(pack->remaining()) +
                " bytes";
        pack->fail();
        return false;
    }
    if (keepLists) h.images.reserve(static_cast<size_t>(images));
    for (int i = 0; i < images; ++i) {
        const int id = pack->readShort();
        const std::string name = pack->readString();
        if (pack->hasFailed()) {
            error = "image entry " + std::to_string(i) + " is short";
            return false;
        }
        if (keepLists) h.images.emplace_back(id, name);
    }
    return true;
}

bool readMapCount(ByteArray* pack, MapPackHeader& h, std::string& error)
{
    h.mapCount = pack->readShort();
    if (pack->hasFailed() || h.mapCount < 0) {
        error = "the map count is short or negative";
        pack->fail();
        return false;
    }
    return true;
}

// Walks the block heads from the pack's position to the block of `mapId`: true with its start
// and end, the pack just after its head. False with `error` on a short or lying head, and with
// an empty `error` when the pack has no such map.
bool findMapBlock(ByteArray* pack, int mapCount, int mapId, int& blockStart, int& blockEnd, std::string& error)
{
    error.clear();
    for (int i = 0; i < mapCount; ++i) {
        const int start = pack->getPosition();
        const int length = pack->readInt();
        const int id = pack->readShort();
        if (pack->hasFailed()) {
            error = "map block " + std::to_string(i) + " is short";
            return false;
        }
        if (length < kBlockHeadSize || length > pack->getLength() - start) {
            error = "map block " + std::to_string(i) + " declares " + std::to_string(length) + " bytes";
            return false;
        }
        if (id == mapId) {
            blockStart = start;
            blockEnd = start + length;
            return true;
        }
        pack->setPosition(start + length);
    }
    return false;
}

// Reads within [position, blockEnd) only: reads past the block's end would be reads of the
// next block, so the block's own bytes are the limit of every count inside it.
class BlockLimit {
public:
    BlockLimit(ByteArray* pack, int blockEnd) : m_pack(pack), m_length(pack->length) { pack->length = blockEnd; }
    ~BlockLimit() { m_pack->length = m_length; }
    BlockLimit(const BlockLimit&) = delete;
    BlockLimit& operator=(const BlockLimit&) = delete;

private:
    ByteArray* m_pack;
    int m_length;
};

}  // namespace

bool readMapPackHeader(ByteArray* pack, MapPackHeader& h, bool keepLists, std::string& error)
{
    h.images.clear();
    h.encountFieldIds.clear();
    pack->rewind();
    pack->readInt();  // tag
    h.version = pack->readInt();
    h.startMapId = pack->readInt();
    h.startX = pack->readInt();
    h.startY = pack->readInt();
    if (h.version >= 1022) h.startDirection = pack->readInt();
    pack->readInt();  // reserved
    if (!readImageList(pack, h, keepLists, error)) return false;
    if (h.version >= 1015) {
        const int areas = pack->readShort();
        if (pack->hasFailed() || areas < 0 || areas > pack->remaining() / 4) {
            error = "the encounter-field list is short or negative";
            pack->fail();
            return false;
        }
        for (int i = 0; i < areas; ++i) {
            const int id = pack->readInt();
            if (keepLists) h.encountFieldIds.push_back(id);
        }
    }
    return readMapCount(pack, h, error);
}

bool readEventPackHeader(ByteArray* pack, MapPackHeader& h, bool keepLists, std::string& error)
{
    h = MapPackHeader();
    pack->rewind();
    pack->readInt();  // tag
    h.version = pack->readInt();
    // Without start fields nothing is to be moved: -1 marks them absent.
    h.startX = h.startY = -1;
    if (h.version >= 1009) {
        h.startMapId = pack->readInt();
        h.startX = pack->readInt();
        h.startY = pack->readInt();
    }
    if (h.version >= 1022) h.startDirection = pack->readInt();
    if (!readImageList(pack, h, keepLists, error)) return false;
    return readMapCount(pack, h, error);
}

std::string baseFileName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos) base.erase(dot);
    return base;
}

MapDrawManager::MapDrawManager() = default;

MapDrawManager::~MapDrawManager()
{
    clearMapData();
    clearImages();
    clearAppendedEvents();
    CC_SAFE_RELEASE(m_mapFileData);
}

int MapDrawManager::findImageIndex(int imageId) const
{
    const auto it = std::find(m_imageIds.begin(), m_imageIds.end(), imageId);
    return it == m_imageIds.end() ? -1 : static_cast<int>(it - m_imageIds.begin());
}

bool MapDrawManager::addImage(int imageId, const std::string& fileName)
{
    if (!isSafeImageName(fileName)) {
        logOnce("map image " + std::to_string(imageId) + ": file name refused");
        return false;
    }
    if (findImageIndex(imageId) >= 0) {
        logOnce("map image " + std::to_string(imageId) + ": listed twice, the first entry kept");
        return false;
    }
    FileManager* files = FileManager::shared();
    engine::CCTexture2D* texture = files->existsInArchive(fileName) ? files->loadTexture(fileName) : nullptr;
    if (!texture) logOnce("map image " + std::to_string(imageId) + ": not found in the bound archives");
    if (texture) texture->retain();
    m_imageIds.push_back(imageId);
    m_textures.push_back(texture);
    if (texture && fileName.find("mapchip") != std::string::npos &&
        std::find(m_aliasedTextures.begin(), m_aliasedTextures.end(), texture) == m_aliasedTextures.end())
        m_aliasedTextures.push_back(texture);
    return true;
}

void MapDrawManager::clearImages()
{
    for (engine::CCTexture2D* texture : m_textures) CC_SAFE_RELEASE(texture);
    m_textures.clear();
    m_imageIds.clear();
    m_aliasedTextures.clear();
}

void MapDrawManager::setMapFileData(ByteArray* pack)
{
    if (pack) pack->retain();
    CC_SAFE_RELEASE(m_mapFileData);
    m_mapFileData = pack;
}

void MapDrawManager::clearMapData()
{
    CC_SAFE_RELEASE(m_mapData);
    m_mapData = nullptr;
}

void MapDrawManager::logOnce(const std::string& line)
{
    if (m_reported.insert("log:" + line).second) LogSink::write(line);
}

void MapDrawManager::crashReportOnce(const std::string& cause, int mapId, const std::string& line)
{
    if (m_reported.insert(cause + ":" + std::to_string(mapId)).second) LogSink::crashReportLog(line);
}

bool MapDrawManager::refuse(int mapId, const std::string& why)
{
    m_lastError = "map.bin: map " + std::to_string(mapId) + ": " + why;
    LogSink::write(m_lastError);
    return false;
}

bool MapDrawManager::loadMap(int mapId)
{
    m_lastError.clear();
    ByteArray* pack = m_mapFileData;
    if (!pack) return refuse(mapId, "no map pack is open");
    std::string error;
    MapPackHeader header;
    if (!readMapPackHeader(pack, header, false, error)) return refuse(mapId, error);

    // Find the block before anything is released: a missing map leaves the current one.
    int blockStart = -1;
    int blockEnd = -1;
    if (!findMapBlock(pack, header.mapCount, mapId, blockStart, blockEnd, error)) {
        if (!error.empty()) return refuse(mapId, error);
        std::string line = "loadMapId:" + std::to_string(mapId) + " not found. ";
        UserState* state = UserState::shared();
        switch (UserMapInfo::shared()->getMapKind()) {
        case 1: line += "missionId:" + std::to_string(state->getMissionId()); break;
        case 2: line += "townId:" + std::to_string(state->getTownId()); break;
        case 3: line += "storyEventId" + std::to_string(state->getMapEventId()); break;
        default: break;
        }
        crashReportOnce("loadMapId", mapId, line);
        return refuse(mapId, "not in the pack");
    }

    MapData* map = readMapBlock(pack, header.version, mapId, blockEnd);
    if (!map) return false;
    if (pack->getPosition() != blockEnd) {
        map->release();
        return refuse(mapId, "the block declares " + std::to_string(blockEnd - blockStart) + " bytes, its fields take " +
                                 std::to_string(pack->getPosition() - blockStart));
    }
    clearMapData();
    m_mapData = map;
    m_newMap = true;
    return true;
}

MapData* MapDrawManager::readMapBlock(ByteArray* pack, int version, int mapId, int blockEnd)
{
    // A lying count is refused against the block's own bytes before it allocates.
    BlockLimit limit(pack, blockEnd);

    MapData* map = new MapData();
    auto refused = [&](const std::string& why) -> MapData* {
        map->release();
        refuse(mapId, why);
        return nullptr;
    };
    map->setId(mapId);
    map->setNameId(pack->readInt());
    const int width = pack->readShort();
    const int height = pack->readShort();
    map->setOption(pack->readByte());
    if (pack->hasFailed()) return refused("the map head is short");
    if (width < 1 || height < 1 || width > kMapMaxSide || height > kMapMaxSide || width * height > kMapMaxCells)
        return refused("size " + std::to_string(width) + " x " + std::to_string(height) + " is outside the limits");
    const int cells = width * height;
    // Every cell takes at least its collision byte.
    if (cells > pack->remaining())
        return refused(std::to_string(cells) + " cells declared for " + std::to_string(pack->remaining()) + " bytes");
    map->setSize(width, height);
    MapChipData* const firstCell = map->getChipAt(0);
    MapChipData* const endCell = firstCell + cells;

    // Image ids repeat from cell to cell: the last look-up answers most of them.
    int lastId = 0;
    int lastIndex = findImageIndex(0);
    auto imageIndex = [&](int id) {
        if (id != lastId) {
            lastId = id;
            lastIndex = findImageIndex(id);
        }
        return lastIndex;
    };
    auto readCellImage = [&]() {
        MapChipImage image;
        image.setImageIndex(imageIndex(pack->readShort()));
        image.setChipNumber(pack->readShort());
        return image;
    };

    // A layer with present byte 0 is that byte alone; its cells keep image index -1.
    for (int layer = 0; layer < MapChipData::kLayerCount; ++layer) {
        const bool present = pack->readByte() != 0;
        if (!present) continue;
        if (cells > pack->remaining() / kCellEntrySize) return refused("layer " + std::to_string(layer) + " is short");
        for (MapChipData* chip = firstCell; chip != endCell; ++chip) chip->setLayerImage(layer, readCellImage());
    }
    if (version >= 1033) {
        if (cells > pack->remaining() / kCellEntrySize) return refused("the ground layer is short");
        for (MapChipData* chip = firstCell; chip != endCell; ++chip) chip->setBackgroundImage(readCellImage());
    }
    if (cells > pack->remaining()) return refused("the collision bytes are short");
    for (MapChipData* chip = firstCell; chip != endCell; ++chip) chip->setHitRectFlag(pack->readByte() != 0);
    if (version >= 1015) {
        if (cells > pack->remaining()) return refused("the encounter areas are short");
        for (MapChipData* chip = firstCell; chip != endCell; ++chip) chip->setEncounterArea(pack->readByte());
    }
    if (version >= 1019 && !readCellList(pack, map, false)) return refused("the movement list is short or lying");
    if (version >= 1040 && !readCellList(pack, map, true)) return refused("the footprint list is short or lying");

    const int objects = pack->readShort();
    if (pack->hasFailed() || objects < 0 || objects > pack->remaining() / kObjectMinSize)
        return refused("the object count is short or lying");
    std::vector<std::pair<int, MapObject*>> sorted;
    sorted.reserve(static_cast<size_t>(objects));
    for (int i = 0; i < objects; ++i) {
        MapObject* object = new MapObject();
        sorted.emplace_back(0, object);
        object->setKind(MAP_OBJ_OBJECT);
        const int x = pack->readInt();
        const int y = pack->readInt();
        const int w = pack->readShort();
        const int h = pack->readShort();
        object->setPosition(engine::CCPoint(float(x), float(y)));
        object->setSize(engine::CCSize(float(w), float(h)));
        const bool collision = pack->readBool();
        const bool graphic = pack->readBool();
        object->setHitRectFlag(collision);
        object->setGraphicFlag(graphic);
        if (graphic) {
            object->setImageIndex(imageIndex(pack->readShort()));
            object->setSourceX(pack->readShort());
            object->setSourceY(pack->readShort());
            object->setAnimationMode(pack->readByte());
            object->setFrameCount(pack->readByte());
            object->setFrameInterval(pack->readByte());
            object->setMapLayer(pack->readByte());
            object->setFlipFlag(pack->readBool());
            object->setScale(float(pack->readShort()) / 100.0f);
            if (collision) {
                const int hx = pack->readShort();
                const int hy = pack->readShort();
                const int hw = pack->readShort();
                const int hh = pack->readShort();
                object->setHitRect(engine::CCRect(float(hx), float(hy), float(hw), float(hh)));
            }
        }
        // The bottom edge in whole units: y + height, computed wide so a hostile y cannot wrap.
        sorted.back().first = static_cast<int>(std::min<long long>(INT32_MAX, (long long)y + h));
        if (pack->hasFailed()) break;
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : sorted) {
        map->getObjects()->addObject(entry.second);
        entry.second->release();
    }
    if (pack->hasFailed()) return refused("object records are short");

    const int events = pack->readShort();
    if (pack->hasFailed() || events < 0 || events > pack->remaining() / MapEventData::kMinRecordSize)
        return refused("the event count is short or lying");
    for (int i = 0; i < events; ++i) {
        MapEventData* event = MapEventData::create();
        if (!event->readRecord(pack, "", version)) return refused("event record " + std::to_string(i) + " is short or lying");
        map->addEvent(event);
    }
    return map;
}

void MapDrawManager::addAppendedEvents(AppendEventData* file)
{
    if (!file) return;
    file->retain();
    m_appendedEvents.push_back(file);
}

void MapDrawManager::clearAppendedEvents()
{
    for (AppendEventData* file : m_appendedEvents) file->release();
    m_appendedEvents.clear();
}

void MapDrawManager::readAllAppendedEvents(int mapId)
{
    for (AppendEventData* file : m_appendedEvents) readAppendedEvents(file, mapId);
}

bool MapDrawManager::readAppendedEvents(AppendEventData* file, int mapId)
{
    ByteArray* pack = file ? file->getData() : nullptr;
    if (!pack || !m_mapData) return false;
    const std::string where = "event pack " + file->getName() + ": map " + std::to_string(mapId) + ": ";
    auto refused = [&](const std::string& why) {
        logOnce(where + why);
        return false;
    };
    MapPackHeader header;
    std::string error;
    if (!readEventPackHeader(pack, header, false, error)) return refused(error);
    int blockStart = -1;
    int blockEnd = -1;
    if (!findMapBlock(pack, header.mapCount, mapId, blockStart, blockEnd, error))
        return error.empty() ? false : refused(error);

    // Everything is read aside and applied only when the whole block read cleanly.
    BlockLimit limit(pack, blockEnd);
    std::vector<unsigned char> areas;
    if (header.version >= 1015) {
        const int columns = pack->readInt();
        const int rows = pack->readInt();
        if (pack->hasFailed() || columns < 0 || rows < 0 ||
            static_cast<long long>(columns) * rows > pack->remaining())
            return refused("the cell attributes are short or lying");
        const int count = columns * rows;
        const int cells = m_mapData->getChipCount();
        // Bytes for cells beyond the map are read and dropped.
        areas.reserve(static_cast<size_t>(std::min(count, cells)));
        for (int i = 0; i < count; ++i) {
            const int value = pack->readByte();
            if (i < cells) areas.push_back(static_cast<unsigned char>(value));
        }
    }
    const int count = pack->readShort();
    if (pack->hasFailed() || count < 0 || count > pack->remaining() / MapEventData::kMinRecordSize)
        return refused("the event count is short or lying");
    engine::CCArray* events = engine::CCArray::createWithCapacity(static_cast<unsigned>(count));
    const std::string prefix = baseFileName(file->getName());
    for (int i = 0; i < count; ++i) {
        MapEventData* event = MapEventData::create();
        if (!event->readRecord(pack, prefix, header.version))
            return refused("event record " + std::to_string(i) + " is short or lying");
        events->addObject(event);
    }
    if (pack->getPosition() != blockEnd) return refused("the block length does not match its fields");

    for (size_t i = 0; i < areas.size(); ++i) m_mapData->getChipAt(static_cast<int>(i))->setEncounterArea(areas[i]);
    for (unsigned i = 0; i < events->count(); ++i)
        m_mapData->addEvent(static_cast<MapEventData*>(events->objectAtIndex(i)));
    return true;
}
