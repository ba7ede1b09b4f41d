// Layout-editor files: a JSON document (input starting with "{") or a binary container is
// turned into a widget tree by the reader of its version (older JSON layouts included), as a
// layout file would be.

#include "fuzz/FuzzSupport.h"

#include "extensions/GUI/frame_actions/ActionManager.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/csb/BinaryLayoutLoader.h"

#include <rapidjson/document.h>

#include <string>

using namespace engine::extension;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    GUIReader* gui = GUIReader::sharedGUIReader();
    if (size > 0 && data[0] == '{') {
        rapidjson::Document document;
        document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(data), size);
        if (!document.HasParseError())
            gui->createWidgetFromJsonDocument(document, "fuzz.json");
    } else {
        BinaryLayoutLoader loader;
        if (loader.readBuffer(data, size))
            gui->createWidgetFromBinaryTree(&loader, "fuzz.csb");
    }
    ActionManager::destroyInstance();
    return 0;
}
