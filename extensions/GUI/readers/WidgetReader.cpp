#include "extensions/GUI/readers/WidgetReader.h"

#include "engine/CCDirector.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/widgets/LayoutParameter.h"
#include "extensions/GUI/widgets/Widget.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/timeline/TimelineActionData.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine::extension {

namespace {
WidgetReader* g_widgetReaderInstance = nullptr;
}

WidgetReader* WidgetReader::getInstance()
{
    if (!g_widgetReaderInstance)
        g_widgetReaderInstance = new WidgetReader();
    return g_widgetReaderInstance;
}

void WidgetReader::destroyInstance()
{
    if (g_widgetReaderInstance)
        g_widgetReaderInstance->release();
    g_widgetReaderInstance = nullptr;
}

CCObject* WidgetReader::createInstance() { return getInstance(); }

void WidgetReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    // Some thirty keys are asked of the same options, most of them absent: found through one
    // index of its members rather than by comparing each key with every member.
    setPropsFromJsonIndex(widget, JsonMemberIndex(options));
}

void WidgetReader::setPropsFromJsonIndex(ui::Widget* widget, const JsonMemberIndex& index)
{
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    if (index.hasMember("ignoreSize"))
        widget->setIgnoreSize(index.getBoolValue("ignoreSize", false));
    widget->setSizeType(index.getIntValue("sizeType", 0));
    widget->setPositionType(index.getIntValue("positionType", 0));
    widget->setSizePercent(CCPoint(index.getFloatValue("sizePercentX", 0),
                                   index.getFloatValue("sizePercentY", 0)));
    widget->setPositionPercent(CCPoint(index.getFloatValue("positionPercentX", 0),
                                       index.getFloatValue("positionPercentY", 0)));
    widget->setSize(CCSize(index.getFloatValue("width", 0), index.getFloatValue("height", 0)));
    widget->setTag(index.getIntValue("tag", 0));
    widget->setActionTag(index.getIntValue("actiontag", 0));
    widget->setUserObject(studio::timeline::TimelineActionData::create(index.getIntValue("actionTag", 0)));
    widget->setTouchEnabled(index.getBoolValue("touchAble", false));
    widget->setName(index.getStringValue("name", "default"));
    widget->setPosition(CCPoint(index.getFloatValue("x", 0), index.getFloatValue("y", 0)));
    widget->setScaleX(index.getFloatValue("scaleX", 1));
    widget->setScaleY(index.getFloatValue("scaleY", 1));
    widget->setRotation(index.getFloatValue("rotation", 0));
    if (index.hasMember("visible"))
        widget->setVisible(index.getBoolValue("visible", false));
    widget->setZOrder(index.getIntValue("ZOrder", 0));

    const rapidjson::Value& param = index.getSubValue("layoutParameter");
    if (!json->valueExists(param))
        return;
    ui::LayoutParameter* parameter = nullptr;
    switch (json->getIntValue(param, "type", 0)) {
    case 1: {
        ui::LinearLayoutParameter* linear = ui::LinearLayoutParameter::create();
        linear->setGravity(json->getIntValue(param, "gravity", 0));
        parameter = linear;
        break;
    }
    case 2: {
        ui::RelativeLayoutParameter* relative = ui::RelativeLayoutParameter::create();
        relative->setRelativeName(json->getStringValue(param, "relativeName", nullptr));
        relative->setRelativeToWidgetName(json->getStringValue(param, "relativeToName", nullptr));
        relative->setAlign(json->getIntValue(param, "align", 0));
        parameter = relative;
        break;
    }
    default:
        return;
    }
    parameter->setMargin(json->getFloatValue(param, "marginLeft", 0), json->getFloatValue(param, "marginTop", 0),
                         json->getFloatValue(param, "marginRight", 0), json->getFloatValue(param, "marginDown", 0));
    widget->setLayoutParameter(parameter);
}

void WidgetReader::setColorPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    setColorPropsFromJsonIndex(widget, JsonMemberIndex(options));
}

void WidgetReader::setColorPropsFromJsonIndex(ui::Widget* widget, const JsonMemberIndex& index)
{
    widget->setOpacity(static_cast<uint8_t>(index.getIntValue("opacity", 255) & 0xff));
    if (index.hasMember("colorR") && index.hasMember("colorG") && index.hasMember("colorB"))
        widget->setColor(ccc3(static_cast<uint8_t>(index.getIntValue("colorR", 255)),
                              static_cast<uint8_t>(index.getIntValue("colorG", 255)),
                              static_cast<uint8_t>(index.getIntValue("colorB", 255))));
    const float fallback = widget->getWidgetType() == ui::WidgetTypeContainer ? 0.0f : 0.5f;
    widget->setAnchorPoint(CCPoint(index.getFloatValue("anchorPointX", fallback),
                                   index.getFloatValue("anchorPointY", fallback)));
    widget->setFlipX(index.getBoolValue("flipX", false));
    widget->setFlipY(index.getBoolValue("flipY", false));
}

