#include "platform/ResourceRoot.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine::platform {

namespace {

std::mutex g_mutex;
std::string g_root;  // empty: default
std::atomic<unsigned> g_generation{0};

std::string withSlash(std::string s)
{
    if (s.empty() || s.back() != '/') s.push_back('/');
    return s;
}

std::string defaultRoot()
{
    const char* env = std::getenv("CLIENT_RESOURCE_ROOT");
    if (env != nullptr && env[0] == '/') return withSlash(env);
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return withSlash((exe.parent_path() / "Resources").string());
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    return withSlash(ec ? std::string("/Resources") : (cwd / "Resources").string());
}

std::string absolute(const std::string& folder)
{
    if (folder[0] == '/') return folder;
    std::error_code ec;
    const std::filesystem::path abs = std::filesystem::absolute(folder, ec);
    return ec ? folder : abs.string();
}

}  // namespace

void setResourceRoot(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_root = folder.empty() ? std::string() : withSlash(absolute(folder));
    ++g_generation;
}

unsigned resourceRootGeneration() { return g_generation.load(); }

std::string resourceRoot()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_root.empty() ? defaultRoot() : g_root;
}

}  // namespace engine::platform
