#include "Classes/data/ResourceLocale.h"

namespace {

std::function<std::string()>& resourceLocaleFolderSource()
{
    static std::function<std::string()> source;
    return source;
}

std::function<bool()>& resourceLocaleHDSource()
{
    static std::function<bool()> source;
    return source;
}

}  // namespace

std::string ResourceLocale::languageFolder()
{
    return resourceLocaleFolderSource() ? resourceLocaleFolderSource()() : std::string("en");
}

bool ResourceLocale::isHD()
{
    return resourceLocaleHDSource() ? resourceLocaleHDSource()() : false;
}

std::string ResourceLocale::quality()
{
    return isHD() ? "hd" : "sd";
}

void ResourceLocale::setLanguageFolderSource(std::function<std::string()> source)
{
    resourceLocaleFolderSource() = std::move(source);
}

void ResourceLocale::setHDSource(std::function<bool()> source)
{
    resourceLocaleHDSource() = std::move(source);
}
