#include "engine/audio/CDUtilities.h"

#include "platform/audio/ResourceBundle.h"

#include <vector>

namespace engine {

std::string CDUtilities::fullPathFromRelativePath(const std::string& relPath)
{
    if (relPath.empty())
        return std::string();
    if (relPath[0] == '/')
        return relPath;

    std::vector<std::string> components;
    size_t start = 0;
    while (start <= relPath.size()) {
        size_t slash = relPath.find('/', start);
        if (slash == std::string::npos)
            slash = relPath.size();
        if (slash > start)
            components.push_back(relPath.substr(start, slash - start));
        start = slash + 1;
    }
    if (components.empty())
        return relPath;

    std::string name = components.back();
    components.pop_back();
    std::string directory;
    for (const std::string& c : components) {
        if (!directory.empty())
            directory += '/';
        directory += c;
    }
    std::string found = platform::ResourceBundle::pathForResource(name, std::string(), directory);
    return found.empty() ? relPath : found;
}

} // namespace engine