int WidgetReader::valueToInt(const char* value) { return std::atoi(value); }

float WidgetReader::valueToFloat(const char* value)
{
    // Plain decimals ("-12.5", "3"), nearly every number a layout holds, are read without
    // atof's locale machinery; both give the nearest double, so the answer is the same. Any
    // other text (a sign of "+", spaces, exponents, words, trailing characters) goes to atof.
    const char* end = value;
    if (*end == '-')
        ++end;
    const char* digits = end;
    while (*end >= '0' && *end <= '9')
        ++end;
    bool plain = end != digits;
    if (plain && *end == '.') {
        const char* fraction = ++end;
        while (*end >= '0' && *end <= '9')
            ++end;
        plain = end != fraction;
    }
    double number = 0;
    if (plain && *end == '\0') {
        const std::from_chars_result read = std::from_chars(value, end, number);
        if (read.ec == std::errc() && read.ptr == end)
            return static_cast<float>(number);
    }
    return static_cast<float>(std::atof(value));
}

bool WidgetReader::valueToBool(const char* value) { return valueToInt(value) == 1; }

int WidgetReader::valueToInt(const std::string& value) { return valueToInt(value.c_str()); }

float WidgetReader::valueToFloat(const std::string& value) { return valueToFloat(value.c_str()); }

bool WidgetReader::valueToBool(const std::string& value) { return valueToBool(value.c_str()); }

namespace {

// Both parameter kinds are read; the "type" child decides which one the widget gets.
void WidgetReaderApplyBinaryLayoutParameter(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* node)
{
    ui::LinearLayoutParameter* linear = ui::LinearLayoutParameter::create();
    ui::RelativeLayoutParameter* relative = ui::RelativeLayoutParameter::create();
    int type = -1;
    float margins[4] = {0, 0, 0, 0};
    BinaryLayoutNode* children = node->getChildren(loader);
    for (int i = 0; i < node->getChildCount(); ++i) {
        const std::string key = children[i].getName(loader);
        const std::string value = children[i].getValue(loader);
        if (key == "type")
            type = WidgetReader::valueToInt(value);
        else if (key == "gravity")
            linear->setGravity(WidgetReader::valueToInt(value));
        else if (key == "relativeName")
            relative->setRelativeName(value.c_str());
        else if (key == "relativeToName")
            relative->setRelativeToWidgetName(value.c_str());
        else if (key == "align")
            relative->setAlign(WidgetReader::valueToInt(value));
        else if (key == "marginLeft")
            margins[0] = WidgetReader::valueToFloat(value);
        else if (key == "marginTop")
            margins[1] = WidgetReader::valueToFloat(value);
        else if (key == "marginRight")
            margins[2] = WidgetReader::valueToFloat(value);
        else if (key == "marginDown")
            margins[3] = WidgetReader::valueToFloat(value);
    }
    linear->setMargin(margins[0], margins[1], margins[2], margins[3]);
    relative->setMargin(margins[0], margins[1], margins[2], margins[3]);
    if (type == 1)
        widget->setLayoutParameter(linear);
    else if (type == 2)
        widget->setLayoutParameter(relative);
}

}  // namespace

