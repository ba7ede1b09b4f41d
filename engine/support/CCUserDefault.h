#pragma once

// The engine's user defaults, a small persistent key-value store for
// flags and texts. The values live in the platform's standard store
// (engine::platform::PlatformUserDefaults::standard()); an older XML file, "UserDefault.xml" in
// the file utilities' writable path (the caches folder), is drained into that store key by key as keys are touched.
//
// Safety over convenience: the legacy file is rewritten atomically; an unreadable or
// malformed legacy file is left in place, logged, and reported by `legacyFileStatus()` (it is
// never mistaken for an empty one); an empty legacy file holds no keys and is removed.

#include <string>

namespace engine {

class CCUserDefault {
public:
    /// What the last look into the legacy XML file found.
    enum class LegacyFileStatus {
        Absent,      ///< no legacy file (or a null key: nothing was looked up)
        Ok,          ///< read and parsed
        Empty,       ///< a file without bytes: it held nothing and was removed
        Unreadable,  ///< it exists but could not be read ("can not read xml file")
        Malformed,   ///< read, but the XML reader rejected it or it has no root element
                     ///< ("read root node error")
    };

    static constexpr const char* kLegacyFileName = "UserDefault.xml";

    /// The process-wide instance, made on first use. Also computes the legacy file's path
    /// (the file utilities' writable path + "UserDefault.xml") when not yet done.
    static CCUserDefault* sharedUserDefault();
    /// Forgets the instance and the computed legacy file path; the next `sharedUserDefault`
    /// makes a new one (and takes the data root in force then).
    static void purgeSharedUserDefault();

    /// The legacy XML file's path ("" before the first `sharedUserDefault`).
    static const std::string& xmlFilePath();
    /// The outcome of the last look into the legacy file.
    static LegacyFileStatus legacyFileStatus();

    bool getBoolForKey(const char* key, bool defaultValue);
    void setBoolForKey(const char* key, bool value);
    std::string getStringForKey(const char* key);
    std::string getStringForKey(const char* key, const std::string& defaultValue);
    void setStringForKey(const char* key, const std::string& value);

    /// Writes the platform store to disk. Answers whether it is on disk.
    bool flush();

private:
    CCUserDefault() = default;
};

}  // namespace engine
