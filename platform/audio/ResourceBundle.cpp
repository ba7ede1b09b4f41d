#include "platform/audio/ResourceBundle.h"

#include "platform/ResourceRoot.h"

#include <sys/stat.h>

namespace platform {

namespace {
std::string joinPath(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    if (a.back() == '/')
        return a + b;
    return a + "/" + b;
}
} // namespace

void ResourceBundle::setResourceRoot(const std::string& root)
{
    engine::platform::setResourceRoot(root);
}

std::string ResourceBundle::resourceRoot()
{
    return engine::platform::resourceRoot();
}

std::string ResourceBundle::pathForResource(const std::string& name, const std::string& type,
                                            const std::string& directory)
{
    if (name.empty())
        return std::string();
    std::string file = type.empty() ? name : name + "." + type;
    std::string path = joinPath(joinPath(resourceRoot(), directory), file);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::string();
    return path;
}

} // namespace platform