namespace {

// The common binary keys, looked up once per option instead of compared one by one.
enum WidgetReaderCommonKey {
    kWidgetReaderNotCommon,
    kWidgetReaderIgnoreSize,
    kWidgetReaderSizeType,
    kWidgetReaderPositionType,
    kWidgetReaderSizePercentX,
    kWidgetReaderSizePercentY,
    kWidgetReaderPositionPercentX,
    kWidgetReaderPositionPercentY,
    kWidgetReaderAdaptScreen,
    kWidgetReaderWidth,
    kWidgetReaderHeight,
    kWidgetReaderTag,
    kWidgetReaderActionTag,
    kWidgetReaderTouchAble,
    kWidgetReaderName,
    kWidgetReaderX,
    kWidgetReaderY,
    kWidgetReaderScaleX,
    kWidgetReaderScaleY,
    kWidgetReaderRotation,
    kWidgetReaderVisible,
    kWidgetReaderZOrder,
    kWidgetReaderLayoutParameter,
    kWidgetReaderOpacity,
    kWidgetReaderColorR,
    kWidgetReaderColorG,
    kWidgetReaderColorB,
    kWidgetReaderFlipX,
    kWidgetReaderFlipY,
    kWidgetReaderAnchorPointX,
    kWidgetReaderAnchorPointY,
};

struct WidgetReaderCommonEntry {
    const char* name;
    WidgetReaderCommonKey key;
};

// Every option of every widget is classified here, twice for most widget classes: a table
// found by the member index's cheap hash answers with one or two comparisons, where a binary search over the
// names made five or six.
WidgetReaderCommonKey WidgetReaderCommonKeyOf(const char* name)
{
    static const WidgetReaderCommonEntry kEntries[] = {
        {"ignoreSize", kWidgetReaderIgnoreSize},
        {"sizeType", kWidgetReaderSizeType},
        {"positionType", kWidgetReaderPositionType},
        {"sizePercentX", kWidgetReaderSizePercentX},
        {"sizePercentY", kWidgetReaderSizePercentY},
        {"positionPercentX", kWidgetReaderPositionPercentX},
        {"positionPercentY", kWidgetReaderPositionPercentY},
        {"adaptScreen", kWidgetReaderAdaptScreen},
        {"width", kWidgetReaderWidth},
        {"height", kWidgetReaderHeight},
        {"tag", kWidgetReaderTag},
        {"actiontag", kWidgetReaderActionTag},
        {"touchAble", kWidgetReaderTouchAble},
        {"name", kWidgetReaderName},
        {"x", kWidgetReaderX},
        {"y", kWidgetReaderY},
        {"scaleX", kWidgetReaderScaleX},
        {"scaleY", kWidgetReaderScaleY},
        {"rotation", kWidgetReaderRotation},
        {"visible", kWidgetReaderVisible},
        {"ZOrder", kWidgetReaderZOrder},
        {"layoutParameter", kWidgetReaderLayoutParameter},
        {"opacity", kWidgetReaderOpacity},
        {"colorR", kWidgetReaderColorR},
        {"colorG", kWidgetReaderColorG},
        {"colorB", kWidgetReaderColorB},
        {"flipX", kWidgetReaderFlipX},
        {"flipY", kWidgetReaderFlipY},
        {"anchorPointX", kWidgetReaderAnchorPointX},
        {"anchorPointY", kWidgetReaderAnchorPointY},
    };
    // Each slot keeps its name's length, so that a name of another length is passed over
    // without reading it.
    struct Slot {
        const WidgetReaderCommonEntry* entry = nullptr;
        std::size_t length = 0;
    };
    constexpr unsigned kSlots = 128;
    static const std::vector<Slot> table = [] {
        std::vector<Slot> slots(kSlots);
        for (const WidgetReaderCommonEntry& entry : kEntries) {
            const std::size_t length = std::strlen(entry.name);
            unsigned slot = JsonMemberIndex::keyHash(entry.name, length) & (kSlots - 1);
            while (slots[slot].entry != nullptr)
                slot = (slot + 1) & (kSlots - 1);
            slots[slot] = Slot{&entry, length};
        }
        return slots;
    }();
    const std::size_t length = std::strlen(name);
    for (unsigned slot = JsonMemberIndex::keyHash(name, length) & (kSlots - 1); table[slot].entry != nullptr;
         slot = (slot + 1) & (kSlots - 1))
        if (table[slot].length == length && std::memcmp(table[slot].entry->name, name, length) == 0)
            return table[slot].entry->key;
    return kWidgetReaderNotCommon;
}

}  // namespace

bool WidgetReader::setCommonBinaryProp(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* child)
{
    const WidgetReaderCommonKey key = WidgetReaderCommonKeyOf(child->getName(loader));
    if (key == kWidgetReaderNotCommon)
        return false;
    applyCommonBinaryKey(widget, loader, child, key);
    return true;
}

