#pragma once
// The fixture of the layout reader tests: a headless widget scene, resource and data roots of
// their own, and writers of JSON, binary and image files below the resource root.

#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/platform/WritableDataRoot.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "platform/ResourceRoot.h"

#include "tests/extensions/widgets/WidgetTestSupport.h"
#include "tests/support/CsbWriter.h"
#include "tests/support/TempDir.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <string>
#include <vector>

namespace guireadertest {

class GUIReaderTest : public widgettest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        engine::platform::setResourceRoot(res.path());
        engine::platform::setWritableDataRoot(data.path());
        engine::CCFileUtils::purgeFileUtils();
        engine::extension::GUIReader::sharedGUIReader();
    }
    void TearDown() override
    {
        engine::CCFileUtils::purgeFileUtils();
        engine::platform::setResourceRoot("");
        engine::platform::setWritableDataRoot("");
        WidgetTest::TearDown();
    }

    std::string writeJson(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(res.file(name)).parent_path());
        return res.write(name, text);
    }
    std::string writeCsb(const std::string& name, const std::string& jsonText)
    {
        rapidjson::Document doc;
        doc.Parse(jsonText.c_str());
        EXPECT_FALSE(doc.HasParseError());
        std::filesystem::create_directories(std::filesystem::path(res.file(name)).parent_path());
        return res.write(name, testsupport::CsbWriter::writeJson(doc, "layout", false));
    }

    // A small opaque PNG below the resource root, white unless a colour is given.
    void writePng(const std::string& name, int width, int height, testsupport::RGBA colour = {255, 255, 255, 255})
    {
        std::vector<unsigned char> pixels(size_t(width) * height * 4, 255);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = colour.r;
            pixels[i + 1] = colour.g;
            pixels[i + 2] = colour.b;
            pixels[i + 3] = colour.a;
        }
        std::filesystem::create_directories(std::filesystem::path(res.file(name)).parent_path());
        auto* image = new engine::CCImage();
        EXPECT_TRUE(image->initWithImageData(pixels.data(), int(pixels.size()), engine::CCImage::kFormatRawData,
                                             width, height, 8));
        EXPECT_TRUE(image->saveToFile(res.file(name).c_str(), false));
        image->release();
    }

    testsupport::TempDir res;
    testsupport::TempDir data;
};

}  // namespace guireadertest
