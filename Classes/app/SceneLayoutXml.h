#pragma once
// The reader of scene layout files: an XML document whose root "GameScene" sets the scene's
// header, footer and slide flags, loads sprite sheets and archive groups, builds the sub-header
// and sprite batches, and for each "Layout" loads a layout table and builds the sprites,
// buttons, text labels and bitmap labels its children place at named entries. Built nodes are
// registered in the scene under group name + "_" + layout name. An element that fails a check
// is skipped with a diagnostic line to the log sink; only a missing root (or a document that
// does not parse) rejects the file. Names read from the file are checked before they are
// loaded. Main thread only.

#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"

#include <cstddef>
#include <string>

namespace engine {
class CCDictionary;
class CCNode;
} // namespace engine
namespace tinyxml2 {
class XMLElement;
}

class GameScene;

class SceneLayoutXml {
public:
    // Parses the bytes and applies the document to the scene; false without a "GameScene" root.
    static bool apply(GameScene& scene, const char* data, std::size_t size);
    static void readSceneElement(GameScene& scene, const tinyxml2::XMLElement* element);
    static void readSubHeaderElement(GameScene& scene, const tinyxml2::XMLElement* element);
    static void readResourceElement(const tinyxml2::XMLElement* element);
    static void readSpriteBatchElement(GameScene& scene, const tinyxml2::XMLElement* element);
    static void readLayoutElement(GameScene& scene, const tinyxml2::XMLElement* element);
    // `context` holds "path", "groupName" (strings) and "layer" (the absolute layer index).
    static void readLayoutChildElement(GameScene& scene, const tinyxml2::XMLElement* element,
                                       engine::CCDictionary* context);
    // Each answers the node built, or null after a diagnostic.
    static engine::CCNode* readSpriteElement(GameScene& scene, const tinyxml2::XMLElement* element, int layerIndex);
    static engine::CCNode* readButtonElement(GameScene& scene, const tinyxml2::XMLElement* element, int layerIndex);
    static engine::CCNode* readLabelElement(const tinyxml2::XMLElement* element, int layerIndex);
    static engine::CCNode* readBitmapLabelElement(const tinyxml2::XMLElement* element, int layerIndex);
    // Writes the diagnostic of a skipped element.
    static void reportSkipped(const std::string& text);
};

// Attribute readers: an absent or unreadable attribute leaves the default.
bool readBoolAttribute(const tinyxml2::XMLElement* element, const char* name, bool& value);
int readIntAttribute(const tinyxml2::XMLElement* element, const char* name, int defaultValue);
float readFloatAttribute(const tinyxml2::XMLElement* element, const char* name, float defaultValue);
// Two numbers "x,y"; a missing second number keeps the default's y.
engine::CCPoint readPointAttribute(const tinyxml2::XMLElement* element, const char* name,
                                   const engine::CCPoint& defaultValue);
// Three integers "r,g,b"; missing parts keep the default's.
engine::ccColor3B readColorAttribute(const tinyxml2::XMLElement* element, const char* name,
                                     const engine::ccColor3B& defaultValue);
// The same packed as red | green << 8 | blue << 16.
unsigned int readXmlColor(const tinyxml2::XMLElement* element, const char* name, unsigned int defaultValue);

// The sound code of a touch sound name: "SE_TYPE_BUY" -6 ... "SE_TYPE_OK" -2; anything else -1.
int touchSeCode(const char* name);
// The index of a bitmap font type name in the font type table (0 to 32); 0 when unknown.
int fontTypeIndex(const std::string& name);
// The font ("font/unit_num12") of a font type index; the first font outside the table.
const char* fontTypePath(int index);
