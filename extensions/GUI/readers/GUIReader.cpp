#include "extensions/GUI/readers/GUIReader.h"

#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "extensions/GUI/readers/ButtonReader.h"
#include "extensions/GUI/readers/CheckBoxReader.h"
#include "extensions/GUI/readers/ImageViewReader.h"
#include "extensions/GUI/readers/LabelReader.h"
#include "extensions/GUI/readers/LabelAtlasReader.h"
#include "extensions/GUI/readers/LabelBMFontReader.h"
#include "extensions/GUI/readers/LayoutReader.h"
#include "extensions/GUI/readers/ListViewReader.h"
#include "extensions/GUI/readers/LoadingBarReader.h"
#include "extensions/GUI/readers/PageViewReader.h"
#include "extensions/GUI/readers/ScrollViewReader.h"
#include "extensions/GUI/readers/SliderReader.h"
#include "extensions/GUI/readers/TextFieldReader.h"
#include "extensions/GUI/readers/WidgetPropertiesReader0250.h"
#include "extensions/GUI/readers/WidgetPropertiesReader0300.h"
#include "extensions/GUI/readers/WidgetReader.h"
#include "extensions/GUI/widgets/Button.h"
#include "extensions/GUI/widgets/CheckBox.h"
#include "extensions/GUI/widgets/ImageView.h"
#include "extensions/GUI/widgets/Label.h"
#include "extensions/GUI/widgets/LabelAtlas.h"
#include "extensions/GUI/widgets/LabelBMFont.h"
#include "extensions/GUI/widgets/ListView.h"
#include "extensions/GUI/widgets/LoadingBar.h"
#include "extensions/GUI/widgets/PageView.h"
#include "extensions/GUI/widgets/Slider.h"
#include "extensions/GUI/widgets/TextField.h"
#include "extensions/csb/BinaryLayoutLoader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace engine::extension {

namespace {

GUIReader* g_guiReaderInstance = nullptr;

template <class W>
CCObject* GUIReaderCreateWidget()
{
    return W::create();
}

struct GUIReaderNamedType {
    const char* name;
    ObjectFactory::Instance function;
};

const GUIReaderNamedType kGUIReaderTypes[] = {
    {"ButtonReader", &ButtonReader::createInstance},
    {"CheckBoxReader", &CheckBoxReader::createInstance},
    {"SliderReader", &SliderReader::createInstance},
    {"ImageViewReader", &ImageViewReader::createInstance},
    {"LoadingBarReader", &LoadingBarReader::createInstance},
    {"LabelAtlasReader", &LabelAtlasReader::createInstance},
    {"LabelReader", &LabelReader::createInstance},
    {"LabelBMFontReader", &LabelBMFontReader::createInstance},
    {"TextFieldReader", &TextFieldReader::createInstance},
    {"LayoutReader", &LayoutReader::createInstance},
    {"PageViewReader", &PageViewReader::createInstance},
    {"ScrollViewReader", &ScrollViewReader::createInstance},
    {"ListViewReader", &ListViewReader::createInstance},
    {"WidgetReader", &WidgetReader::createInstance},
    {"Button", &GUIReaderCreateWidget<ui::Button>},
    {"CheckBox", &GUIReaderCreateWidget<ui::CheckBox>},
    {"ImageView", &GUIReaderCreateWidget<ui::ImageView>},
    {"Label", &GUIReaderCreateWidget<ui::Label>},
    {"LabelAtlas", &GUIReaderCreateWidget<ui::LabelAtlas>},
    {"LabelBMFont", &GUIReaderCreateWidget<ui::LabelBMFont>},
    {"LoadingBar", &GUIReaderCreateWidget<ui::LoadingBar>},
    {"Slider", &GUIReaderCreateWidget<ui::Slider>},
    {"TextField", &GUIReaderCreateWidget<ui::TextField>},
    {"Layout", &GUIReaderCreateWidget<ui::Layout>},
    {"ListView", &GUIReaderCreateWidget<ui::ListView>},
    {"PageView", &GUIReaderCreateWidget<ui::PageView>},
    {"ScrollView", &GUIReaderCreateWidget<ui::ScrollView>},
};

// Registered before main, so the factory knows the GUI classes even before the first load.
struct GUIReaderStaticRegistration {
    GUIReaderStaticRegistration()
    {
        for (const GUIReaderNamedType& type : kGUIReaderTypes)
            entries.emplace_back(type.name, type.function);
    }
    std::vector<ObjectFactory::TypeEntry> entries;
};
const GUIReaderStaticRegistration g_guiReaderStaticRegistration;

// The leading decimal digits of a version field; anything else ends it. A field is held at a
// million, so that the four together stay far inside an int however long the text runs.
int GUIReaderFieldValue(const char* begin, const char* end)
{
    const int kGUIReaderFieldCap = 1000000;
    int value = 0;
    for (const char* p = begin; p < end && *p >= '0' && *p <= '9'; ++p)
        value = std::min(value * 10 + (*p - '0'), kGUIReaderFieldCap);
    return value;
}

}  // namespace

GUIReader* GUIReader::sharedGUIReader()
{
    if (!g_guiReaderInstance)
        g_guiReaderInstance = new GUIReader();
    return g_guiReaderInstance;
}

void GUIReader::destroyInstance()
{
    if (g_guiReaderInstance)
        g_guiReaderInstance->release();
    g_guiReaderInstance = nullptr;
}

GUIReader::GUIReader()
{
    m_fileDesignSizes = CCDictionary::create();
    m_fileDesignSizes->retain();
}