void WidgetReader::applyCommonBinaryKey(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* child, int key)
{
    const char* value = child->getValue(loader);
    switch (static_cast<WidgetReaderCommonKey>(key)) {
    case kWidgetReaderIgnoreSize: widget->setIgnoreSize(valueToBool(value)); break;
    case kWidgetReaderSizeType: widget->setSizeType(valueToInt(value)); break;
    case kWidgetReaderPositionType: widget->setPositionType(valueToInt(value)); break;
    case kWidgetReaderSizePercentX: m_sizePercent.x = valueToFloat(value); break;
    case kWidgetReaderSizePercentY: m_sizePercent.y = valueToFloat(value); break;
    case kWidgetReaderPositionPercentX: m_positionPercent.x = valueToFloat(value); break;
    case kWidgetReaderPositionPercentY: m_positionPercent.y = valueToFloat(value); break;
    case kWidgetReaderAdaptScreen: m_adaptScreen = valueToBool(value); break;
    case kWidgetReaderWidth: m_size.width = valueToFloat(value); break;
    case kWidgetReaderHeight: m_size.height = valueToFloat(value); break;
    case kWidgetReaderTag: widget->setTag(valueToInt(value)); break;
    case kWidgetReaderActionTag: widget->setActionTag(valueToInt(value)); break;
    case kWidgetReaderTouchAble: widget->setTouchEnabled(valueToBool(value)); break;
    case kWidgetReaderName: widget->setName(*value ? value : "default"); break;
    case kWidgetReaderX: m_position.x = valueToFloat(value); break;
    case kWidgetReaderY: m_position.y = valueToFloat(value); break;
    case kWidgetReaderScaleX: widget->setScaleX(valueToFloat(value)); break;
    case kWidgetReaderScaleY: widget->setScaleY(valueToFloat(value)); break;
    case kWidgetReaderRotation: widget->setRotation(valueToFloat(value)); break;
    case kWidgetReaderVisible: widget->setVisible(valueToBool(value)); break;
    case kWidgetReaderZOrder: widget->setZOrder(valueToInt(value)); break;
    case kWidgetReaderLayoutParameter: WidgetReaderApplyBinaryLayoutParameter(widget, loader, child); break;
    case kWidgetReaderOpacity: m_opacity = valueToInt(value); break;
    case kWidgetReaderColorR: m_color.r = static_cast<uint8_t>(valueToInt(value)); break;
    case kWidgetReaderColorG: m_color.g = static_cast<uint8_t>(valueToInt(value)); break;
    case kWidgetReaderColorB: m_color.b = static_cast<uint8_t>(valueToInt(value)); break;
    case kWidgetReaderFlipX: widget->setFlipX(valueToBool(value)); break;
    case kWidgetReaderFlipY: widget->setFlipY(valueToBool(value)); break;
    case kWidgetReaderAnchorPointX: m_anchorPoint.x = valueToFloat(value); break;
    case kWidgetReaderAnchorPointY: m_anchorPoint.y = valueToFloat(value); break;
    case kWidgetReaderNotCommon: break;
    }
}

void WidgetReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    if (!widget || !options)
        return;
    BinaryLayoutNode* children = options->getChildren(loader);
    for (int i = 0; i < options->getChildCount(); ++i) {
        BinaryLayoutNode* child = &children[i];
        const WidgetReaderCommonKey key = WidgetReaderCommonKeyOf(child->getName(loader));
        const char* value = child->getValue(loader);
        switch (key) {
        case kWidgetReaderSizePercentX:
            widget->setSizePercent(CCPoint(valueToFloat(value), widget->getSizePercent().y));
            break;
        case kWidgetReaderSizePercentY:
            widget->setSizePercent(CCPoint(widget->getSizePercent().x, valueToFloat(value)));
            break;
        case kWidgetReaderPositionPercentX:
            widget->setPositionPercent(CCPoint(valueToFloat(value), widget->getPositionPercent().y));
            break;
        case kWidgetReaderPositionPercentY:
            widget->setPositionPercent(CCPoint(widget->getPositionPercent().x, valueToFloat(value)));
            break;
        case kWidgetReaderWidth: widget->setSize(CCSize(valueToFloat(value), widget->getSize().height)); break;
        case kWidgetReaderHeight: widget->setSize(CCSize(widget->getSize().width, valueToFloat(value))); break;
        case kWidgetReaderX: widget->setPosition(CCPoint(valueToFloat(value), widget->getPosition().y)); break;
        case kWidgetReaderY: widget->setPosition(CCPoint(widget->getPosition().x, valueToFloat(value))); break;
        case kWidgetReaderOpacity: widget->setOpacity(static_cast<uint8_t>(valueToInt(value))); break;
        case kWidgetReaderAdaptScreen:
            if (valueToBool(value))
                widget->setSize(CCDirector::sharedDirector()->getWinSize());
            break;
        case kWidgetReaderAnchorPointX:
            widget->setAnchorPoint(CCPoint(valueToFloat(value), widget->getAnchorPoint().y));
            break;
        case kWidgetReaderAnchorPointY:
            widget->setAnchorPoint(CCPoint(widget->getAnchorPoint().x, valueToFloat(value)));
            break;
        case kWidgetReaderColorR:
        case kWidgetReaderColorG:
        case kWidgetReaderColorB: {
            ccColor3B color = widget->getColor();
            const uint8_t v = static_cast<uint8_t>(valueToInt(value));
            (key == kWidgetReaderColorR ? color.r : key == kWidgetReaderColorG ? color.g : color.b) = v;
            widget->setColor(color);
            break;
        }
        case kWidgetReaderNotCommon: break;
        default: applyCommonBinaryKey(widget, loader, child, key); break;
        }
    }
}

