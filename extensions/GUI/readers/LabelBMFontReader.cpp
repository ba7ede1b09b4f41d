#include "extensions/GUI/readers/LabelBMFontReader.h"

namespace engine::extension {

namespace {
LabelBMFontReader* g_instanceOfLabelBMFontReader = nullptr;
}

LabelBMFontReader* LabelBMFontReader::getInstance()
{
    if (!g_instanceOfLabelBMFontReader)
        g_instanceOfLabelBMFontReader = new LabelBMFontReader();
    return g_instanceOfLabelBMFontReader;
}

void LabelBMFontReader::destroyInstance()
{
    if (g_instanceOfLabelBMFontReader)
        g_instanceOfLabelBMFontReader->release();
    g_instanceOfLabelBMFontReader = nullptr;
}

CCObject* LabelBMFontReader::createInstance() { return getInstance(); }

void LabelBMFontReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    setColorPropsFromJsonDictionary(widget, options);
}

void LabelBMFontReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    readCommonBinaryPass(widget, loader, options);
}

}  // namespace engine::extension
