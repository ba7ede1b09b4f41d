#include "extensions/GUI/readers/CheckBoxReader.h"

namespace engine::extension {

namespace {
CheckBoxReader* g_instanceOfCheckBoxReader = nullptr;
}

CheckBoxReader* CheckBoxReader::getInstance()
{
    if (!g_instanceOfCheckBoxReader)
        g_instanceOfCheckBoxReader = new CheckBoxReader();
    return g_instanceOfCheckBoxReader;
}

void CheckBoxReader::destroyInstance()
{
    if (g_instanceOfCheckBoxReader)
        g_instanceOfCheckBoxReader->release();
    g_instanceOfCheckBoxReader = nullptr;
}

CCObject* CheckBoxReader::createInstance() { return getInstance(); }

void CheckBoxReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    setColorPropsFromJsonDictionary(widget, options);
}

void CheckBoxReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    readCommonBinaryPass(widget, loader, options);
}

}  // namespace engine::extension
