#include "Classes/util/platform/PlatformHelpers.h"

#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformObjects.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/game_center/GameCenter.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/system_info/SystemInfo.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::optional<std::string> loadUserDefault(const std::string& key)
{
    using engine::platform::PlatformUserDefaults;
    PlatformUserDefaults& store = PlatformUserDefaults::standard();
    if (store.typeOf(key) != PlatformUserDefaults::Type::String) return std::nullopt;
    return store.getString(key);
}

void saveUserDefault(const std::string& key, const std::string& value)
{
    saveUserDefaults({{key, value}});
}

void saveUserDefaults(const std::vector<std::pair<std::string, std::string>>& entries)
{
    engine::platform::PlatformUserDefaults& store = engine::platform::PlatformUserDefaults::standard();
    store.setStrings(entries);
    // The store keeps the changes in memory and tries again at its next sync.
    if (!store.sync() && !entries.empty())
        LogSink::write("user defaults: could not write the change of \"" + entries.front().first + "\"" +
                       (entries.size() > 1 ? " and " + std::to_string(entries.size() - 1) + " more" : ""));
}

namespace {

std::function<int()>& platformHelpersBindSource()
{
    static std::function<int()> source;
    return source;
}

}  // namespace

void saveSocialBindState()
{
    const std::function<int()>& source = platformHelpersBindSource();
    const int state = source ? source() : 0;
    saveUserDefault("facebook_bind", state == 1 ? "1" : "0");
}

void setSocialBindStateSource(std::function<int()> source)
{
    platformHelpersBindSource() = std::move(source);
}

std::string getInfoPlistValue(const char* key)
{
    std::string value;
    if (key == nullptr || !platform::SystemInfo::shared().infoValue(key, value)) return std::string();
    return value;
}

std::string getLocalizedInfoPlistValue(const char* key)
{
    std::string value;
    if (key == nullptr || !platform::SystemInfo::shared().localizedInfoValue(key, value)) return std::string();
    return value;
}

void copyToPasteboard(const std::string& text)
{
    platform::Pasteboard::general().setValue(text, platform::Pasteboard::kPlainTextType);
}

float getSystemVersion()
{
    return engine::PlatformSettings::systemVersion();
}

engine::CCSize getMainScreenSize()
{
    return engine::PlatformSettings::screenSize();
}

namespace {

// The path when it lies strictly inside the root and reaches it through real folders only;
// empty otherwise. The last component may be a link: it is the link that is removed.
fs::path platformHelpersSandboxed(const std::string& path, const fs::path& root)
{
    const fs::path target = fs::path(path).lexically_normal();
    const fs::path base = root.lexically_normal();
    if (!target.is_absolute() || !base.is_absolute()) return fs::path();
    const fs::path relative = target.lexically_relative(base);
    if (relative.empty() || relative == "." || *relative.begin() == "..") return fs::path();
    fs::path walk = base;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(base, ec))) return fs::path();
    auto last = std::prev(relative.end());
    for (auto it = relative.begin(); it != relative.end(); ++it) {
        if (it->empty()) continue;
        if (*it == "..") return fs::path();
        walk /= *it;
        if (it != last && fs::is_symlink(fs::symlink_status(walk, ec))) return fs::path();
    }
    return walk;
}

}  // namespace

void removeFile(const std::string& path)
{
    const fs::path target = platformHelpersSandboxed(path, engine::platform::writableDataRoot());
    if (target.empty()) {
        LogSink::write("removeFile: refused a path outside the data root");
        return;
    }
    std::error_code ec;
    // remove_all removes links themselves and never descends through them.
    fs::remove_all(target, ec);
}

void clearCachesDirectory()
{
    const fs::path caches = fs::path(engine::platform::cachesFolder()).lexically_normal();
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(caches.parent_path(), ec)) || !fs::is_directory(fs::symlink_status(caches, ec)))
        return;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(caches, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
    for (const fs::path& entry : entries) fs::remove_all(entry, ec);
}

void crashReportLog(const std::string& message)
{
    LogSink::crashReportLog(message);
}

plist_t ccDictionaryToNSDictionary(engine::CCDictionary* dict)
{
    return dictionaryWithCCDictionary(dict, false);
}

void resetGameCenterAchievements()
{
    platform::GameCenter::shared().resetAchievements([](const std::optional<std::string>& error) {
        // The description alone, as the service words it.
        if (error) LogSink::write(*error);
    });
}