void WidgetReader::readCommonBinaryPass(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    beginBinaryProps(widget);
    if (options) {
        BinaryLayoutNode* children = options->getChildren(loader);
        for (int i = 0; i < options->getChildCount(); ++i)
            setCommonBinaryProp(widget, loader, &children[i]);
    }
    endBinaryProps(widget);
}

void WidgetReader::beginBinaryProps(ui::Widget* widget)
{
    m_position = widget->getPosition();
    m_color = ccc3(255, 255, 255);
    widget->setColor(m_color);
    m_opacity = widget->getOpacity();
    m_anchorPoint = widget->getAnchorPoint();
}

void WidgetReader::endBinaryProps(ui::Widget* widget)
{
    widget->setPositionPercent(m_positionPercent);
    widget->setSizePercent(m_sizePercent);
    if (m_adaptScreen)
        m_size = CCDirector::sharedDirector()->getWinSize();
    widget->setOpacity(static_cast<uint8_t>(m_opacity));
    widget->setColor(m_color);
    widget->setSize(m_size);
    widget->setAnchorPoint(m_anchorPoint);
    widget->setPosition(m_position);
}

std::string WidgetReader::getResourcePath(BinaryLayoutLoader* loader, BinaryLayoutNode* resource, int type)
{
    if (!resource || resource->getChildCount() < 1)
        return std::string();
    const std::string path = resource->getChildren(loader)[0].getValue(loader);
    if (path.size() <= 2)
        return std::string();
    if (type == 1)
        return path;
    if (type == 0)
        return GUIReader::sharedGUIReader()->resolveLocalPath(path.c_str());
    return std::string();
}

int WidgetReader::getResourceType(BinaryLayoutLoader* loader, BinaryLayoutNode* resource)
{
    if (!resource || resource->getChildCount() < 3)
        return 0;
    return valueToInt(resource->getChildren(loader)[2].getValue(loader));
}

std::string WidgetReader::getJsonResourcePath(const rapidjson::Value& options, const char* key, int* type)
{
    return getJsonResourcePath(JsonMemberIndex(options), key, type);
}

std::string WidgetReader::getJsonResourcePath(const JsonMemberIndex& options, const char* key, int* type)
{
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    const rapidjson::Value& resource = options.getSubValue(key);
    *type = json->getIntValue(resource, "resourceType", 0);
    const char* path = json->getStringValue(resource, "path", nullptr);
    if (!path || !*path)
        return std::string();
    if (*type == 1)
        return path;
    if (*type == 0)
        return GUIReader::sharedGUIReader()->resolveLocalPath(path);
    return std::string();
}

CCRect WidgetReader::jsonCapInsets(const rapidjson::Value& options) { return jsonCapInsets(JsonMemberIndex(options)); }

CCRect WidgetReader::jsonCapInsets(const JsonMemberIndex& options)
{
    return CCRect(options.getFloatValue("capInsetsX", 0), options.getFloatValue("capInsetsY", 0),
                  options.getFloatValue("capInsetsWidth", 1), options.getFloatValue("capInsetsHeight", 1));
}

void WidgetReader::loadJsonResource(const rapidjson::Value& options, const char* key,
                                    const std::function<void(const char*, int)>& load)
{
    loadJsonResource(JsonMemberIndex(options), key, load);
}

void WidgetReader::loadJsonResource(const JsonMemberIndex& options, const char* key,
                                    const std::function<void(const char*, int)>& load)
{
    int type = 0;
    const std::string path = getJsonResourcePath(options, key, &type);
    if (!path.empty())
        load(path.c_str(), type);
}

void WidgetReader::loadBinaryResource(BinaryLayoutLoader* loader, BinaryLayoutNode* resource,
                                      const std::function<void(const char*, int)>& load)
{
    const int type = getResourceType(loader, resource);
    load(getResourcePath(loader, resource, type).c_str(), type);
}

}  // namespace engine::extension
