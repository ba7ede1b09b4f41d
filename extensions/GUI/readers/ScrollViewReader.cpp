#include "extensions/GUI/readers/ScrollViewReader.h"

namespace engine::extension {

namespace {
ScrollViewReader* g_instanceOfScrollViewReader = nullptr;
}

ScrollViewReader* ScrollViewReader::getInstance()
{
    if (!g_instanceOfScrollViewReader)
        g_instanceOfScrollViewReader = new ScrollViewReader();
    return g_instanceOfScrollViewReader;
}

void ScrollViewReader::destroyInstance()
{
    if (g_instanceOfScrollViewReader)
        g_instanceOfScrollViewReader->release();
    g_instanceOfScrollViewReader = nullptr;
}

CCObject* ScrollViewReader::createInstance() { return getInstance(); }

void ScrollViewReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    LayoutReader::setPropsFromJsonDictionary(widget, options);
}

void ScrollViewReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    LayoutReader::setPropsFromBinary(widget, loader, options);
}

}  // namespace engine::extension
