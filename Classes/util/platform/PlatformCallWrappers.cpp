#include "Classes/util/platform/PlatformCallWrappers.h"

#include "Classes/util/LogSink.h"
#include "platform/web_view/WebViewBridge.h"

#include "engine/platform/WritableDataRoot.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fontconfig/fontconfig.h>
#include <sys/statvfs.h>

#include <map>
#include <set>
#include <string>

namespace {

using PlatformCallBufferDataStatic = void (*)(ALuint, ALenum, ALvoid*, ALsizei, ALsizei);

struct PlatformCallStaticBuffer {
    ProcAddressLookup lookup;
    PlatformCallBufferDataStatic entry = nullptr;
};

PlatformCallStaticBuffer& platformCallStaticBuffer()
{
    static PlatformCallStaticBuffer s_state;
    return s_state;
}

// statvfs of the Library folder: the total (or the free space a program may use) in bytes.
std::int64_t platformCallStorageBytes(bool total)
{
    const std::string library = engine::platform::writableDataRoot() + "Library";
    struct statvfs figures {};
    if (statvfs(library.c_str(), &figures) != 0)
        return -1;
    const auto blocks = static_cast<std::int64_t>(total ? figures.f_blocks : figures.f_bavail);
    return blocks * static_cast<std::int64_t>(figures.f_frsize);
}

} // namespace

void setWebViewScale(float scale)
{
    platform::WebViewBridge::shared().setViewScale(scale);
}

void setWebViewScaleTransform(float scale)
{
    platform::WebViewBridge::shared().setViewScaleTransform(scale);
}

void setWebViewScaleRange(float minimum, float maximum)
{
    platform::WebViewBridge::shared().setViewScaleRange(minimum, maximum);
}

void bufferDataStatic(unsigned int buffer, int format, void* data, int size, int frequency)
{
    PlatformCallStaticBuffer& state = platformCallStaticBuffer();
    if (!state.entry) {
        void* found = state.lookup ? state.lookup("alBufferDataStatic")
                                   : alcGetProcAddress(nullptr, "alBufferDataStatic");
        state.entry = reinterpret_cast<PlatformCallBufferDataStatic>(found);
    }
    if (state.entry)
        state.entry(buffer, format, data, size, frequency);
}

void setProcAddressLookupForTesting(ProcAddressLookup lookup)
{
    platformCallStaticBuffer() = PlatformCallStaticBuffer{std::move(lookup), nullptr};
}

std::int64_t getStorageTotalBytes()
{
    return platformCallStorageBytes(true);
}

std::int64_t getStorageFreeBytes()
{
    return platformCallStorageBytes(false);
}

void logFontNames()
{
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_POSTSCRIPT_NAME, FC_FULLNAME, nullptr);
    FcFontSet* fonts = (pattern && fields) ? FcFontList(nullptr, pattern, fields) : nullptr;
    std::map<std::string, std::set<std::string>> families;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch || !family)
            continue;
        FcChar8* name = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_POSTSCRIPT_NAME, 0, &name) != FcResultMatch || !name)
            FcPatternGetString(fonts->fonts[i], FC_FULLNAME, 0, &name);
        std::set<std::string>& names = families[reinterpret_cast<const char*>(family)];
        if (name)
            names.insert(reinterpret_cast<const char*>(name));
    }
    for (const auto& [family, names] : families) {
        LogSink::write("Family name: " + family);
        for (const std::string& name : names)
            LogSink::write("    Font name: " + name);
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    if (fields)
        FcObjectSetDestroy(fields);
    if (pattern)
        FcPatternDestroy(pattern);
}
