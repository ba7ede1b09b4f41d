#include "extensions/GUI/readers/LabelBMFontReader.h"

#include "extensions/GUI/widgets/LabelBMFont.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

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
    if (auto* font = dynamic_cast<ui::LabelBMFont*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        int type = 0;
        const std::string file = getJsonResourcePath(options, "fileNameData", &type);
        if (type == 0 && !file.empty())
            font->setFntFile(file.c_str());
        font->setText(json->getStringValue(options, "text", "Text Label"));
    }
    setColorPropsFromJsonDictionary(widget, options);
}

void LabelBMFontReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    auto* font = dynamic_cast<ui::LabelBMFont*>(widget);
    if (!font) {
        readCommonBinaryPass(widget, loader, options);
        return;
    }
    beginBinaryProps(widget);
    BinaryLayoutNode* children = options ? options->getChildren(loader) : nullptr;
    const int count = options ? options->getChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        if (setCommonBinaryProp(widget, loader, child))
            continue;
        const std::string key = child->getName(loader);
        const std::string value = child->getValue(loader);
        if (key == "fileNameData") {
            const int type = getResourceType(loader, child);
            const std::string file = getResourcePath(loader, child, type);
            if (type == 0 && !file.empty())
                font->setFntFile(file.c_str());
        } else if (key == "text")
            font->setText(value.c_str());
    }
    endBinaryProps(widget);
}

}  // namespace engine::extension
