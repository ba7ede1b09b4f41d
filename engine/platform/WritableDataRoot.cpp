#include "engine/platform/WritableDataRoot.h"

#include "platform/file_writer/FileWriter.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine::platform {

namespace {

std::mutex g_mutex;
std::string g_root;  // empty: default

std::string withSlash(std::string s)
{
    if (s.empty() || s.back() != '/') s.push_back('/');
    return s;
}

std::string defaultRoot()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return withSlash(xdg) + "client/";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return withSlash(home) + ".local/share/client/";
    return "./";
}

}  // namespace

void setWritableDataRoot(const std::string& folder)
{
    // Files queued for the old root are finished under it before the root moves (a test's
    // folder is deleted right after).
    ::platform::FileWriter::shared().waitIdle();
    std::lock_guard<std::mutex> lock(g_mutex);
    g_root = folder.empty() ? std::string() : withSlash(folder);
}

std::string writableDataRoot()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_root.empty() ? defaultRoot() : g_root;
}

std::string documentsFolder() { return writableDataRoot() + "Documents/"; }

std::string cachesFolder() { return writableDataRoot() + "Library/Caches/"; }

bool ensureFolder(const std::string& folder)
{
    std::error_code ec;
    const std::filesystem::path path(folder);
    // Callers ask on every file they touch and the folder is nearly always there: one look at
    // it is enough then, and creating it takes the longer way.
    if (std::filesystem::is_directory(path, ec)) return true;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

bool ensureWritableDataRoot() { return ensureFolder(writableDataRoot()); }

}  // namespace engine::platform
