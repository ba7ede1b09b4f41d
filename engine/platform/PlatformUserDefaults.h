#pragma once

// The platform's own small persistent key-value store: what NSUserDefaults'
// `standardUserDefaults` is on iOS. The user defaults of the engine keep their
// values here, and the director's pause and resume write their markers here.
//
// Values are typed (text, integer, boolean, float, double, bytes); getters convert between the
// number kinds and text the way the platform store does, and answer the caller's default for a
// missing key or a value of a kind that does not convert. Keys and values may hold any bytes.
//
// Changes live in memory until `sync`, which writes the whole store atomically (temporary file,
// flush, fsync, rename), so a crash mid-write leaves the previous file whole. The file is a
// binary format with explicit lengths and a CRC-32 over everything; a file that is unreadable
// or does not check out is reported through `loadStatus` and is never taken as an empty store
// silently: it is moved aside to "<file>.corrupt" before the first write over it.
//
// All operations are safe to call from any thread.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::platform {

class PlatformUserDefaults {
public:
    enum class Type : std::uint8_t { String = 1, Int = 2, Bool = 3, Float = 4, Double = 5, Data = 6 };

    /// What was found when the store was opened.
    enum class LoadStatus {
        NoFile,      ///< no file yet: an empty store
        Loaded,      ///< the file was read and checked
        Unreadable,  ///< the file exists but could not be read: the store starts empty
        Malformed,   ///< the file was read but is not a valid store: the store starts empty
    };

    /// The file name of the standard store inside the writable data root.
    static constexpr const char* kStandardFileName = "UserDefaults.store";

    /// The process-wide store at writableDataRoot() + kStandardFileName, opened on first use.
    static PlatformUserDefaults& standard();
    /// Forgets the standard store without syncing it; the next `standard()` opens the file anew
    /// (under the data root in force then). For tests and for a change of data root.
    static void resetStandard();

    /// Opens the store kept in the file at `filePath` (read at once; the file need not exist).
    explicit PlatformUserDefaults(std::string filePath);
    PlatformUserDefaults(const PlatformUserDefaults&) = delete;
    PlatformUserDefaults& operator=(const PlatformUserDefaults&) = delete;

    const std::string& filePath() const { return m_filePath; }
    LoadStatus loadStatus() const;

    bool hasKey(const std::string& key) const;
    /// The kind of the value under the key, or nothing when there is none.
    std::optional<Type> typeOf(const std::string& key) const;
    std::vector<std::string> keys() const;

    /// Text values as they are; integers and doubles as decimal text, booleans as "1"/"0".
    std::string getString(const std::string& key, const std::string& defaultValue = std::string()) const;
    /// Integers; booleans as 0/1; floats and doubles truncated (clamped to the range); texts by
    /// their leading decimal number (0 when there is none).
    std::int64_t getInt(const std::string& key, std::int64_t defaultValue = 0) const;
    /// Booleans; numbers as "not zero"; texts that start (after blanks, a sign and zeros) with
    /// Y, y, T, t or a digit 1-9 are true, other texts false.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    double getDouble(const std::string& key, double defaultValue = 0.0) const;
    /// Byte values only.
    std::vector<unsigned char> getData(const std::string& key,
                                       const std::vector<unsigned char>& defaultValue = {}) const;

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, std::int64_t value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setData(const std::string& key, const std::vector<unsigned char>& value);
    void remove(const std::string& key);
    /// Sets several text values under one lock: a `sync` on another thread writes all of them
    /// or none, so values that belong together reach the file together.
    void setStrings(const std::vector<std::pair<std::string, std::string>>& entries);

    /// Writes the store to its file when it changed since the last successful write (creating
    /// the folder when missing). Answers false when the write failed; the changes stay in memory
    /// and the next `sync` tries again.
    bool sync();

    /// The bytes of a store file for these values, and the reverse (false for invalid bytes).
    /// Exposed for tests of the format.
    using Value = std::variant<std::string, std::int64_t, bool, float, double, std::vector<unsigned char>>;
    static std::vector<unsigned char> encode(const std::map<std::string, Value>& values);
    static bool decode(const std::vector<unsigned char>& bytes, std::map<std::string, Value>& values);

private:
    const Value* find(const std::string& key) const;  // caller holds the lock
    void put(const std::string& key, Value value);

    std::string m_filePath;
    mutable std::mutex m_mutex;
    std::map<std::string, Value> m_values;
    LoadStatus m_loadStatus = LoadStatus::NoFile;
    bool m_dirty = false;
    bool m_badFilePending = false;  // an unreadable or malformed file is still at m_filePath
};

}  // namespace engine::platform
