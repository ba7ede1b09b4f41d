#include "extensions/GUI/readers/CheckBoxReader.h"

#include "extensions/GUI/widgets/CheckBox.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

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
    if (auto* box = dynamic_cast<ui::CheckBox*>(widget)) {
        loadJsonResource(options, "backGroundBoxData", [box](const char* n, int t) { box->loadTextureBackGround(n, t); });
        loadJsonResource(options, "backGroundBoxSelectedData", [box](const char* n, int t) { box->loadTextureBackGroundSelected(n, t); });
        loadJsonResource(options, "frontCrossData", [box](const char* n, int t) { box->loadTextureFrontCross(n, t); });
        loadJsonResource(options, "backGroundBoxDisabledData", [box](const char* n, int t) { box->loadTextureBackGroundDisabled(n, t); });
        loadJsonResource(options, "frontCrossDisabledData", [box](const char* n, int t) { box->loadTextureFrontCrossDisabled(n, t); });
    }
    setColorPropsFromJsonDictionary(widget, options);
}

void CheckBoxReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    auto* box = dynamic_cast<ui::CheckBox*>(widget);
    if (!box) {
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
        if (key == "backGroundBoxData")
            loadBinaryResource(loader, child, [box](const char* n, int t) { box->loadTextureBackGround(n, t); });
        else if (key == "backGroundBoxSelectedData")
            loadBinaryResource(loader, child, [box](const char* n, int t) { box->loadTextureBackGroundSelected(n, t); });
        else if (key == "frontCrossData")
            loadBinaryResource(loader, child, [box](const char* n, int t) { box->loadTextureFrontCross(n, t); });
        else if (key == "backGroundBoxDisabledData")
            loadBinaryResource(loader, child, [box](const char* n, int t) { box->loadTextureBackGroundDisabled(n, t); });
        else if (key == "frontCrossDisabledData")
            loadBinaryResource(loader, child, [box](const char* n, int t) { box->loadTextureFrontCrossDisabled(n, t); });
    }
    endBinaryProps(widget);
}

}  // namespace engine::extension
