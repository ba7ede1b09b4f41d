// Scene component records and attribute files. The first byte chooses: bit 0 the record's form
// (JSON text or the binary container), bit 1 what the rest is (a component record naming
// "stats.json", or the attribute file that a fixed record names). The attribute component reads
// it and answers every getter for the names it may hold.

#include "fuzz/FuzzSupport.h"

#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/scene/CCComAttribute.h"
#include "extensions/scene/SceneComponentData.h"

#include <rapidjson/document.h>

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char kComponentsFuzzRecord[] =
    R"({"id":0,"classname":"CCComAttribute","name":"stats","fileData":{"path":"stats.json","resourceType":0}})";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::writeScratchFile("stats.json", R"({"hp":7,"rate":2.5,"flag":true,"label":"moss","none":null})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    if (size == 0) return 0;
    const unsigned selector = fuzzsupport::selector(data, size);
    const bool binary = (selector & 1) != 0;
    const bool inputIsFile = (selector & 2) != 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string record = kComponentsFuzzRecord;
    if (inputIsFile) {
        fuzzsupport::writeScratchFile("fuzzed.json", rest);
        record.replace(record.find("stats.json"), 10, "fuzzed.json");
    } else {
        record = rest;
    }

    SceneComponentData componentData;
    componentData.filePath = fuzzsupport::scratchFolder() + "scene.json";
    rapidjson::Document document;
    BinaryLayoutLoader loader;
    if (binary && !inputIsFile) {
        if (!loader.readBuffer(data + 1, size - 1)) return 0;
        componentData.node = loader.getRootNode();
        componentData.loader = &loader;
    } else {
        document.Parse<rapidjson::kParseIterativeFlag>(record.data(), record.size());
        if (document.HasParseError()) return 0;
        componentData.json = &document;
    }

    CCComAttribute* attribute = CCComAttribute::create();
    if (attribute->serialize(&componentData)) {
        for (const char* name : {"hp", "rate", "flag", "label", "none", "absent", ""}) {
            attribute->getInt(name, 1);
            attribute->getFloat(name, 1);
            attribute->getBool(name, true);
            attribute->getCString(name, "x");
        }
    }
    return 0;
}
