#include "extensions/GUI/readers/ListViewReader.h"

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
    LayoutReader::setPropsFromJsonDictionary(widget, options);
}

void ListViewReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    LayoutReader::setPropsFromBinary(widget, loader, options);
}

}  // namespace engine::extension
