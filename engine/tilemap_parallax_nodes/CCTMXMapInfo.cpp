#include "engine/tilemap_parallax_nodes/CCTMXMapInfo.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "engine/platform/CCCommon.h"
#include "engine/support/ZipUtils.h"
#include "engine/support/base64.h"
#include "engine/tilemap_parallax_nodes/CCTMXLayerInfo.h"
#include "engine/tilemap_parallax_nodes/CCTMXObjectGroup.h"
#include "engine/tilemap_parallax_nodes/CCTMXTilesetInfo.h"

namespace engine {

namespace {

using Attributes = std::map<std::string, std::string>;

Attributes attributeMap(const char** attributes)
{
    Attributes out;
    if (attributes == nullptr) return out;
    for (int i = 0; attributes[i] != nullptr && attributes[i + 1] != nullptr; i += 2)
        out.emplace(attributes[i], attributes[i + 1]);  // a repeated name keeps its first value
    return out;
}

std::string valueForKey(const Attributes& attributes, const char* key)
{
    auto it = attributes.find(key);
    return it == attributes.end() ? std::string() : it->second;
}

// atoi without its undefined overflow: out-of-range values saturate.
int toInt(const std::string& text)
{
    errno = 0;
    const long v = std::strtol(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

float toFloat(const std::string& text) { return static_cast<float>(std::atof(text.c_str())); }

// The integer part of a float; NaN reads as 0 and values beyond the range saturate.
long long integerPart(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return LLONG_MAX / 2;
    if (v <= -9.2e18) return LLONG_MIN / 2;
    return static_cast<long long>(v);
}

// Sizes, tile sizes and offsets of a map are refused beyond this magnitude (and when not
// finite), before anything converts or multiplies them: floats hold every whole number up to
// it, and products of two such values stay far inside the 64-bit integers of the object
// coordinates.
constexpr double kTMXMapInfoMaxCoordinate = 16777216.0;

bool tmxMapInfoCoordinateUsable(float v)
{
    return std::isfinite(v) && std::fabs(static_cast<double>(v)) <= kTMXMapInfoMaxCoordinate;
}

CCString* decimal(long long v) { return CCString::createWithFormat("%lld", v); }

template <typename T>
T* lastOf(CCArray* array)
{
    return array != nullptr ? static_cast<T*>(array->lastObject()) : nullptr;
}

}  // namespace

CCTMXMapInfo* CCTMXMapInfo::formatWithTMXFile(const char* tmxFile)
{
    if (tmxFile == nullptr || *tmxFile == '\0') return nullptr;
    auto* info = new CCTMXMapInfo();
    info->internalInit(tmxFile, nullptr);
    if (!info->parseXMLFile(info->m_sTMXFileName.c_str())) {
        info->release();
        return nullptr;
    }
    info->autorelease();
    return info;
}

CCTMXMapInfo::CCTMXMapInfo() = default;

CCTMXMapInfo::~CCTMXMapInfo()
{
    CC_SAFE_RELEASE(m_pTilesets);
    CC_SAFE_RELEASE(m_pLayers);
    CC_SAFE_RELEASE(m_pProperties);
    CC_SAFE_RELEASE(m_pTileProperties);
    CC_SAFE_RELEASE(m_pObjectGroups);
}

void CCTMXMapInfo::internalInit(const char* tmxFile, const char* resourcePath)
{
    setTilesets(CCArray::create());
    setLayers(CCArray::create());
    if (tmxFile != nullptr) m_sTMXFileName = CCFileUtils::sharedFileUtils()->fullPathForFilename(tmxFile);
    if (resourcePath != nullptr) m_sResources = resourcePath;
    setObjectGroups(CCArray::createWithCapacity(4));
    setProperties(CCDictionary::create());
    setTileProperties(CCDictionary::create());
    m_sCurrentString.clear();
    m_bStoringCharacters = false;
    m_nLayerAttribs = TMXLayerAttribNone;
    m_nParentElement = TMXPropertyNone;
    m_uCurrentFirstGID = 0;
}

int CCTMXMapInfo::getOrientation() const { return m_nOrientation; }
void CCTMXMapInfo::setOrientation(int orientation) { m_nOrientation = orientation; }
const CCSize& CCTMXMapInfo::getMapSize() const { return m_tMapSize; }
void CCTMXMapInfo::setMapSize(const CCSize& size) { m_tMapSize = size; }
const CCSize& CCTMXMapInfo::getTileSize() const { return m_tTileSize; }
void CCTMXMapInfo::setTileSize(const CCSize& size) { m_tTileSize = size; }
CCArray* CCTMXMapInfo::getLayers() { return m_pLayers; }
void CCTMXMapInfo::setLayers(CCArray* layers)
{
    CC_SAFE_RETAIN(layers);
    CC_SAFE_RELEASE(m_pLayers);
    m_pLayers = layers;
}
CCArray* CCTMXMapInfo::getTilesets() { return m_pTilesets; }
void CCTMXMapInfo::setTilesets(CCArray* tilesets)
{
    CC_SAFE_RETAIN(tilesets);
    CC_SAFE_RELEASE(m_pTilesets);
    m_pTilesets = tilesets;
}
CCArray* CCTMXMapInfo::getObjectGroups() { return m_pObjectGroups; }
void CCTMXMapInfo::setObjectGroups(CCArray* groups)
{
    CC_SAFE_RETAIN(groups);
    CC_SAFE_RELEASE(m_pObjectGroups);
    m_pObjectGroups = groups;
}
int CCTMXMapInfo::getParentElement() const { return m_nParentElement; }
void CCTMXMapInfo::setParentElement(int element) { m_nParentElement = element; }
std::uint32_t CCTMXMapInfo::getParentGID() const { return m_uParentGID; }
void CCTMXMapInfo::setParentGID(std::uint32_t gid) { m_uParentGID = gid; }
int CCTMXMapInfo::getLayerAttribs() const { return m_nLayerAttribs; }
void CCTMXMapInfo::setLayerAttribs(int attribs) { m_nLayerAttribs = attribs; }
bool CCTMXMapInfo::getStoringCharacters() const { return m_bStoringCharacters; }
void CCTMXMapInfo::setStoringCharacters(bool storing) { m_bStoringCharacters = storing; }
CCDictionary* CCTMXMapInfo::getProperties() { return m_pProperties; }
void CCTMXMapInfo::setProperties(CCDictionary* properties)
{
    CC_SAFE_RETAIN(properties);
    CC_SAFE_RELEASE(m_pProperties);
    m_pProperties = properties;
}
CCDictionary* CCTMXMapInfo::getTileProperties() { return m_pTileProperties; }
void CCTMXMapInfo::setTileProperties(CCDictionary* tileProperties)
{
    CC_SAFE_RETAIN(tileProperties);
    CC_SAFE_RELEASE(m_pTileProperties);
    m_pTileProperties = tileProperties;
}

void CCTMXMapInfo::fail(const std::string& reason)
{
    if (!m_sLastError.empty()) return;  // the first reason is the one worth telling
    m_sLastError = reason;
    logMessage("tile map %s refused: %s", m_sTMXFileName.c_str(), reason.c_str());
}

bool CCTMXMapInfo::parseXMLFile(const char* file)
{
    if (file == nullptr) return false;
    if (m_nExternalDepth == 0) {
        m_sLastError.clear();
        m_bSawMap = false;
    }
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(file);

    // The file being read starts with no open element; the including file's state comes back
    // afterwards.
    std::vector<std::string> outerStack;
    outerStack.swap(m_elementStack);
    const int outerSkip = m_nSkipDepth;
    m_nSkipDepth = 0;

    CCSAXParser parser;
    bool ok = parser.init("UTF-8");
    parser.setDelegator(this);
    ok = ok && parser.parse(path.c_str());
    if (!ok) {
        const char* why = parser.lastError();
        fail("cannot read " + path + (why != nullptr && *why != '\0' ? std::string(" (") + why + ")" : std::string()));
    }

    m_elementStack.swap(outerStack);
    m_nSkipDepth = outerSkip;

    if (ok && m_nExternalDepth == 0 && !m_bSawMap && m_sLastError.empty()) fail("no map element");
    return m_sLastError.empty();
}

bool CCTMXMapInfo::allowedHere(const std::string& element) const
{
    const std::string parent = m_elementStack.empty() ? std::string() : m_elementStack.back();
    if (element == "map") return parent.empty() && m_nExternalDepth == 0;
    if (element == "tileset") return parent == "map" || (parent.empty() && m_nExternalDepth > 0);
    if (element == "tile") return parent == "tileset";
    // A tile of an image-collection tileset carries its own image.
    if (element == "image") return parent == "tileset" || parent == "tile";
    if (element == "layer" || element == "objectgroup") return parent == "map";
    if (element == "data") return parent == "layer";
    if (element == "object") return parent == "objectgroup";
    if (element == "polygon" || element == "polyline") return parent == "object";
    if (element == "properties")
        return parent == "map" || parent == "tileset" || parent == "tile" || parent == "layer" ||
               parent == "objectgroup" || parent == "object";
    if (element == "property") return parent == "properties";
    return false;
}

std::string CCTMXMapInfo::pathBesideMapFile(const std::string& source)
{
    // Names inside a map are resolved against the map file's folder (even while an external
    // tileset is read) and must stay inside the resource or data folders.
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFileConfined(
        source.c_str(), m_sTMXFileName.c_str());
    if (path.empty()) fail("\"" + source + "\" is not a file beside the map inside the resource folders");
    return path;
}

void CCTMXMapInfo::startElement(void*, const char* name, const char** attributes)
{
    if (!m_sLastError.empty() || name == nullptr) return;
    const std::string element = name;
    static const char* const kKnown[] = {"map", "tileset", "tile", "image", "layer", "data", "objectgroup",
                                         "object", "polygon", "polyline", "properties", "property"};
    bool known = false;
    for (const char* k : kKnown) known = known || element == k;
    const std::string parent = m_elementStack.empty() ? std::string() : m_elementStack.back();
    if (m_nSkipDepth == 0 && element == "chunk" && parent == "data") {
        fail("layer data in chunks (an infinite map) is not supported");
        return;
    }
    // A tile's own object group holds its collision shapes, which no layer draws: it is
    // skipped like an unknown element.
    const bool tileShapes = element == "objectgroup" && parent == "tile";
    if (m_nSkipDepth > 0 || !known || tileShapes) {
        ++m_nSkipDepth;  // an unknown element and all it holds, text included, are skipped
        return;
    }
    if (!allowedHere(element)) {
        fail("element <" + element + "> inside " +
             (m_elementStack.empty() ? std::string("no element") : "<" + m_elementStack.back() + ">"));
        return;
    }
    m_elementStack.push_back(element);

    const Attributes a = attributeMap(attributes);
    if (element == "map") {
        m_bSawMap = true;
        const std::string orientation = valueForKey(a, "orientation");
        if (orientation == "orthogonal") m_nOrientation = CCTMXOrientationOrtho;
        else if (orientation == "isometric") m_nOrientation = CCTMXOrientationIso;
        else if (orientation == "hexagonal") m_nOrientation = CCTMXOrientationHex;
        m_tMapSize = CCSize(toFloat(valueForKey(a, "width")), toFloat(valueForKey(a, "height")));
        m_tTileSize = CCSize(toFloat(valueForKey(a, "tilewidth")), toFloat(valueForKey(a, "tileheight")));
        m_nParentElement = TMXPropertyMap;
        for (const float v : {m_tMapSize.width, m_tMapSize.height, m_tTileSize.width, m_tTileSize.height})
            if (!tmxMapInfoCoordinateUsable(v)) fail("the map's size or tile size is out of range");
    } else if (element == "tileset") {
        startTileset(valueForKey(a, "source"), valueForKey(a, "firstgid"), attributes);
    } else if (element == "tile") {
        auto* tileset = lastOf<CCTMXTilesetInfo>(m_pTilesets);
        m_uParentGID = tileset->m_uFirstGid + static_cast<std::uint32_t>(toInt(valueForKey(a, "id")));
        m_pTileProperties->setObjectForIntKey(CCDictionary::create(), static_cast<intptr_t>(m_uParentGID));
        m_nParentElement = TMXPropertyTile;
    } else if (element == "layer") {
        auto* layer = new CCTMXLayerInfo();
        layer->m_sName = valueForKey(a, "name");
        const float width = toFloat(valueForKey(a, "width"));
        const float height = toFloat(valueForKey(a, "height"));
        layer->m_tLayerSize = CCSize(width, height);
        layer->m_bVisible = valueForKey(a, "visible") != "0";
        const std::string opacity = valueForKey(a, "opacity");
        layer->m_cOpacity = opacity.empty()
            ? 255
            : static_cast<std::uint8_t>(static_cast<unsigned long long>(integerPart(255.0 * std::atof(opacity.c_str()))) & 0xFFu);
        layer->m_tOffset = CCPoint(toFloat(valueForKey(a, "x")), toFloat(valueForKey(a, "y")));
        m_pLayers->addObject(layer);
        layer->release();
        m_nParentElement = TMXPropertyLayer;
        // Each layer's data stands on its own: nothing collected for an earlier layer carries over.
        m_sCurrentString.clear();
        m_nLayerAttribs = TMXLayerAttribNone;
        m_bStoringCharacters = false;
        // Each side on its own as well: "1e30 x 0" has a product of 0.
        if (!(width >= 0.0f && height >= 0.0f) || std::floor(width) != width || std::floor(height) != height ||
            width > static_cast<float>(kMaxLayerCells) || height > static_cast<float>(kMaxLayerCells) ||
            static_cast<double>(width) * static_cast<double>(height) > static_cast<double>(kMaxLayerCells)) {
            fail("layer \"" + layer->m_sName + "\" has an unusable size");
        } else if (!tmxMapInfoCoordinateUsable(layer->m_tOffset.x) || !tmxMapInfoCoordinateUsable(layer->m_tOffset.y)) {
            fail("layer \"" + layer->m_sName + "\" has an offset out of range");
        }
    } else if (element == "objectgroup") {
        auto* group = new CCTMXObjectGroup();
        group->setGroupName(valueForKey(a, "name").c_str());
        const float x = toFloat(valueForKey(a, "x"));
        const float y = toFloat(valueForKey(a, "y"));
        if (!tmxMapInfoCoordinateUsable(x) || !tmxMapInfoCoordinateUsable(y))
            fail("object group \"" + std::string(group->getGroupName()) + "\" has an offset out of range");
        else
            group->setPositionOffset(CCPoint(x * m_tTileSize.width, y * m_tTileSize.height));
        m_pObjectGroups->addObject(group);
        group->release();
        m_nParentElement = TMXPropertyObjectGroup;
    } else if (element == "image") {
        auto* tileset = lastOf<CCTMXTilesetInfo>(m_pTilesets);
        tileset->m_sSourceImage = pathBesideMapFile(valueForKey(a, "source"));
        if (!m_sLastError.empty()) return;
    } else if (element == "data") {
        const std::string encoding = valueForKey(a, "encoding");
        const std::string compression = valueForKey(a, "compression");
        if (encoding == "base64") {
            m_nLayerAttribs |= TMXLayerAttribBase64;
            m_bStoringCharacters = true;
            if (compression == "gzip") m_nLayerAttribs |= TMXLayerAttribGzip;
            else if (compression == "zlib") m_nLayerAttribs |= TMXLayerAttribZlib;
        }
    } else if (element == "object") {
        auto* group = lastOf<CCTMXObjectGroup>(m_pObjectGroups);
        const CCPoint offset = group->getPositionOffset();
        auto* object = new CCDictionary();
        for (const char* key : {"name", "type", "width", "height", "gid"})
            object->setObjectForKey(CCString::create(valueForKey(a, key)), key);
        const long long x = static_cast<long long>(toInt(valueForKey(a, "x"))) + integerPart(offset.x);
        object->setObjectForKey(decimal(x), "x");
        // The file's y axis points down; the stored one points up from the map's bottom edge.
        const long long mapHeight = integerPart(static_cast<double>(m_tMapSize.height) * m_tTileSize.height);
        const long long y = mapHeight - (static_cast<long long>(toInt(valueForKey(a, "y"))) + integerPart(offset.y)) -
                            static_cast<long long>(toInt(valueForKey(a, "height")));
        object->setObjectForKey(decimal(y), "y");
        group->getObjects()->addObject(object);
        object->release();
        m_nParentElement = TMXPropertyObject;
    } else if (element == "property") {
        const std::string propertyName = valueForKey(a, "name");
        CCString* value = CCString::create(valueForKey(a, "value"));
        CCDictionary* target = nullptr;
        switch (m_nParentElement) {
        case TMXPropertyMap: target = m_pProperties; break;
        case TMXPropertyLayer: target = lastOf<CCTMXLayerInfo>(m_pLayers)->getProperties(); break;
        case TMXPropertyObjectGroup: target = lastOf<CCTMXObjectGroup>(m_pObjectGroups)->getProperties(); break;
        case TMXPropertyObject:
            target = static_cast<CCDictionary*>(lastOf<CCTMXObjectGroup>(m_pObjectGroups)->getObjects()->lastObject());
            break;
        case TMXPropertyTile:
            target = static_cast<CCDictionary*>(m_pTileProperties->objectForIntKey(static_cast<intptr_t>(m_uParentGID)));
            break;
        default: break;  // no owner: dropped
        }
        if (target != nullptr) target->setObjectForKey(value, propertyName);
    } else if (element == "polygon") {
        auto* group = lastOf<CCTMXObjectGroup>(m_pObjectGroups);
        const CCPoint offset = group->getPositionOffset();
        auto* object = static_cast<CCDictionary*>(group->getObjects()->lastObject());
        CCArray* points = CCArray::create();
        const std::string text = valueForKey(a, "points");
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            const std::string pair = text.substr(at, end - at);
            at = end + 1;
            if (pair.empty()) continue;
            auto* point = CCDictionary::create();
            const std::size_t comma = pair.find(',');
            point->setObjectForKey(decimal(toInt(pair.substr(0, comma)) + integerPart(offset.x)), "x");
            if (comma != std::string::npos) {
                const std::string second = pair.substr(comma + 1, pair.find(',', comma + 1) - comma - 1);
                point->setObjectForKey(decimal(toInt(second) + integerPart(offset.y)), "y");
            }
            points->addObject(point);
        }
        object->setObjectForKey(points, "points");
    }
    // "polyline" and "properties": nothing beyond the nesting check.
}

void CCTMXMapInfo::startTileset(const std::string& source, const std::string& firstGid, const char** attributes)
{
    if (!source.empty()) {
        if (m_nExternalDepth > 0) {
            fail("external tileset " + source + " names another external tileset");
            return;
        }
        const std::string path = pathBesideMapFile(source);
        if (!m_sLastError.empty()) return;
        m_uCurrentFirstGID = static_cast<std::uint32_t>(toInt(firstGid));
        const unsigned int before = m_pTilesets->count();
        ++m_nExternalDepth;
        const bool ok = parseXMLFile(path.c_str());
        --m_nExternalDepth;
        m_uCurrentFirstGID = 0;
        if (ok && m_pTilesets->count() == before) fail("external tileset " + path + " holds no tileset");
        return;
    }
    const Attributes a = attributeMap(attributes);
    auto* tileset = new CCTMXTilesetInfo();
    tileset->m_sName = valueForKey(a, "name");
    if (m_uCurrentFirstGID != 0) {
        tileset->m_uFirstGid = m_uCurrentFirstGID;
        m_uCurrentFirstGID = 0;
    } else {
        tileset->m_uFirstGid = static_cast<std::uint32_t>(toInt(valueForKey(a, "firstgid")));
    }
    tileset->m_uSpacing = static_cast<std::uint32_t>(toInt(valueForKey(a, "spacing")));
    tileset->m_uMargin = static_cast<std::uint32_t>(toInt(valueForKey(a, "margin")));
    tileset->m_tTileSize = CCSize(toFloat(valueForKey(a, "tilewidth")), toFloat(valueForKey(a, "tileheight")));
    m_pTilesets->addObject(tileset);
    tileset->release();
}

void CCTMXMapInfo::endElement(void*, const char* name)
{
    if (!m_sLastError.empty() || name == nullptr) return;
    if (m_nSkipDepth > 0) {
        --m_nSkipDepth;
        return;
    }
    const std::string element = name;
    if (!m_elementStack.empty()) m_elementStack.pop_back();

    if (element == "data" && (m_nLayerAttribs & TMXLayerAttribBase64) != 0) {
        m_bStoringCharacters = false;
        finishLayerData();
    } else if (element == "map" || element == "objectgroup" || element == "object") {
        m_nParentElement = TMXPropertyNone;
    } else if (element == "layer") {
        m_nParentElement = TMXPropertyNone;
        auto* layer = lastOf<CCTMXLayerInfo>(m_pLayers);
        if (layer != nullptr && layer->m_pTiles == nullptr)
            logMessage("tile map %s: layer \"%s\" has no Base64 data and is left empty", m_sTMXFileName.c_str(),
                       layer->m_sName.c_str());
    }
}

void CCTMXMapInfo::finishLayerData()
{
    auto* layer = lastOf<CCTMXLayerInfo>(m_pLayers);
    const auto cells = static_cast<std::uint64_t>(layer->m_tLayerSize.width) *
                       static_cast<std::uint64_t>(layer->m_tLayerSize.height);
    const std::uint64_t expected = cells * 4;

    unsigned char* decoded = nullptr;
    const unsigned int decodedLength = base64Decode(reinterpret_cast<const unsigned char*>(m_sCurrentString.data()),
                                                    static_cast<unsigned int>(m_sCurrentString.size()), &decoded);
    if (decodedLength == 0) {
        if (expected == 0 && m_sCurrentString.find_first_not_of(" \t\r\n") == std::string::npos) {
            m_sCurrentString.clear();  // an empty layer legitimately has no data
            return;
        }
        fail("layer \"" + layer->m_sName + "\" data is not valid Base64");
        return;
    }

    unsigned char* bytes = decoded;
    std::size_t length = decodedLength;
    if ((m_nLayerAttribs & (TMXLayerAttribGzip | TMXLayerAttribZlib)) != 0) {
        unsigned char* inflated = nullptr;
        const unsigned int hint = expected > 0 && expected <= 0x7FFFFFFFu ? static_cast<unsigned int>(expected) : 4u;
        const int inflatedLength = ZipUtils::inflateMemoryWithHint(decoded, decodedLength, &inflated, hint);
        std::free(decoded);
        if (inflatedLength <= 0 || inflated == nullptr) {
            std::free(inflated);
            fail("layer \"" + layer->m_sName + "\" data does not inflate (" + ZipUtils::toString(ZipUtils::lastStatus()) + ")");
            return;
        }
        bytes = inflated;
        length = static_cast<std::size_t>(inflatedLength);
    }

    if (length != expected) {
        std::free(bytes);
        fail("layer \"" + layer->m_sName + "\" data holds " + std::to_string(length) + " bytes, " +
             std::to_string(expected) + " expected");
        return;
    }
    // The ids are stored little-endian whatever the host's byte order.
    auto* tiles = static_cast<std::uint32_t*>(std::malloc(length > 0 ? length : 4));
    if (tiles == nullptr) {
        std::free(bytes);
        fail("out of memory");
        return;
    }
    for (std::size_t i = 0; i < cells; ++i) {
        const unsigned char* p = bytes + 4 * i;
        tiles[i] = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }
    std::free(bytes);
    layer->setTileData(tiles);
    m_sCurrentString.clear();
}

void CCTMXMapInfo::textHandler(void*, const char* text, int length)
{
    if (!m_sLastError.empty() || !m_bStoringCharacters || m_nSkipDepth > 0 || text == nullptr || length <= 0) return;
    m_sCurrentString.append(text, static_cast<std::size_t>(length));
}

}  // namespace engine
