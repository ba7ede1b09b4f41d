#include "extensions/GUI/readers/LayoutReader.h"

namespace engine::extension {

namespace {
LayoutReader* g_instanceOfLayoutReader = nullptr;
}

LayoutReader* LayoutReader::getInstance()
{
    if (!g_instanceOfLayoutReader)
        g_instanceOfLayoutReader = new LayoutReader();
    return g_instanceOfLayoutReader;
}

void LayoutReader::destroyInstance()
{
    if (g_instanceOfLayoutReader)
        g_instanceOfLayoutReader->release();
    g_instanceOfLayoutReader = nullptr;
}

CCObject* LayoutReader::createInstance() { return getInstance(); }

void LayoutReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    setColorPropsFromJsonDictionary(widget, options);
}

void LayoutReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    WidgetReader::setPropsFromBinary(widget, loader, options);
    readCommonBinaryPass(widget, loader, options);
}

}  // namespace engine::extension
