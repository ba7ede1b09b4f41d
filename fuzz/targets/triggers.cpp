// Scene-file trigger lists: the first byte chooses the form (even: JSON text, odd: the binary
// container with the list as child 13 of its root), the rest is the file. The triggers are read
// with a condition and an action class registered, every event they name is dispatched, and
// they are removed again by id and by event.

#include "fuzz/FuzzSupport.h"

#include "engine/CCArray.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/csb/BinaryLayoutNode.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/scene/BaseTriggerAction.h"
#include "extensions/scene/BaseTriggerCondition.h"
#include "extensions/scene/TriggerMng.h"
#include "extensions/scene/TriggerObj.h"

#include <rapidjson/document.h>

#include <set>
#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

// Holds when its data names at least one item; reads its data through both readers.
class FuzzCondition : public BaseTriggerCondition {
public:
    static CCObject* make() { return (new FuzzCondition())->autorelease(); }
    bool detect() override { return m_items > 0; }
    void loadFromJson(const rapidjson::Value& json) override
    {
        m_items = JsonValueReader::sharedJsonValueReader()->getArrayCount(json, "dataitems", 0);
    }
    void loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node) override
    {
        for (int i = 0; node != nullptr && i < node->getChildCount(); ++i) {
            m_items += node->getChildren(loader)[i].getValue(loader)[0] != 0;
        }
    }

private:
    int m_items = 0;
};

class FuzzAction : public BaseTriggerAction {
public:
    static CCObject* make() { return (new FuzzAction())->autorelease(); }
    void done() override { ++m_runs; }

private:
    int m_runs = 0;
};

const ObjectFactory::TypeEntry s_fuzzConditionEntry("FuzzCondition", FuzzCondition::make);
const ObjectFactory::TypeEntry s_fuzzActionEntry("FuzzAction", FuzzAction::make);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    if (size == 0) return 0;
    TriggerMng* triggers = TriggerMng::sharedTriggerMng();
    rapidjson::Document document;
    BinaryLayoutLoader loader;
    if (fuzzsupport::selector(data, size) % 2 == 0) {
        document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(data + 1), size - 1);
        if (!document.HasParseError()) triggers->parseJson(document);
    } else if (loader.readBuffer(data + 1, size - 1)) {
        triggers->parseBinary(&loader, loader.getRootNode());
    }

    std::set<int> events;
    std::set<unsigned int> ids;
    for (unsigned int event = 0; event < 64; ++event) {
        if (CCArray* list = triggers->get(event)) {
            for (CCObject* object : *list) {
                auto* trigger = static_cast<TriggerObj*>(object);
                events.insert(trigger->getEvents().begin(), trigger->getEvents().end());
                ids.insert(trigger->getId());
            }
        }
    }
    for (const int event : events) triggers->dispatchTriggerEvent(static_cast<unsigned int>(event));
    for (const unsigned int id : ids) triggers->removeTriggerObj(id);
    for (const int event : events) triggers->removeEventTriggers(event);
    TriggerMng::destroyInstance();
    return 0;
}
