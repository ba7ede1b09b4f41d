// Tile maps: the TMX file is parsed, the map node built from it, and drawn once. The map's
// tileset image "tiles.png" (16 x 16, four 8 x 8 tiles) sits beside it.

#include "fuzz/FuzzSupport.h"

#include "engine/tilemap_parallax_nodes/CCTMXTiledMap.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::ensureGL();
    fuzzsupport::writeScratchPNG("tiles.png", 16, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    fuzzsupport::writeScratchFile("map.tmx", data, size);
    if (CCTMXTiledMap* map = CCTMXTiledMap::create("map.tmx")) fuzzsupport::drawOnce(map);
    return 0;
}
