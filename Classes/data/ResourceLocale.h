#pragma once
// What the resource code needs to know about the display: the current language folder ("en",
// "fr", ...) and whether HD assets are in use. The localisation and display managers install
// their sources at start-up; until then the folder is "en" and assets are "sd".

#include <functional>
#include <string>

class ResourceLocale {
public:
    static std::string languageFolder();
    static bool isHD();
    // "hd" or "sd" by isHD.
    static std::string quality();

    // Null restores the default.
    static void setLanguageFolderSource(std::function<std::string()> source);
    static void setHDSource(std::function<bool()> source);
};