GUIReader::~GUIReader()
{
    if (m_fileDesignSizes) {
        m_fileDesignSizes->removeAllObjects();
        m_fileDesignSizes->release();
    }
}

int GUIReader::parseVersionNumber(const char* text)
{
    if (!text || std::strlen(text) < 7)
        return 0;
    int fields[4] = {0, 0, 0, 0};
    const char* start = text;
    for (int i = 0; i < 4; ++i) {
        const char* dot = i < 3 ? std::strchr(start, '.') : nullptr;
        const char* end = dot ? dot : start + std::strlen(start);
        fields[i] = GUIReaderFieldValue(start, end);
        if (!dot)
            break;
        start = dot + 1;
    }
    return fields[0] * 1000 + fields[1] * 100 + fields[2] * 10 + fields[3];
}

void GUIReader::setFilePathFromFullPath(const std::string& fullPath)
{
    m_fileFullPath = fullPath;
    m_filePath = WidgetPropertiesReader::directoryOf(fullPath);
}

std::string GUIReader::resolveLocalPath(const char* name)
{
    if (!name || !*name)
        return std::string();
    return CCFileUtils::sharedFileUtils()->fullPathFromRelativeFileConfined(name, m_fileFullPath.c_str());
}

void GUIReader::setFileDesignSize(const char* fileName, const CCSize& size)
{
    if (!m_fileDesignSizes || !fileName)
        return;
    m_fileDesignSizes->setObjectForKey(CCString::createWithFormat("{%f,%f}", size.width, size.height), fileName);
}

const char* GUIReader::getFileDesignSizeText(const char* fileName) const
{
    if (!m_fileDesignSizes || !fileName)
        return nullptr;
    auto* text = dynamic_cast<CCString*>(m_fileDesignSizes->objectForKey(fileName));
    return text ? text->getCString() : nullptr;
}

void GUIReader::registerTypeAndCallBack(const std::string& classType, ObjectFactory::Instance createFunction,
                                        CCObject* object, SEL_ParseEvent callback)
{
    ObjectFactory::sharedFactory()->registerType(ObjectFactory::TypeEntry(classType, createFunction));
    if (object)
        m_customClassTargets[classType] = object;
    if (callback)
        m_customClassHandlers[classType] = callback;
}

void GUIReader::applyCustomProps(const std::string& classType, ui::Widget* widget,
                                 const rapidjson::Value& customOptions)
{
    auto target = m_customClassTargets.find(classType);
    auto handler = m_customClassHandlers.find(classType);
    if (target == m_customClassTargets.end() || handler == m_customClassHandlers.end())
        return;
    (target->second->*(handler->second))(classType, widget, customOptions);
}

ui::Widget* GUIReader::loadWidgetFromJsonFile(const char* fileName)
{
    if (!fileName)
        return nullptr;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    setFilePathFromFullPath(files->fullPathForFilename(fileName));
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> bytes(files->getFileData(fileName, "rt", &size));
    if (!bytes || size == 0 || bytes[0] == 0) {
        std::printf("read json file[%s] error!\n", fileName);
        return nullptr;
    }
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(bytes.get()), size);
    // A file that does not parse reads as a null document: no version, so the older reader,
    // which finds no design size and no tree.
    if (document.HasParseError())
        document.SetNull();
    return createWidgetFromJsonDocument(document, fileName);
}

ui::Widget* GUIReader::createWidgetFromJsonDocument(const rapidjson::Value& document, const char* fileName)
{
    const char* version = document.IsObject() && document.HasMember("version") && document["version"].IsString()
                              ? document["version"].GetString()
                              : nullptr;
    WidgetPropertiesReader* reader = nullptr;
    if (version && parseVersionNumber(version) > 249)
        reader = new WidgetPropertiesReader0300();
    else
        reader = new WidgetPropertiesReader0250();
    ui::Widget* widget = reader->createWidgetFromJson(document, m_filePath.c_str(), fileName);
    reader->release();
    return widget;
}

ui::Widget* GUIReader::loadWidgetFromBinaryFile(const char* fileName)
{
    if (!fileName)
        return nullptr;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    setFilePathFromFullPath(files->fullPathForFilename(fileName));
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> bytes(files->getFileData(fileName, "rb", &size));
    if (!bytes || size == 0)
        return nullptr;
    BinaryLayoutLoader loader;
    if (!loader.readBuffer(bytes.get(), size))
        return nullptr;
    return createWidgetFromBinaryTree(&loader, fileName);
}

ui::Widget* GUIReader::createWidgetFromBinaryTree(BinaryLayoutLoader* loader, const char* fileName)
{
    BinaryLayoutNode* root = loader ? loader->getRootNode() : nullptr;
    if (!root)
        return nullptr;
    const CsbValueType type = root->getType(loader);
    if (type != kCsbObjectType && type != kCsbArrayType)
        return nullptr;
    const char* version = nullptr;
    BinaryLayoutNode* children = root->getChildren(loader);
    for (int i = 0; i < root->getChildCount(); ++i)
        if (std::strcmp(children[i].getName(loader), "version") == 0) {
            version = children[i].getValue(loader);
            break;
        }
    // The older form has no binary files.
    if (!version || parseVersionNumber(version) <= 249)
        return nullptr;
    auto* reader = new WidgetPropertiesReader0300();
    ui::Widget* widget = reader->createWidgetFromBinary(loader, root, fileName);
    reader->release();
    return widget;
}

}  // namespace engine::extension
