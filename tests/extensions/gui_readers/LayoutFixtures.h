#pragma once
// Layout documents shared by the reader tests, the fuzz seeds and the benchmark.

#include <cstdio>
#include <string>

namespace layoutfixture {

// A small layout: a panel holding a button and an image view.
inline std::string layoutText(const std::string& version, const std::string& extraRoot = "")
{
    std::string versionMember = version.empty() ? "" : "\"version\":\"" + version + "\",";
    return "{" + versionMember + "\"designWidth\":120,\"designHeight\":80," + extraRoot +
           "\"widgetTree\":{\"classname\":\"Panel\",\"options\":{\"name\":\"root\",\"width\":0,\"height\":0},"
           "\"children\":[{\"classname\":\"TextButton\",\"options\":{\"name\":\"go\",\"x\":10,\"y\":20,"
           "\"tag\":7,\"width\":30,\"height\":12}},"
           "{\"classname\":\"ImageView\",\"options\":{\"name\":\"pic\",\"visible\":false,\"opacity\":100}},"
           "{\"classname\":\"Gadget\",\"options\":{},\"children\":[{\"classname\":\"Button\",\"options\":{}}]}]}}";
}

// A texture key as each form writes it: the older form a plain name with "useMergedTexture",
// the newer one a resource object ("path", "plistFile", "resourceType" 1 for a sprite frame).
inline std::string textureKey(bool older, const std::string& key, const std::string& name, bool frame)
{
    if (older)
        return "\"" + key + "\":\"" + name + "\",\"useMergedTexture\":" + (frame ? "true" : "false");
    return "\"" + key + "Data\":{\"path\":\"" + name + "\",\"plistFile\":\"\",\"resourceType\":" +
           (frame ? "1" : "0") + "}";
}

// The keys every widget of the scene below spells out, so that neither a form's defaults nor
// what a shared binary reader kept from an earlier widget matter.
inline std::string sceneCommon(const std::string& name, int tag, float x, float y, float w, float h, float ax, float ay)
{
    char text[1024];
    std::snprintf(text, sizeof text,
                  "\"name\":\"%s\",\"tag\":%d,\"x\":%g,\"y\":%g,\"width\":%g,\"height\":%g,\"anchorPointX\":%g,"
                  "\"anchorPointY\":%g,\"opacity\":255,\"colorR\":255,\"colorG\":255,\"colorB\":255,\"visible\":true,"
                  "\"ZOrder\":0,\"scaleX\":1,\"scaleY\":1,\"rotation\":0,\"ignoreSize\":false,\"adaptScreen\":false,"
                  "\"sizeType\":0,\"positionType\":0,\"sizePercentX\":0,\"sizePercentY\":0,\"positionPercentX\":0,"
                  "\"positionPercentY\":0",
                  name.c_str(), tag, x, y, w, h, ax, ay);
    return text;
}

inline std::string scenePanel(const std::string& common, int r, int g, int b)
{
    char text[1024];
    std::snprintf(text, sizeof text,
                  "%s,\"clipAble\":false,\"colorType\":1,\"bgColorR\":%d,\"bgColorG\":%d,\"bgColorB\":%d,"
                  "\"bgStartColorR\":%d,\"bgStartColorG\":%d,\"bgStartColorB\":%d,\"bgEndColorR\":%d,"
                  "\"bgEndColorG\":%d,\"bgEndColorB\":%d,\"bgColorOpacity\":255,\"vectorX\":0,\"vectorY\":0",
                  common.c_str(), r, g, b, r, g, b, r, g, b);
    return text;
}

// One 64 x 64 scene in the older form (version "" or below 0.2.5.0) or the newer one: a blue
// panel holding a red image file, a button on the sprite frame "leaf.png", a loading bar half
// full of a white 32 x 8 image file, and a yellow panel with a frame image inside it. The
// files "red.png" (8 x 8), "white.png" (32 x 8) and the sheet "sheet.plist" that holds the
// 8 x 8 frame "leaf.png" are the caller's.
inline std::string sceneLayout(bool older, const std::string& version)
{
    const std::string v = version.empty() ? "" : "\"version\":\"" + version + "\",";
    const std::string image = "{\"classname\":\"ImageView\",\"options\":{" +
                              sceneCommon("red", 2, 16, 48, 8, 8, 0.5f, 0.5f) + "," +
                              textureKey(older, "fileName", "red.png", false) + "}}";
    const std::string button = "{\"classname\":\"Button\",\"options\":{" +
                               sceneCommon("go", 3, 48, 48, 8, 8, 0.5f, 0.5f) + ",\"scale9Enable\":false," +
                               textureKey(older, "normal", "leaf.png", true) + "}}";
    const std::string bar = "{\"classname\":\"LoadingBar\",\"options\":{" +
                            sceneCommon("bar", 4, 32, 16, 32, 8, 0.5f, 0.5f) + ",\"percent\":50,\"direction\":0," +
                            textureKey(older, "texture", "white.png", false) + "}}";
    const std::string dot = "{\"classname\":\"ImageView\",\"options\":{" +
                            sceneCommon("dot", 6, 4, 4, 8, 8, 0.5f, 0.5f) + "," +
                            textureKey(older, "fileName", "leaf.png", true) + "}}";
    const std::string inner = "{\"classname\":\"Panel\",\"options\":{" +
                              scenePanel(sceneCommon("inner", 5, 40, 4, 16, 8, 0, 0), 255, 255, 0) +
                              "},\"children\":[" + dot + "]}";
    return "{" + v + "\"textures\":[\"sheet.plist\"],\"designWidth\":64,\"designHeight\":64,\"widgetTree\":{\"classname\":\"Panel\",\"options\":{" +
           scenePanel(sceneCommon("root", 1, 0, 0, 64, 64, 0, 0), 0, 0, 255) + "},\"children\":[" + image + "," +
           button + "," + bar + "," + inner + "]}}";
}

}  // namespace layoutfixture
