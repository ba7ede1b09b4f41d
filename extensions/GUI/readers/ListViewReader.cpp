#include "extensions/GUI/readers/ListViewReader.h"

#include "extensions/GUI/widgets/ListView.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

namespace engine::extension {

namespace {
ListViewReader* g_instanceOfListViewReader = nullptr;
}

ListViewReader* ListViewReader::getInstance()
{
    if (!g_instanceOfListViewReader)
        g_instanceOfListViewReader = new ListViewReader();
    return g_instanceOfListViewReader;
}

void ListViewReader::destroyInstance()
{
    if (g_instanceOfListViewReader)
        g_instanceOfListViewReader->release();
    g_instanceOfListViewReader = nullptr;
}

CCObject* ListViewReader::createInstance() { return getInstance(); }

void ListViewReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    ScrollViewReader::setPropsFromJsonDictionary(widget, options);
    auto* list = dynamic_cast<ui::ListView*>(widget);
    if (!list)
        return;
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    list->setDirection(static_cast<int>(json->getFloatValue(options, "direction", 2)));
    list->setGravity(json->getIntValue(options, "gravity", 3));
    list->setItemsMargin(json->getFloatValue(options, "itemMargin", 0));
}

void ListViewReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    ScrollViewReader::setPropsFromBinary(widget, loader, options);
    auto* list = dynamic_cast<ui::ListView*>(widget);
    if (!list || !options)
        return;
    BinaryLayoutNode* children = options->getChildren(loader);
    for (int i = 0; i < options->getChildCount(); ++i) {
        const std::string key = children[i].getName(loader);
        const std::string value = children[i].getValue(loader);
        if (key == "direction")
            list->setDirection(valueToInt(value));
        else if (key == "gravity")
            list->setGravity(valueToInt(value));
        else if (key == "itemMargin")
            list->setItemsMargin(valueToFloat(value));
    }
}

}  // namespace engine::extension
