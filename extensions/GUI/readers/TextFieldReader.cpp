#include "extensions/GUI/readers/TextFieldReader.h"

namespace engine::extension {

namespace {
TextFieldReader* g_instanceOfTextFieldReader = nullptr;
}

TextFieldReader* TextFieldReader::getInstance()
{
    if (!g_instanceOfTextFieldReader)
        g_instanceOfTextFieldReader = new TextFieldReader();
    return g_instanceOfTextFieldReader;
}

void TextFieldReader::destroyInstance()
{
    if (g_instanceOfTextFieldReader)
        g_instanceOfTextFieldReader->release();
    g_instanceOfTextFieldReader = nullptr;
}

CCObject* TextFieldReader::createInstance() { return getInstance(); }

void TextFieldReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    setColorPropsFromJsonDictionary(widget, options);
}

void TextFieldReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    readCommonBinaryPass(widget, loader, options);
}

}  // namespace engine::extension
