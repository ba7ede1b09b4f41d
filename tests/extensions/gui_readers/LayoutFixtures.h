#pragma once
// A small layout document shared by the reader tests and the fuzz seeds.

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

}  // namespace layoutfixture
