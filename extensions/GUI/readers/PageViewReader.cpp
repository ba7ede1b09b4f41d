#include "extensions/GUI/readers/PageViewReader.h"

namespace engine::extension {

namespace {
PageViewReader* g_instanceOfPageViewReader = nullptr;
}

PageViewReader* PageViewReader::getInstance()
{
    if (!g_instanceOfPageViewReader)
        g_instanceOfPageViewReader = new PageViewReader();
    return g_instanceOfPageViewReader;
}

void PageViewReader::destroyInstance()
{
    if (g_instanceOfPageViewReader)
        g_instanceOfPageViewReader->release();
    g_instanceOfPageViewReader = nullptr;
}

CCObject* PageViewReader::createInstance() { return getInstance(); }

void PageViewReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    LayoutReader::setPropsFromJsonDictionary(widget, options);
}

void PageViewReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    LayoutReader::setPropsFromBinary(widget, loader, options);
}

}  // namespace engine::extension
